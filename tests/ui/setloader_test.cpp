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

#include "../core/setbytes.h"
#include "desktop/filenames.h"
#include "fakedialogs.h"
#include "game/gametexts.h"
#include "imageset/format.h"
#include "imageset/loader.h"
#include "pictures/bitmapfile.h"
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
    case BmpKind::Bits1:
      return {BmpBytes(Palettised(21, 5, 2, seed)), Palettised(21, 5, 2, seed)};
    case BmpKind::Bits4:
      return {BmpBytes(Palettised(19, 6, 16, seed)), Palettised(19, 6, 16, seed)};
    case BmpKind::Bits8:
      return {BmpBytes(Palettised(17, 7, 200, seed)), Palettised(17, 7, 200, seed)};
    case BmpKind::Bits24:
      return {BmpBytes(Pattern(15, 8, seed)), Pattern(15, 8, seed)};
    case BmpKind::TopDown:
      return {TopDownBmp(Pattern(13, 9, seed)), Pattern(13, 9, seed)};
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
  record.setName = "Cats";
  record.endMessage1 = std::string(200, 'E');  // a text of the full capacity
  record.endMessage2 = "pies at the cat.";
  for (std::size_t i = 0; i < kCommentCount; ++i) record.comments[i] = "Cat comment " + std::to_string(i + 1);
  record.comments[2] = "";                     // an empty text
  record.comments[7] = std::string(240, 'C');  // a comment of the full capacity
  record.cursorNumber = 5;
  return record;
}

// A current set file: magic, record, then the two bitmap sections as given.
QByteArray CurrentSet(ImageSetRecord record, const QByteArray& section1, const QByteArray& section2) {
  record.bitmap1Size = static_cast<std::int32_t>(section1.size());
  record.bitmap2Size = static_cast<std::int32_t>(section2.size());
  std::ostringstream header;
  WriteHeader(header, record);
  return QByteArray::fromStdString(header.str()) + section1 + section2;
}

LegacyImageSetRecord SampleLegacyRecord(const QByteArray& bmp1, const QByteArray& bmp2) {
  LegacyImageSetRecord record;
  record.bitmap1Size = static_cast<std::int32_t>(bmp1.size());
  record.bitmap2Size = static_cast<std::int32_t>(bmp2.size());
  record.setName = "Old dogs";
  record.endMessage1 = "Forty characters fill this field exactly";
  record.endMessage2 = "pies.";
  for (std::size_t i = 0; i < kCommentCount; ++i) record.comments[i] = "Dog comment " + std::to_string(i + 1);
  return record;
}

GameTexts TextsOf(const ImageSetRecord& record) {
  GameTexts texts;
  texts.setName = record.setName;
  texts.endMessage1 = record.endMessage1;
  texts.endMessage2 = record.endMessage2;
  for (std::size_t i = 0; i < kCommentCount; ++i) texts.comments[i] = record.comments[i];
  return texts;
}

void ExpectTexts(const GameTexts& actual, const GameTexts& expected) {
  EXPECT_EQ(actual.setName, expected.setName);
  EXPECT_EQ(actual.endMessage1, expected.endMessage1);
  EXPECT_EQ(actual.endMessage2, expected.endMessage2);
  EXPECT_EQ(actual.comments, expected.comments);
}

// --- The game, as the loader sees it -----------------------------------------------------

class FakeGame final : public ImageSetTarget {
 public:
  GameTexts gameTexts;
  QImage popUp = Pattern(4, 4, 11);
  QImage pie = Pattern(4, 4, 22);
  std::vector<std::uint8_t> cursors;
  std::vector<std::string> captions;  // the set name each caption update saw
  std::vector<std::filesystem::path> stripFiles;
  std::vector<bool> hourglassWhileLoading;
  std::function<void(Strip)> onLoadStrip;
  QWidget widget;

  GameTexts& texts() override { return gameTexts; }
  void setGameCursor(std::uint8_t number) override { cursors.push_back(number); }
  void updateCaption() override { captions.push_back(gameTexts.setName); }
  QWidget* window() override { return &widget; }

  std::optional<QString> loadStrip(Strip strip, const std::filesystem::path& fileName) override {
    stripFiles.push_back(fileName);
    const QCursor* cursor = QApplication::overrideCursor();
    hourglassWhileLoading.push_back(cursor && cursor->shape() == Qt::WaitCursor);
    if (onLoadStrip) onLoadStrip(strip);
    const BitmapRead read = ReadBitmapFile(fileName);
    if (read.image.isNull()) return read.error;
    const QImage& picture = read.image;
    (strip == Strip::PopUp ? popUp : pie) = picture;
    return std::nullopt;
  }
};

class SetLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tempFolder_.isValid() && files_.isValid());
    hadTemp_ = qEnvironmentVariableIsSet("TEMP");
    oldTemp_ = qgetenv("TEMP");
    qputenv("TEMP", QFile::encodeName(tempFolder_.path()));
    game_.gameTexts = before_;
  }

  void TearDown() override {
    if (hadTemp_) {
      qputenv("TEMP", oldTemp_);
    } else {
      qunsetenv("TEMP");
    }
    // Every load gives the cursor back and leaves nothing of its own in the temporary folder.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    const auto left =
        QDir(tempFolder_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    EXPECT_EQ(left, planted_);
  }

  QString writeFile(const QByteArray& bytes, const QString& name = QStringLiteral("test.set")) {
    const QString path = files_.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    return path;
  }

  void load(const QString& fileName) { LoadImageSet(PathOf(fileName), game_, dialogs_, state_); }

  void expectNothingChanged() {
    ExpectTexts(game_.gameTexts, before_);
    EXPECT_TRUE(game_.cursors.empty());
    EXPECT_TRUE(game_.captions.empty());
    EXPECT_TRUE(game_.stripFiles.empty());
    EXPECT_EQ(game_.popUp, oldPopUp_);
    EXPECT_EQ(game_.pie, oldPie_);
  }

  void expectOneBox(const QString& title, const QString& text) {
    ASSERT_EQ(dialogs_.boxes.size(), 1u);
    EXPECT_EQ(dialogs_.boxes[0].title, title);
    EXPECT_EQ(dialogs_.boxes[0].text, text);
  }

  QTemporaryDir tempFolder_;  // what TEMP names during the test
  QTemporaryDir files_;       // the test's set files
  QStringList planted_;       // what a test put into the temporary folder itself
  bool hadTemp_ = false;
  QByteArray oldTemp_;

  FakeGame game_;
  FakeDialogs dialogs_;
  SetLoaderState state_;
  const GameTexts before_ = [] {
    GameTexts texts;
    texts.setName = "Before";
    texts.endMessage1 = "old half 1";
    texts.endMessage2 = "old half 2";
    for (std::size_t i = 0; i < kCommentCount; ++i) texts.comments[i] = "old " + std::to_string(i + 1);
    return texts;
  }();
  const QImage oldPopUp_ = game_.popUp;
  const QImage oldPie_ = game_.pie;
  const Bitmap popUpBmp_ = MakeBitmap(BmpKind::Bits24, 1);
  const Bitmap pieBmp_ = MakeBitmap(BmpKind::Bits8, 2);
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
    fresh.gameTexts = before_;
    const Bitmap popUp = MakeBitmap(c.kind, 3);
    const Bitmap pie = MakeBitmap(c.kind, 90);
    ASSERT_EQ(BitsPerPixel(popUp.bytes), c.bits);

    LoadImageSet(PathOf(writeFile(CurrentSet(SampleRecord(), popUp.bytes, pie.bytes))), fresh, dialogs_, state_);

    EXPECT_TRUE(dialogs_.boxes.empty());
    ExpectTexts(fresh.gameTexts, TextsOf(SampleRecord()));
    EXPECT_EQ(fresh.cursors, std::vector<std::uint8_t>{5});
    EXPECT_EQ(fresh.captions, std::vector<std::string>{"Cats"});
    EXPECT_EQ(Flat(fresh.popUp), Flat(popUp.picture));
    EXPECT_EQ(Flat(fresh.pie), Flat(pie.picture));
  }
}

// A legacy set loads its texts and both strips, and sets cursor number 1.
TEST_F(SetLoaderTest, LegacySetLoadsWithCursorOne) {
  const auto legacy = SampleLegacyRecord(popUpBmp_.bytes, pieBmp_.bytes);
  load(writeFile(FromBytes(setbytes::LegacyHeader(legacy)) + popUpBmp_.bytes + pieBmp_.bytes));

  EXPECT_TRUE(dialogs_.boxes.empty());
  EXPECT_EQ(game_.gameTexts.setName, "Old dogs");
  EXPECT_EQ(game_.gameTexts.endMessage1, "Forty characters fill this field exactly");
  EXPECT_EQ(game_.gameTexts.comments[7], "Dog comment 8");
  EXPECT_EQ(game_.cursors, std::vector<std::uint8_t>{1});
  EXPECT_EQ(game_.captions, std::vector<std::string>{"Old dogs"});
  EXPECT_EQ(Flat(game_.popUp), Flat(popUpBmp_.picture));
  EXPECT_EQ(Flat(game_.pie), Flat(pieBmp_.picture));
}

