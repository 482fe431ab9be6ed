// Loading image set files into the game: texts, caption, cursor, strips, and every way a
// file can fail, with the temporary bitmap kept private and removed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWidget>
#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "pictures/bitmapfile.h"
#include "desktop/filenames.h"
#include "../core/setbytes.h"
#include "fakedialogs.h"
#include "game/gametexts.h"
#include "imageset/format.h"
#include "imageset/loader.h"
#include "testbitmaps.h"

namespace {

// --- Test bitmaps ------------------------------------------------------------------------

// A picture whose every pixel tells where it is, so a wrong or shifted strip shows.
QImage Pattern(int width, int height, int seed) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb((x * 37 + seed) % 256, (y * 71 + seed) % 256, seed));
  return image;
}

// A palettised picture of `colours` entries with a pattern of indexes.
QImage Palettised(int width, int height, int colours, int seed) {
  QImage image(width, height, colours == 2 ? QImage::Format_Mono : QImage::Format_Indexed8);
  image.setColorCount(colours);
  for (int i = 0; i < colours; ++i) image.setColor(i, qRgb((i * 53 + seed) % 256, (i * 29) % 256, 255 - i % 256));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.setPixel(x, y, static_cast<uint>((x + y * 3 + seed) % colours));
  return image;
}

void PutLe(QByteArray& bytes, int at, qint64 value, int size) {
  for (int i = 0; i < size; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A 24-bit bitmap stored top-down (negative height), which Qt does not write itself.
QByteArray TopDownBmp(const QImage& image) {
  const int rowBytes = (image.width() * 3 + 3) / 4 * 4;
  QByteArray bytes(54 + rowBytes * image.height(), '\0');
  bytes[0] = 'B';
  bytes[1] = 'M';
  PutLe(bytes, 2, bytes.size(), 4);
  PutLe(bytes, 10, 54, 4);
  PutLe(bytes, 14, 40, 4);
  PutLe(bytes, 18, image.width(), 4);
  PutLe(bytes, 22, -image.height(), 4);
  PutLe(bytes, 26, 1, 2);
  PutLe(bytes, 28, 24, 2);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      const int at = 54 + y * rowBytes + x * 3;
      bytes[at] = static_cast<char>(qBlue(pixel));
      bytes[at + 1] = static_cast<char>(qGreen(pixel));
      bytes[at + 2] = static_cast<char>(qRed(pixel));
    }
  }
  return bytes;
}

int BitsPerPixel(const QByteArray& bmp) { return static_cast<uchar>(bmp[28]) | static_cast<uchar>(bmp[29]) << 8; }

// A bitmap file and the picture it holds.
struct Bitmap {
  QByteArray bytes;
  QImage picture;
};

enum class BmpKind { Bits1, Bits4, Bits8, Bits24, TopDown };

Bitmap MakeBitmap(BmpKind kind, int seed) {
  switch (kind) {
    case BmpKind::Bits1: return {BmpBytes(Palettised(21, 5, 2, seed)), Palettised(21, 5, 2, seed)};
    case BmpKind::Bits4: return {BmpBytes(Palettised(19, 6, 16, seed)), Palettised(19, 6, 16, seed)};
    case BmpKind::Bits8: return {BmpBytes(Palettised(17, 7, 200, seed)), Palettised(17, 7, 200, seed)};
    case BmpKind::Bits24: return {BmpBytes(Pattern(15, 8, seed)), Pattern(15, 8, seed)};
    case BmpKind::TopDown: return {TopDownBmp(Pattern(13, 9, seed)), Pattern(13, 9, seed)};
  }
  return {};
}

