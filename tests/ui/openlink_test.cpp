// Opening links: the version test, the direct targets, the redirect page on disk and the real shell call.
#include "gameover/openlink.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

#include "buildsettings.h"
#include "gameover/redirectpage.h"

namespace {

constexpr std::uint32_t kVersion30 = 0x0003;
const QString kWeb = QStringLiteral("http://splatto.example.com/");
const QString kMail = QStringLiteral("crumbhand@example.com");

QByteArray ReadAll(const QString& name) {
  QFile file(name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray PageFor(const QString& address) {
  return QByteArray::fromStdString(RedirectPage(address.toStdString(), settings::kAuthorMail));
}

std::vector<QString> logged;

void RecordMessage(QtMsgType, const QMessageLogContext&, const QString& text) { logged.push_back(text); }

// A platform of a given version that writes into a fresh folder and records the shell calls.
class OpenLinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    logged.clear();
    previousHandler_ = qInstallMessageHandler(RecordMessage);
  }
  void TearDown() override { qInstallMessageHandler(previousHandler_); }

  LinkPlatform platform(std::uint32_t versionWord, const QString& folder) {
    return {versionWord, folder, [this](const QUrl& url) { opened_.push_back(url); }};
  }
  LinkPlatform platform(std::uint32_t versionWord) { return platform(versionWord, dir_.path() + '/'); }
  QString pagePath() const { return dir_.filePath(QString::fromLatin1(kRedirectPageName)); }
  QStringList folderEntries() const {
    return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
  }

  QTemporaryDir dir_;
  std::vector<QUrl> opened_;

 private:
  QtMessageHandler previousHandler_ = nullptr;
};

// The minor number (high byte of the low word) above 3 takes the direct path; 3 or less the redirect page.
TEST_F(OpenLinkTest, MinorVersionAboveThreeGoesDirect) {
  struct Case {
    const char* version;
    std::uint32_t word;
    bool direct;
  };
  const Case cases[] = {
      {"3.0", 0x0003, false}, {"3.3", 0x0303, false},
      {"3.4", 0x0403, true},  {"3.10", 0x0A03, true},
      {"3.95", 0x5F03, true}, {"3.0, high word set", 0xFFFF0003, false},
      {"4.0", 0x0004, false}, {"the default platform", DefaultLinkPlatform().versionWord, true},
  };
  for (const Case& c : cases) {
    opened_.clear();
    QFile::remove(pagePath());
    OpenLink(kWeb, false, platform(c.word));
    ASSERT_EQ(opened_.size(), 1u) << c.version;
    EXPECT_EQ(opened_[0], c.direct ? QUrl(kWeb) : QUrl::fromLocalFile(pagePath())) << c.version;
    EXPECT_EQ(QFile::exists(pagePath()), !c.direct) << c.version;
  }
}

// The direct path gives the shell "MAILTO:" and the address for mail, the address alone for the web.
TEST_F(OpenLinkTest, DirectPathTargets) {
  EXPECT_EQ(DirectTarget(kMail, true).toStdString(), "MAILTO:crumbhand@example.com");
  EXPECT_EQ(DirectTarget(kWeb, false).toStdString(), kWeb.toStdString());
  OpenLink(kMail, true, platform(kDirectVersionWord));
  OpenLink(kWeb, false, platform(kDirectVersionWord));
  ASSERT_EQ(opened_.size(), 2u);
  EXPECT_EQ(opened_[0].scheme(), "mailto");
  EXPECT_EQ(opened_[0].path().toStdString(), kMail.toStdString());
  EXPECT_EQ(opened_[1], QUrl(kWeb));
  EXPECT_TRUE(folderEntries().isEmpty());
}

// A web address given without a scheme opens as an http address, not as a file of that name.
TEST_F(OpenLinkTest, WebAddressWithoutSchemeOpensAsHttp) {
  OpenLink(QStringLiteral("www.example.com/scores"), false, platform(kDirectVersionWord));
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_EQ(opened_[0], QUrl(QStringLiteral("http://www.example.com/scores")));
}

// A web address with a scheme reaches the shell as written; only one without gets "http://",
// and a host with its port is no scheme.
TEST_F(OpenLinkTest, WebAddressWithSchemeOpensAsWritten) {
  struct Case {
    QString address;
    QString opened;
  };
  const Case cases[] = {
      {QStringLiteral("http://a b/c d"), QStringLiteral("http://a b/c d")},
      {QStringLiteral("https://splatto.example.com/scores?top=10#me"),
       QStringLiteral("https://splatto.example.com/scores?top=10#me")},
      {QStringLiteral("ftp://files.example.com/pub/cats.SET"), QStringLiteral("ftp://files.example.com/pub/cats.SET")},
      {QStringLiteral("file:///home/player/scores.html"), QStringLiteral("file:///home/player/scores.html")},
      {QStringLiteral("example.com:8080/scores"), QStringLiteral("http://example.com:8080/scores")},
      {QStringLiteral("splatto.example.com"), QStringLiteral("http://splatto.example.com")},
  };
  for (const Case& c : cases) {
    opened_.clear();
    OpenLink(c.address, false, platform(kDirectVersionWord));
    ASSERT_EQ(opened_.size(), 1u) << c.address.toStdString();
    EXPECT_EQ(opened_[0], QUrl(c.opened))
        << c.address.toStdString() << " opened as " << opened_[0].toString().toStdString();
  }
}

// The redirect path writes the same page for mail and web addresses, the bare address in it, and opens that page.
TEST_F(OpenLinkTest, RedirectPageIsTheSameForBothKinds) {
  for (const bool mail : {true, false}) {
    opened_.clear();
    OpenLink(kMail, mail, platform(kVersion30));
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_EQ(opened_[0], QUrl::fromLocalFile(pagePath()));
    EXPECT_EQ(ReadAll(pagePath()), PageFor(kMail)) << "mail flag " << mail;
  }
}

// The page is written in the game's single-byte code page, Windows-1252.
TEST_F(OpenLinkTest, RedirectPageIsWindows1252) {
  OpenLink(QString::fromUtf8("http://example.com/caf\u00e9\u20ac"), false, platform(kVersion30));
  EXPECT_TRUE(ReadAll(pagePath()).contains("URL='http://example.com/caf\xe9\x80'"));
}

// A second use replaces the first page completely and leaves no other file behind.
TEST_F(OpenLinkTest, SecondUseOverwritesThePage) {
  OpenLink(QStringLiteral("http://example.com/a/long/first/address/"), false, platform(kVersion30));
  OpenLink(QStringLiteral("http://b.example/"), false, platform(kVersion30));
  EXPECT_EQ(ReadAll(pagePath()), PageFor(QStringLiteral("http://b.example/")));
  EXPECT_EQ(folderEntries(), QStringList{QString::fromLatin1(kRedirectPageName)});
  EXPECT_EQ(opened_.size(), 2u);
}

// When the page cannot be put in place (no such folder, or a folder standing under the page's
// name), there is no shell call, no message and no stray file.
TEST_F(OpenLinkTest, PageThatCannotBePlacedDoesNothing) {
  const QString missing = dir_.filePath(QStringLiteral("no-such-folder")) + '/';
  OpenLink(kWeb, false, platform(kVersion30, missing));
  EXPECT_TRUE(folderEntries().isEmpty());

  ASSERT_TRUE(QDir(dir_.path()).mkdir(QString::fromLatin1(kRedirectPageName)));
  OpenLink(kWeb, false, platform(kVersion30));
  EXPECT_EQ(folderEntries(), QStringList{QString::fromLatin1(kRedirectPageName)});
  EXPECT_TRUE(QFileInfo(pagePath()).isDir());

  EXPECT_TRUE(opened_.empty());
  EXPECT_TRUE(logged.empty()) << logged.front().toStdString();
}

// A link planted under the page's name is replaced by the page; the file it points at is untouched.
TEST_F(OpenLinkTest, PlantedLinkIsReplacedNotFollowed) {
  QTemporaryDir elsewhere;
  const QString victim = elsewhere.filePath(QStringLiteral("victim.txt"));
  QFile file(victim);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("precious");
  file.close();
  ASSERT_TRUE(QFile::link(victim, pagePath()));

  OpenLink(kWeb, false, platform(kVersion30));

  EXPECT_EQ(ReadAll(victim), "precious");
  EXPECT_FALSE(QFileInfo(pagePath()).isSymLink());
  EXPECT_EQ(ReadAll(pagePath()), PageFor(kWeb));
  EXPECT_EQ(opened_.size(), 1u);
}

// The default platform writes the page into the folder that TEMP names.
TEST_F(OpenLinkTest, DefaultPlatformUsesTheTempFolder) {
  const QByteArray previous = qgetenv("TEMP");
  qputenv("TEMP", QFile::encodeName(dir_.path()));
  LinkPlatform platform = DefaultLinkPlatform();
  qputenv("TEMP", previous);
  platform.versionWord = kVersion30;
  platform.openUrl = [this](const QUrl& url) { opened_.push_back(url); };
  OpenLink(kWeb, false, platform);
  EXPECT_EQ(ReadAll(pagePath()), PageFor(kWeb));
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_EQ(opened_[0], QUrl::fromLocalFile(pagePath()));
}

// A private X server, so that a child process can use the desktop (xcb) platform.
class Xvfb {
 public:
  Xvfb() {
    process_.start(
        QStringLiteral("Xvfb"),
        {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
         QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("640x480x24")});
    while (process_.waitForReadyRead(10000) && !process_.canReadLine()) {
    }
    if (process_.canReadLine()) display_ = ':' + QString::fromLatin1(process_.readLine().trimmed());
  }
  ~Xvfb() {
    process_.terminate();
    process_.waitForFinished(5000);
  }
  QString display() const { return display_; }