// Bytes appended behind bitmap 2 make the pie strip fail to load: the picture loader's error
// box is shown, the pie strip stays, the new texts and pop-up strip stay.
TEST_F(SetLoaderTest, ExtraBytesBehindBitmap2FailThePieStrip) {
  load(writeFile(CurrentSet(SampleRecord(), popUpBmp_.bytes, pieBmp_.bytes) + QByteArray(9, 'x')));

  ASSERT_EQ(dialogs_.boxes.size(), 1u);
  EXPECT_EQ(dialogs_.boxes[0].title, "Splatto");
  EXPECT_TRUE(dialogs_.boxes[0].text.startsWith("The pie strip (bitmap 2) of \"test.set\" is not a readable bitmap: "))
      << dialogs_.boxes[0].text.toStdString();
  ExpectTexts(game_.gameTexts, TextsOf(SampleRecord()));
  EXPECT_EQ(Flat(game_.popUp), Flat(popUpBmp_.picture));
  EXPECT_EQ(game_.pie, oldPie_);
}

// A bitmap 1 section longer than Bitmap1Size still gives the right pie strip, found from the end.
TEST_F(SetLoaderTest, SmallBitmap1SizeStillYieldsTheRightPieStrip) {
  ImageSetRecord record = SampleRecord();
  QByteArray file = CurrentSet(record, popUpBmp_.bytes + QByteArray(37, 'j'), pieBmp_.bytes);
  PutLe(file, 18, popUpBmp_.bytes.size(), 4);
  load(writeFile(file));

  EXPECT_TRUE(dialogs_.boxes.empty());
  EXPECT_EQ(Flat(game_.popUp), Flat(popUpBmp_.picture));
  EXPECT_EQ(Flat(game_.pie), Flat(pieBmp_.picture));
}

// A file that cannot be opened, is no set file or is damaged gives its message and changes
// nothing: texts, caption, cursor and strips stay as they were.
TEST_F(SetLoaderTest, UnusableFilesGiveTheirMessageAndChangeNothing) {
  const QString cannotOpen = QStringLiteral("Error, unable to open file...");
  const QString notSet = QStringLiteral("This file is NOT a Splatto image set file.");
  const QString damaged = QStringLiteral("This image set file is damaged and cannot be used.");
  const QByteArray good = CurrentSet(SampleRecord(), popUpBmp_.bytes, pieBmp_.bytes);
  const QByteArray legacy = FromBytes(setbytes::LegacyHeader(SampleLegacyRecord(popUpBmp_.bytes, pieBmp_.bytes))) +
                            popUpBmp_.bytes + pieBmp_.bytes;
  const auto withSizes = [&good](qint64 size1, qint64 size2) {
    QByteArray bytes = good;
    PutLe(bytes, 18, size1, 4);
    PutLe(bytes, 22, size2, 4);
    return bytes;
  };
  const qsizetype end1 = 2558 + popUpBmp_.bytes.size();
  QDir(files_.path()).mkdir("folder.set");

  struct Case {
    const char* name;
    QString path;
    QString text;
  };
  const Case cases[] = {
      {"missing file", files_.filePath("missing.set"), cannotOpen},
      {"directory", files_.filePath("folder.set"), cannotOpen},
      {"empty file", writeFile({}, "empty.set"), notSet},
      {"inside the magic", writeFile(good.left(17), "t17.set"), notSet},
      {"magic differing by case", writeFile("SPLATTO2 Image SEt" + good.mid(18), "case.set"), notSet},
      {"blank before the magic", writeFile(" " + good, "blank.set"), notSet},
      {"magic only", writeFile(good.left(18), "t18.set"), damaged},
      {"inside the record", writeFile(good.left(1200), "t1200.set"), damaged},
      {"record without bitmaps", writeFile(good.left(2558), "t2558.set"), damaged},
      {"inside bitmap 1", writeFile(good.left(end1 - 1), "in1.set"), damaged},
      {"Bitmap2Size alone beyond the end",
       writeFile(withSizes(popUpBmp_.bytes.size(), popUpBmp_.bytes.size() + pieBmp_.bytes.size() + 1), "big2.set"),
       damaged},
      {"legacy inside the record", writeFile(legacy.left(400), "legacy400.set"), damaged},
      {"legacy inside bitmap 1", writeFile(legacy.left(477 + popUpBmp_.bytes.size() - 1), "legacyin1.set"), damaged},
      {"negative Bitmap1Size", writeFile(withSizes(-1, pieBmp_.bytes.size()), "neg1.set"), damaged},
      {"negative Bitmap2Size", writeFile(withSizes(popUpBmp_.bytes.size(), INT32_MIN), "neg2.set"), damaged},
      {"huge Bitmap1Size", writeFile(withSizes(INT32_MAX, pieBmp_.bytes.size()), "huge1.set"), damaged},
      {"huge Bitmap2Size", writeFile(withSizes(popUpBmp_.bytes.size(), INT32_MAX), "huge2.set"), damaged},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs_.boxes.clear();
    load(c.path);
    expectOneBox("Error", c.text);
    expectNothingChanged();
  }
}