QImage Flat(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// --- Set files ---------------------------------------------------------------------------

QByteArray FromBytes(const setbytes::Bytes& bytes) {
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

ImageSetRecord SampleRecord() {
  ImageSetRecord record;
  record.SetName = "Cats";
  record.EndMessage1 = std::string(200, 'E');  // a text of the full capacity
  record.EndMessage2 = "pies at the cat.";
  for (std::size_t i = 0; i < kCommentCount; ++i) record.Comments[i] = "Cat comment " + std::to_string(i + 1);
  record.Comments[2] = "";                      // an empty text
  record.Comments[7] = std::string(240, 'C');  // a comment of the full capacity
  record.CursorNumber = 5;
  return record;
}

// A current set file: magic, record, then the two bitmap sections as given.
QByteArray CurrentSet(ImageSetRecord record, const QByteArray& section1, const QByteArray& section2) {
  record.Bitmap1Size = static_cast<std::int32_t>(section1.size());
  record.Bitmap2Size = static_cast<std::int32_t>(section2.size());
  std::ostringstream header;
  WriteHeader(header, record);
  return QByteArray::fromStdString(header.str()) + section1 + section2;
}

LegacyImageSetRecord SampleLegacyRecord(const QByteArray& bmp1, const QByteArray& bmp2) {
  LegacyImageSetRecord record;
  record.Bitmap1Size = static_cast<std::int32_t>(bmp1.size());
  record.Bitmap2Size = static_cast<std::int32_t>(bmp2.size());
  record.SetName = "Old dogs";
  record.EndMessage1 = "Forty characters fill this field exactly";
  record.EndMessage2 = "pies.";
  for (std::size_t i = 0; i < kCommentCount; ++i) record.Comments[i] = "Dog comment " + std::to_string(i + 1);
  return record;
}

GameTexts TextsOf(const ImageSetRecord& record) {
  GameTexts texts;
  texts.SetName = record.SetName;
  texts.EndMessage1 = record.EndMessage1;
  texts.EndMessage2 = record.EndMessage2;
  for (std::size_t i = 0; i < kCommentCount; ++i) texts.Comments[i] = record.Comments[i];
  return texts;
}

void ExpectTexts(const GameTexts& actual, const GameTexts& expected) {
  EXPECT_EQ(actual.SetName, expected.SetName);
  EXPECT_EQ(actual.EndMessage1, expected.EndMessage1);
  EXPECT_EQ(actual.EndMessage2, expected.EndMessage2);
  EXPECT_EQ(actual.Comments, expected.Comments);
}

// --- The game, as the loader sees it -----------------------------------------------------

class FakeGame final : public ImageSetTarget {
 public:
  GameTexts gameTexts;
  QImage mole = Pattern(4, 4, 11);
  QImage pie = Pattern(4, 4, 22);
  std::vector<std::uint8_t> cursors;
  std::vector<std::string> captions;  // the set name each caption update saw
  std::vector<std::filesystem::path> stripFiles;
  std::vector<bool> hourglassWhileLoading;
  std::function<void(Strip)> onLoadStrip;
  QWidget widget;

  GameTexts& texts() override { return gameTexts; }
  void SetGameCursor(std::uint8_t number) override { cursors.push_back(number); }
  void UpdateCaption() override { captions.push_back(gameTexts.SetName); }
  QWidget* window() override { return &widget; }

  std::optional<QString> LoadStrip(Strip strip, const std::filesystem::path& fileName) override {
    stripFiles.push_back(fileName);
    const QCursor* cursor = QApplication::overrideCursor();
    hourglassWhileLoading.push_back(cursor && cursor->shape() == Qt::WaitCursor);
    if (onLoadStrip) onLoadStrip(strip);
    const BitmapRead read = ReadBitmapFile(fileName);
    if (read.image.isNull()) return read.error;
    const QImage& picture = read.image;
    (strip == Strip::Mole ? mole : pie) = picture;
    return std::nullopt;
  }
};

class SetLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tempFolder.isValid() && files.isValid());
    hadTemp = qEnvironmentVariableIsSet("TEMP");
    oldTemp = qgetenv("TEMP");
    qputenv("TEMP", QFile::encodeName(tempFolder.path()));
    game.gameTexts = before;
  }

  void TearDown() override {
    if (hadTemp) {
      qputenv("TEMP", oldTemp);
    } else {
      qunsetenv("TEMP");
    }
    // Every load gives the cursor back and leaves nothing of its own in the temporary folder.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    const auto left = QDir(tempFolder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    EXPECT_EQ(left, planted);
  }

  QString WriteFile(const QByteArray& bytes, const QString& name = QStringLiteral("test.set")) {
    const QString path = files.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    return path;
  }

  void Load(const QString& fileName) { LoadImageSet(PathOf(fileName), game, dialogs, state); }

  void ExpectNothingChanged() {
    ExpectTexts(game.gameTexts, before);
    EXPECT_TRUE(game.cursors.empty());
    EXPECT_TRUE(game.captions.empty());
    EXPECT_TRUE(game.stripFiles.empty());
    EXPECT_EQ(game.mole, oldMole);
    EXPECT_EQ(game.pie, oldPie);
  }

  void ExpectOneBox(const QString& title, const QString& text) {
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].title, title);
    EXPECT_EQ(dialogs.boxes[0].text, text);
  }

  QTemporaryDir tempFolder;  // what TEMP names during the test
  QTemporaryDir files;       // the test's set files
  QStringList planted;       // what a test put into the temporary folder itself
  bool hadTemp = false;
  QByteArray oldTemp;

  FakeGame game;
  FakeDialogs dialogs;
  SetLoaderState state;
  const GameTexts before = [] {
    GameTexts texts;
    texts.SetName = "Before";
    texts.EndMessage1 = "old half 1";
    texts.EndMessage2 = "old half 2";
    for (std::size_t i = 0; i < kCommentCount; ++i) texts.Comments[i] = "old " + std::to_string(i + 1);
    return texts;
  }();
  const QImage oldMole = game.mole;
  const QImage oldPie = game.pie;
  const Bitmap moleBmp = MakeBitmap(BmpKind::Bits24, 1);
  const Bitmap pieBmp = MakeBitmap(BmpKind::Bits8, 2);
};

}  // namespace