 private:
  QProcess process_;
  QString display_;
};

qsizetype LineCount(const QString& name) { return ReadAll(name).count('\n'); }

constexpr const char* kRecordVariable = "SPLATTO_OPENLINK_RECORD";

// The real shell call hands both links to xdg-open. The offscreen platform of the widget tests
// has no desktop services, so this test runs itself again in a child on the xcb platform with
// recording xdg-open and xdg-email scripts first on PATH; the child opens the mail link and the
// web link through QDesktopServices::openUrl. Qt uses xdg-open for mail too; a call of
// xdg-email would show in the record.
TEST(OpenLinkShell, RealShellCallRunsXdgOpen) {
  const QString record = qEnvironmentVariable(kRecordVariable);
  if (!record.isEmpty()) {
    OpenLink(kMail, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return LineCount(record) == 1; }, 10000));
    OpenLink(kWeb, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return LineCount(record) == 2; }, 10000));
    return;
  }
  if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) GTEST_SKIP() << "Xvfb is not installed";
  const Xvfb server;
  ASSERT_FALSE(server.display().isEmpty()) << "Xvfb did not start";

  const QTemporaryDir bin;
  const QString recordFile = bin.filePath(QStringLiteral("record"));
  for (const char* tool : {"xdg-open", "xdg-email"}) {
    QFile script(bin.filePath(QString::fromLatin1(tool)));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\necho \"${0##*/} $*\" >> \"$" + QByteArray(kRecordVariable) + "\"\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("PATH"), bin.path() + ':' + environment.value(QStringLiteral("PATH")));
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  environment.insert(QStringLiteral("DISPLAY"), server.display());
  environment.insert(QString::fromLatin1(kRecordVariable), recordFile);
  QProcess child;
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=OpenLinkShell.RealShellCallRunsXdgOpen")});
  ASSERT_TRUE(child.waitForFinished(60000));
  EXPECT_EQ(child.exitCode(), 0) << child.readAll().toStdString();

  EXPECT_EQ(ReadAll(recordFile).toStdString(),
            "xdg-open mailto:crumbhand@example.com\nxdg-open http://splatto.example.com/\n");
}

}  // namespace