// A file the user may not read cannot be opened, and nothing changes.
TEST_F(SetLoaderTest, UnreadableFileCannotBeOpened) {
  const QString path = writeFile(CurrentSet(SampleRecord(), popUpBmp_.bytes, pieBmp_.bytes));
  QFile::setPermissions(path, QFileDevice::WriteOwner);
  if (QFile probe(path); probe.open(QIODevice::ReadOnly))
    GTEST_SKIP() << "this user reads files regardless of permissions";

  load(path);

  expectOneBox("Error", "Error, unable to open file...");
  expectNothingChanged();
}

// With an empty name the open dialog asks as described; cancelling it changes nothing.
TEST_F(SetLoaderTest, CancelledDialogChangesNothing) {
  dialogs_.fileAnswers.push_back(std::nullopt);
  load(QString());

  ASSERT_EQ(dialogs_.questions.size(), 1u);
  const FileQuestion& question = dialogs_.questions[0];
  EXPECT_EQ(question.title, "Please select a Splatto image set to use:");
  EXPECT_EQ(question.filter, "Splatto Custom Image Set (*.SET);;All Files (*.*)");
  EXPECT_EQ(question.defaultSuffix, "SET");
  EXPECT_FALSE(question.save);
  EXPECT_TRUE(question.fileMustExist);
  EXPECT_TRUE(dialogs_.boxes.empty());
  expectNothingChanged();
}

// The chosen file is loaded, and the next time the dialog starts with it.
TEST_F(SetLoaderTest, DialogLoadsTheChosenFileAndStartsWithItNextTime) {
  const QString path = writeFile(CurrentSet(SampleRecord(), popUpBmp_.bytes, pieBmp_.bytes));
  dialogs_.fileAnswers = {path, std::nullopt};
  load(QString());
  load(QString());

  ASSERT_EQ(dialogs_.questions.size(), 2u);
  EXPECT_EQ(dialogs_.questions[0].start, QString());
  EXPECT_EQ(dialogs_.questions[1].start, path);
  EXPECT_EQ(game_.gameTexts.setName, "Cats");
  EXPECT_EQ(Flat(game_.pie), Flat(pieBmp_.picture));
}