// A current set installs its texts, the caption with its name, its cursor number and both strips,
// for every bitmap format sets are made of.
TEST_F(SetLoaderTest, CurrentSetInstallsTextsCursorCaptionAndStrips) {
  struct Case {
    const char* name;
    BmpKind kind;
    int bits;
  };
  const Case cases[] = {{"1-bit", BmpKind::Bits1, 1},
                        {"4-bit", BmpKind::Bits4, 4},
                        {"8-bit", BmpKind::Bits8, 8},
                        {"24-bit", BmpKind::Bits24, 24},
                        {"top-down", BmpKind::TopDown, 24}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeGame fresh;
    fresh.gameTexts = before;
    const Bitmap mole = MakeBitmap(c.kind, 3);
    const Bitmap pie = MakeBitmap(c.kind, 90);
    ASSERT_EQ(BitsPerPixel(mole.bytes), c.bits);

    LoadImageSet(PathOf(WriteFile(CurrentSet(SampleRecord(), mole.bytes, pie.bytes))), fresh, dialogs, state);

    EXPECT_TRUE(dialogs.boxes.empty());
    ExpectTexts(fresh.gameTexts, TextsOf(SampleRecord()));
    EXPECT_EQ(fresh.cursors, std::vector<std::uint8_t>{5});
    EXPECT_EQ(fresh.captions, std::vector<std::string>{"Cats"});
    EXPECT_EQ(Flat(fresh.mole), Flat(mole.picture));
    EXPECT_EQ(Flat(fresh.pie), Flat(pie.picture));
  }
}

// A legacy set loads its texts and both strips, and sets cursor number 1.
TEST_F(SetLoaderTest, LegacySetLoadsWithCursorOne) {
  const auto legacy = SampleLegacyRecord(moleBmp.bytes, pieBmp.bytes);
  Load(WriteFile(FromBytes(setbytes::LegacyHeader(legacy)) + moleBmp.bytes + pieBmp.bytes));

  EXPECT_TRUE(dialogs.boxes.empty());
  EXPECT_EQ(game.gameTexts.SetName, "Old dogs");
  EXPECT_EQ(game.gameTexts.EndMessage1, "Forty characters fill this field exactly");
  EXPECT_EQ(game.gameTexts.Comments[7], "Dog comment 8");
  EXPECT_EQ(game.cursors, std::vector<std::uint8_t>{1});
  EXPECT_EQ(game.captions, std::vector<std::string>{"Old dogs"});
  EXPECT_EQ(Flat(game.mole), Flat(moleBmp.picture));
  EXPECT_EQ(Flat(game.pie), Flat(pieBmp.picture));
}

// Bytes appended behind bitmap 2 make the pie strip fail to load: the picture loader's error
// box is shown, the pie strip stays, the new texts and pop-up strip stay.
TEST_F(SetLoaderTest, ExtraBytesBehindBitmap2FailThePieStrip) {
  Load(WriteFile(CurrentSet(SampleRecord(), moleBmp.bytes, pieBmp.bytes) + QByteArray(9, 'x')));

  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0].title, "Splatto");
  EXPECT_TRUE(dialogs.boxes[0].text.startsWith("The pie strip (bitmap 2) of \"test.set\" is not a readable bitmap: "))
      << dialogs.boxes[0].text.toStdString();
  ExpectTexts(game.gameTexts, TextsOf(SampleRecord()));
  EXPECT_EQ(Flat(game.mole), Flat(moleBmp.picture));
  EXPECT_EQ(game.pie, oldPie);
}

// A bitmap 1 section longer than Bitmap1Size still gives the right pie strip, found from the end.
TEST_F(SetLoaderTest, SmallBitmap1SizeStillYieldsTheRightPieStrip) {
  ImageSetRecord record = SampleRecord();
  QByteArray file = CurrentSet(record, moleBmp.bytes + QByteArray(37, 'j'), pieBmp.bytes);
  PutLe(file, 18, moleBmp.bytes.size(), 4);
  Load(WriteFile(file));

  EXPECT_TRUE(dialogs.boxes.empty());
  EXPECT_EQ(Flat(game.mole), Flat(moleBmp.picture));
  EXPECT_EQ(Flat(game.pie), Flat(pieBmp.picture));
}

// A file that cannot be opened, is no set file or is damaged gives its message and changes
// nothing: texts, caption, cursor and strips stay as they were.
TEST_F(SetLoaderTest, UnusableFilesGiveTheirMessageAndChangeNothing) {
  const QString cannotOpen = QStringLiteral("Error, unable to open file...");
  const QString notSet = QStringLiteral("This file is NOT a Splatto image set file.");
  const QString damaged = QStringLiteral("This image set file is damaged and cannot be used.");
  const QByteArray good = CurrentSet(SampleRecord(), moleBmp.bytes, pieBmp.bytes);
  const QByteArray legacy =
      FromBytes(setbytes::LegacyHeader(SampleLegacyRecord(moleBmp.bytes, pieBmp.bytes))) + moleBmp.bytes + pieBmp.bytes;
  const auto withSizes = [&good](qint64 size1, qint64 size2) {
    QByteArray bytes = good;
    PutLe(bytes, 18, size1, 4);
    PutLe(bytes, 22, size2, 4);
    return bytes;
  };
  const qsizetype end1 = 2558 + moleBmp.bytes.size();
  QDir(files.path()).mkdir("folder.set");

  struct Case {
    const char* name;
    QString path;
    QString text;
  };
  const Case cases[] = {
      {"missing file", files.filePath("missing.set"), cannotOpen},
      {"directory", files.filePath("folder.set"), cannotOpen},
      {"empty file", WriteFile({}, "empty.set"), notSet},
      {"inside the magic", WriteFile(good.left(17), "t17.set"), notSet},
      {"magic differing by case", WriteFile("SPLATTO2 Image SEt" + good.mid(18), "case.set"), notSet},
      {"blank before the magic", WriteFile(" " + good, "blank.set"), notSet},
      {"magic only", WriteFile(good.left(18), "t18.set"), damaged},
      {"inside the record", WriteFile(good.left(1200), "t1200.set"), damaged},
      {"record without bitmaps", WriteFile(good.left(2558), "t2558.set"), damaged},
      {"inside bitmap 1", WriteFile(good.left(end1 - 1), "in1.set"), damaged},
      {"Bitmap2Size alone beyond the end",
       WriteFile(withSizes(moleBmp.bytes.size(), moleBmp.bytes.size() + pieBmp.bytes.size() + 1), "big2.set"), damaged},
      {"legacy inside the record", WriteFile(legacy.left(400), "legacy400.set"), damaged},
      {"legacy inside bitmap 1", WriteFile(legacy.left(477 + moleBmp.bytes.size() - 1), "legacyin1.set"), damaged},
      {"negative Bitmap1Size", WriteFile(withSizes(-1, pieBmp.bytes.size()), "neg1.set"), damaged},
      {"negative Bitmap2Size", WriteFile(withSizes(moleBmp.bytes.size(), INT32_MIN), "neg2.set"), damaged},
      {"huge Bitmap1Size", WriteFile(withSizes(INT32_MAX, pieBmp.bytes.size()), "huge1.set"), damaged},
      {"huge Bitmap2Size", WriteFile(withSizes(moleBmp.bytes.size(), INT32_MAX), "huge2.set"), damaged},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs.boxes.clear();
    Load(c.path);
    ExpectOneBox("Error", c.text);
    ExpectNothingChanged();
  }
}