// The hourglass shows while the strips load and is given back afterwards, also when a strip fails.
TEST_F(SetLoaderTest, HourglassShowsWhileStripsLoad) {
  load(writeFile(CurrentSet(SampleRecord(), popUpBmp_.bytes, pieBmp_.bytes)));
  EXPECT_EQ(game_.hourglassWhileLoading, (std::vector<bool>{true, true}));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  load(writeFile(CurrentSet(SampleRecord(), QByteArray("not a bitmap"), pieBmp_.bytes), "bad.set"));
  EXPECT_EQ(dialogs_.boxes.size(), 1u);
  EXPECT_EQ(game_.stripFiles.size(), 3u);  // the load stopped at the failing pop-up strip
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// When the temporary folder cannot be written the texts change, both strips stay, and a box
// says why the pictures did not load.
TEST_F(SetLoaderTest, UnwritableTemporaryFolderKeepsStripsAndSaysSo) {
  const QString missing = files_.filePath("no such folder");
  qputenv("TEMP", QFile::encodeName(missing));
  load(writeFile(CurrentSet(SampleRecord(), popUpBmp_.bytes, pieBmp_.bytes)));

  expectOneBox("Error", "The pictures of this image set could not be loaded: unable to create a temporary file in \"" +
                            QDir::toNativeSeparators(missing) + "/\".");
  ExpectTexts(game_.gameTexts, TextsOf(SampleRecord()));
  EXPECT_EQ(game_.captions, std::vector<std::string>{"Cats"});
  EXPECT_EQ(game_.popUp, oldPopUp_);
  EXPECT_EQ(game_.pie, oldPie_);
}

// A set file that changes on disk while its pop-up strip loads keeps the pie strip and says so.
TEST_F(SetLoaderTest, SetFileChangingDuringLoadKeepsPieStripAndSaysSo) {
  const QString path = writeFile(CurrentSet(SampleRecord(), popUpBmp_.bytes, pieBmp_.bytes));
  game_.onLoadStrip = [&path](Strip strip) {
    if (strip == Strip::PopUp) QFile::resize(path, 2600);
  };
  load(path);

  expectOneBox(
      "Error",
      "The pictures of this image set could not be loaded: the image set file changed while it was being loaded.");
  EXPECT_EQ(Flat(game_.popUp), Flat(popUpBmp_.picture));
  EXPECT_EQ(game_.pie, oldPie_);
}

// The temporary bitmap has a unique name in the TEMP folder, so a link planted under the old
// fixed name is neither followed nor removed.
TEST_F(SetLoaderTest, PlantedLinkUnderTheOldNameIsLeftAlone) {
  const QString victim = writeFile("precious", "victim.txt");
  const QString link = QDir(tempFolder_.path()).filePath("~splatto.bmp");
  ASSERT_TRUE(QFile::link(victim, link));
  planted_ = {"~splatto.bmp"};

  load(writeFile(CurrentSet(SampleRecord(), popUpBmp_.bytes, pieBmp_.bytes)));

  EXPECT_EQ(Flat(game_.pie), Flat(pieBmp_.picture));
  QFile kept(victim);
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), "precious");
  EXPECT_EQ(QFileInfo(link).symLinkTarget(), victim);
  const QRegularExpression unique(QStringLiteral("^~splatto.+\\.bmp$"));
  for (const auto& path : game_.stripFiles) {
    const QString used = DisplayName(path);
    EXPECT_EQ(QFileInfo(used).absolutePath(), QFileInfo(tempFolder_.path()).absoluteFilePath());
    EXPECT_TRUE(unique.match(QFileInfo(used).fileName()).hasMatch()) << used.toStdString();
  }
}

// A set name that leads to a named pipe, a device or a folder is refused at once with the box of
// a file that cannot be opened; a pipe without a writer does not hang the game.
TEST_F(SetLoaderTest, PipesDevicesAndFoldersCannotBeOpened) {
  const QString fifo = files_.filePath("fifo.SET");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  for (const QString& name : {fifo, QStringLiteral("/dev/zero"), files_.path()}) {
    SCOPED_TRACE(name.toStdString());
    dialogs_.boxes.clear();
    load(name);
    expectOneBox("Error", "Error, unable to open file...");
    expectNothingChanged();
  }
}

namespace {
volatile std::sig_atomic_t signalsSeen = 0;
void CountSignal(int) { signalsSeen = signalsSeen + 1; }
}  // namespace

// A load ended half-way by SIGINT, SIGTERM or SIGHUP leaves no copy of a bitmap in the temporary
// folder. A handler of the test's own stands in for the end of the process, so the test goes on.
TEST_F(SetLoaderTest, ASignalDuringTheLoadLeavesNoTemporaryCopy) {
  const QString path = writeFile(CurrentSet(SampleRecord(), popUpBmp_.bytes, pieBmp_.bytes));
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    struct sigaction counter {};
    struct sigaction previous {};
    counter.sa_handler = CountSignal;
    ASSERT_EQ(::sigaction(signal, &counter, &previous), 0);
    signalsSeen = 0;
    QStringList leftAtSignal;
    game_.onLoadStrip = [&](Strip) {
      ::raise(signal);
      leftAtSignal += QDir(tempFolder_.path()).entryList(QDir::Files | QDir::Hidden);
    };
    load(path);
    ::sigaction(signal, &previous, nullptr);
    EXPECT_EQ(signalsSeen, 1);
    EXPECT_EQ(leftAtSignal, QStringList());
  }
}