// A file the user may not read cannot be opened, and nothing changes.
TEST_F(SetLoaderTest, UnreadableFileCannotBeOpened) {
  const QString path = WriteFile(CurrentSet(SampleRecord(), moleBmp.bytes, pieBmp.bytes));
  QFile::setPermissions(path, QFileDevice::WriteOwner);
  if (QFile probe(path); probe.open(QIODevice::ReadOnly)) GTEST_SKIP() << "this user reads files regardless of permissions";

  Load(path);

  ExpectOneBox("Error", "Error, unable to open file...");
  ExpectNothingChanged();
}

// With an empty name the open dialog asks as described; cancelling it changes nothing.
TEST_F(SetLoaderTest, CancelledDialogChangesNothing) {
  dialogs.fileAnswers.push_back(std::nullopt);
  Load(QString());

  ASSERT_EQ(dialogs.questions.size(), 1u);
  const FileQuestion& question = dialogs.questions[0];
  EXPECT_EQ(question.title, "Please select a Splatto image set to use:");
  EXPECT_EQ(question.filter, "Splatto Custom Image Set (*.SET);;All Files (*.*)");
  EXPECT_EQ(question.defaultSuffix, "SET");
  EXPECT_FALSE(question.save);
  EXPECT_TRUE(question.fileMustExist);
  EXPECT_TRUE(dialogs.boxes.empty());
  ExpectNothingChanged();
}

// The chosen file is loaded, and the next time the dialog starts with it.
TEST_F(SetLoaderTest, DialogLoadsTheChosenFileAndStartsWithItNextTime) {
  const QString path = WriteFile(CurrentSet(SampleRecord(), moleBmp.bytes, pieBmp.bytes));
  dialogs.fileAnswers = {path, std::nullopt};
  Load(QString());
  Load(QString());

  ASSERT_EQ(dialogs.questions.size(), 2u);
  EXPECT_EQ(dialogs.questions[0].start, QString());
  EXPECT_EQ(dialogs.questions[1].start, path);
  EXPECT_EQ(game.gameTexts.SetName, "Cats");
  EXPECT_EQ(Flat(game.pie), Flat(pieBmp.picture));
}