// Each section is read on its own, bitmap 1 from behind the record and bitmap 2 from the end:
// sizes that together exceed the file but each fit in it give both strips.
TEST_F(SetLoaderTest, SectionsAreReadEachOnItsOwn) {
  QByteArray file = CurrentSet(SampleRecord(), popUpBmp_.bytes, pieBmp_.bytes);
  PutLe(file, 18, popUpBmp_.bytes.size() + pieBmp_.bytes.size(), 4);
  load(writeFile(file));

  EXPECT_TRUE(dialogs_.boxes.empty());
  EXPECT_EQ(Flat(game_.popUp), Flat(popUpBmp_.picture));
  EXPECT_EQ(Flat(game_.pie), Flat(pieBmp_.picture));
}

// A bitmap that cannot be read is named by its strip and the set's file name, with the reason;
// that strip keeps its picture. A bitmap cut short is one of them.
TEST_F(SetLoaderTest, UnreadableBitmapIsNamedByStripAndSet) {
  const QByteArray halfPopUp = popUpBmp_.bytes.left(popUpBmp_.bytes.size() / 2);
  const QByteArray halfPie = pieBmp_.bytes.left(pieBmp_.bytes.size() / 2);
  struct Case {
    const char* name;
    QByteArray popUp;
    QByteArray pie;
    QString text;
    bool popUpLoads;
  };
  const Case cases[] = {
      {"pop-up strip not a bitmap", "not a bitmap", pieBmp_.bytes,
       QStringLiteral("The pop-up strip (bitmap 1) of \"cats.SET\" is not a readable bitmap: "), false},
      {"pop-up strip cut in half", halfPopUp, pieBmp_.bytes,
       QStringLiteral(
           "The pop-up strip (bitmap 1) of \"cats.SET\" is not a readable bitmap: its pixel data is cut short."),
       false},
      {"pie strip cut in half", popUpBmp_.bytes, halfPie,
       QStringLiteral(
           "The pie strip (bitmap 2) of \"cats.SET\" is not a readable bitmap: its pixel data is cut short."),
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeGame fresh;
    dialogs_.boxes.clear();
    LoadImageSet(PathOf(writeFile(CurrentSet(SampleRecord(), c.popUp, c.pie), "cats.SET")), fresh, dialogs_, state_);
    ASSERT_EQ(dialogs_.boxes.size(), 1u);
    EXPECT_EQ(dialogs_.boxes[0].title, "Splatto");
    EXPECT_TRUE(dialogs_.boxes[0].text.startsWith(c.text)) << dialogs_.boxes[0].text.toStdString();
    EXPECT_FALSE(dialogs_.boxes[0].text.contains("~splatto")) << dialogs_.boxes[0].text.toStdString();
    EXPECT_EQ(Flat(fresh.popUp), c.popUpLoads ? Flat(popUpBmp_.picture) : Flat(FakeGame().popUp));
    EXPECT_EQ(fresh.pie, FakeGame().pie);
  }
}

// Names that are not UTF-8 load: a set file named in Latin-1, and a temporary folder named so.
TEST_F(SetLoaderTest, NamesThatAreNotUtf8Load) {
  const std::filesystem::path folder = PathOf(files_.path());
  const std::filesystem::path latin1Temp = folder / "temp\xe9";
  ASSERT_TRUE(std::filesystem::create_directory(latin1Temp));
  qputenv("TEMP", QByteArray::fromStdString(latin1Temp.native()));
  const std::filesystem::path set = folder / "caf\xe9.SET";
  const QByteArray bytes = CurrentSet(SampleRecord(), popUpBmp_.bytes, pieBmp_.bytes);
  std::ofstream(set, std::ios::binary).write(bytes.constData(), bytes.size());

  LoadImageSet(set, game_, dialogs_, state_);

  EXPECT_TRUE(dialogs_.boxes.empty()) << dialogs_.boxes[0].text.toStdString();
  EXPECT_EQ(game_.gameTexts.setName, "Cats");
  EXPECT_EQ(Flat(game_.popUp), Flat(popUpBmp_.picture));
  EXPECT_EQ(Flat(game_.pie), Flat(pieBmp_.picture));
  EXPECT_TRUE(std::filesystem::is_empty(latin1Temp));
}