// The hourglass shows while the strips load and is given back afterwards, also when a strip fails.
TEST_F(SetLoaderTest, HourglassShowsWhileStripsLoad) {
  Load(WriteFile(CurrentSet(SampleRecord(), moleBmp.bytes, pieBmp.bytes)));
  EXPECT_EQ(game.hourglassWhileLoading, (std::vector<bool>{true, true}));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  Load(WriteFile(CurrentSet(SampleRecord(), QByteArray("not a bitmap"), pieBmp.bytes), "bad.set"));
  EXPECT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(game.stripFiles.size(), 3u);  // the load stopped at the failing pop-up strip
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// When the temporary folder cannot be written the texts change, both strips stay, and a box
// says why the pictures did not load.
TEST_F(SetLoaderTest, UnwritableTemporaryFolderKeepsStripsAndSaysSo) {
  const QString missing = files.filePath("no such folder");
  qputenv("TEMP", QFile::encodeName(missing));
  Load(WriteFile(CurrentSet(SampleRecord(), moleBmp.bytes, pieBmp.bytes)));

  ExpectOneBox("Error", "The pictures of this image set could not be loaded: unable to create a temporary file in \"" +
                            QDir::toNativeSeparators(missing) + "/\".");
  ExpectTexts(game.gameTexts, TextsOf(SampleRecord()));
  EXPECT_EQ(game.captions, std::vector<std::string>{"Cats"});
  EXPECT_EQ(game.mole, oldMole);
  EXPECT_EQ(game.pie, oldPie);
}

// A set file that changes on disk while its pop-up strip loads keeps the pie strip and says so.
TEST_F(SetLoaderTest, SetFileChangingDuringLoadKeepsPieStripAndSaysSo) {
  const QString path = WriteFile(CurrentSet(SampleRecord(), moleBmp.bytes, pieBmp.bytes));
  game.onLoadStrip = [&path](Strip strip) {
    if (strip == Strip::Mole) QFile::resize(path, 2600);
  };
  Load(path);

  ExpectOneBox("Error",
               "The pictures of this image set could not be loaded: the image set file changed while it was being loaded.");
  EXPECT_EQ(Flat(game.mole), Flat(moleBmp.picture));
  EXPECT_EQ(game.pie, oldPie);
}

// The temporary bitmap has a unique name in the TEMP folder, so a link planted under the old
// fixed name is neither followed nor removed.
TEST_F(SetLoaderTest, PlantedLinkUnderTheOldNameIsLeftAlone) {
  const QString victim = WriteFile("precious", "victim.txt");
  const QString link = QDir(tempFolder.path()).filePath("~splatto.bmp");
  ASSERT_TRUE(QFile::link(victim, link));
  planted = {"~splatto.bmp"};

  Load(WriteFile(CurrentSet(SampleRecord(), moleBmp.bytes, pieBmp.bytes)));

  EXPECT_EQ(Flat(game.pie), Flat(pieBmp.picture));
  QFile kept(victim);
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), "precious");
  EXPECT_EQ(QFileInfo(link).symLinkTarget(), victim);
  const QRegularExpression unique(QStringLiteral("^~splatto.+\\.bmp$"));
  for (const auto& path : game.stripFiles) {
    const QString used = DisplayName(path);
    EXPECT_EQ(QFileInfo(used).absolutePath(), QFileInfo(tempFolder.path()).absoluteFilePath());
    EXPECT_TRUE(unique.match(QFileInfo(used).fileName()).hasMatch()) << used.toStdString();
  }
}

// A set name that leads to a named pipe, a device or a folder is refused at once with the box of
// a file that cannot be opened; a pipe without a writer does not hang the game.
TEST_F(SetLoaderTest, PipesDevicesAndFoldersCannotBeOpened) {
  const QString fifo = files.filePath("fifo.SET");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  for (const QString& name : {fifo, QStringLiteral("/dev/zero"), files.path()}) {
    SCOPED_TRACE(name.toStdString());
    dialogs.boxes.clear();
    Load(name);
    ExpectOneBox("Error", "Error, unable to open file...");
    ExpectNothingChanged();
  }
}

namespace {
volatile std::sig_atomic_t signalsSeen = 0;
void CountSignal(int) { signalsSeen = signalsSeen + 1; }
}  // namespace

// A load ended half-way by SIGINT, SIGTERM or SIGHUP leaves no copy of a bitmap in the temporary
// folder. A handler of the test's own stands in for the end of the process, so the test goes on.
TEST_F(SetLoaderTest, ASignalDuringTheLoadLeavesNoTemporaryCopy) {
  const QString path = WriteFile(CurrentSet(SampleRecord(), moleBmp.bytes, pieBmp.bytes));
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    struct sigaction counter {};
    struct sigaction previous {};
    counter.sa_handler = CountSignal;
    ASSERT_EQ(::sigaction(signal, &counter, &previous), 0);
    signalsSeen = 0;
    QStringList leftAtSignal;
    game.onLoadStrip = [&](Strip) {
      ::raise(signal);
      leftAtSignal += QDir(tempFolder.path()).entryList(QDir::Files | QDir::Hidden);
    };
    Load(path);
    ::sigaction(signal, &previous, nullptr);
    EXPECT_EQ(signalsSeen, 1);
    EXPECT_EQ(leftAtSignal, QStringList());
  }
}

// Each section is read on its own, bitmap 1 from behind the record and bitmap 2 from the end:
// sizes that together exceed the file but each fit in it give both strips.
TEST_F(SetLoaderTest, SectionsAreReadEachOnItsOwn) {
  QByteArray file = CurrentSet(SampleRecord(), moleBmp.bytes, pieBmp.bytes);
  PutLe(file, 18, moleBmp.bytes.size() + pieBmp.bytes.size(), 4);
  Load(WriteFile(file));

  EXPECT_TRUE(dialogs.boxes.empty());
  EXPECT_EQ(Flat(game.mole), Flat(moleBmp.picture));
  EXPECT_EQ(Flat(game.pie), Flat(pieBmp.picture));
}

// A bitmap that cannot be read is named by its strip and the set's file name, with the reason;
// that strip keeps its picture. A bitmap cut short is one of them.
TEST_F(SetLoaderTest, UnreadableBitmapIsNamedByStripAndSet) {
  const QByteArray halfMole = moleBmp.bytes.left(moleBmp.bytes.size() / 2);
  const QByteArray halfPie = pieBmp.bytes.left(pieBmp.bytes.size() / 2);
  struct Case {
    const char* name;
    QByteArray mole;
    QByteArray pie;
    QString text;
    bool moleLoads;
  };
  const Case cases[] = {
      {"pop-up strip not a bitmap", "not a bitmap", pieBmp.bytes,
       QStringLiteral("The pop-up strip (bitmap 1) of \"cats.SET\" is not a readable bitmap: "), false},
      {"pop-up strip cut in half", halfMole, pieBmp.bytes,
       QStringLiteral("The pop-up strip (bitmap 1) of \"cats.SET\" is not a readable bitmap: its pixel data is cut short."),
       false},
      {"pie strip cut in half", moleBmp.bytes, halfPie,
       QStringLiteral("The pie strip (bitmap 2) of \"cats.SET\" is not a readable bitmap: its pixel data is cut short."),
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeGame fresh;
    dialogs.boxes.clear();
    LoadImageSet(PathOf(WriteFile(CurrentSet(SampleRecord(), c.mole, c.pie), "cats.SET")), fresh, dialogs, state);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].title, "Splatto");
    EXPECT_TRUE(dialogs.boxes[0].text.startsWith(c.text)) << dialogs.boxes[0].text.toStdString();
    EXPECT_FALSE(dialogs.boxes[0].text.contains("~splatto")) << dialogs.boxes[0].text.toStdString();
    EXPECT_EQ(Flat(fresh.mole), c.moleLoads ? Flat(moleBmp.picture) : Flat(FakeGame().mole));
    EXPECT_EQ(fresh.pie, FakeGame().pie);
  }
}

// Names that are not UTF-8 load: a set file named in Latin-1, and a temporary folder named so.
TEST_F(SetLoaderTest, NamesThatAreNotUtf8Load) {
  const std::filesystem::path folder = PathOf(files.path());
  const std::filesystem::path latin1Temp = folder / "temp\xe9";
  ASSERT_TRUE(std::filesystem::create_directory(latin1Temp));
  qputenv("TEMP", QByteArray::fromStdString(latin1Temp.native()));
  const std::filesystem::path set = folder / "caf\xe9.SET";
  const QByteArray bytes = CurrentSet(SampleRecord(), moleBmp.bytes, pieBmp.bytes);
  std::ofstream(set, std::ios::binary).write(bytes.constData(), bytes.size());

  LoadImageSet(set, game, dialogs, state);

  EXPECT_TRUE(dialogs.boxes.empty()) << dialogs.boxes[0].text.toStdString();
  EXPECT_EQ(game.gameTexts.SetName, "Cats");
  EXPECT_EQ(Flat(game.mole), Flat(moleBmp.picture));
  EXPECT_EQ(Flat(game.pie), Flat(pieBmp.picture));
  EXPECT_TRUE(std::filesystem::is_empty(latin1Temp));
}
