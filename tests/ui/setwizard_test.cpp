// The image set wizard as the user meets it: pages and their checks, buttons, panels, keys,
// close requests, and the set it writes, read back by the game's loader.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include "../core/setbytes.h"
#include "controls/bargauge.h"
#include "desktop/filenames.h"
#include "fakedialogs.h"
#include "game/gametexts.h"
#include "imageset/loader.h"
#include "imageset/setwizard.h"
#include "setwizardcontrols.h"
#include "setwizardfixture.h"
#include "testbitmaps.h"

namespace {

constexpr int kPageCount = 4;

QByteArray ReadAll(const QString& name) {
  QFile file(name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

setbytes::Bytes BytesOf(const QByteArray& bytes) { return {bytes.begin(), bytes.end()}; }

// The game as the loader sees it: texts, cursor and the two pictures.
class LoadedGame final : public ImageSetTarget {
 public:
  GameTexts gameTexts;
  std::uint8_t cursor = 0;
  QImage popUp;
  QImage pie;
  QWidget widget;

  GameTexts& texts() override { return gameTexts; }
  void setGameCursor(std::uint8_t number) override { cursor = number; }
  void updateCaption() override {}
  QWidget* window() override { return &widget; }
  std::optional<QString> loadStrip(Strip strip, const std::filesystem::path& fileName) override {
    (strip == Strip::PopUp ? popUp : pie) = QImageReader(DisplayName(fileName), "bmp").read();
    return std::nullopt;
  }
};

class SetWizardTest : public SetWizardFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(prepareFiles(qRgb(200, 10, 10), qRgb(10, 10, 200), "cats.set"));
    const std::array<Qt::CursorShape, kCursorCount> shapes = {
        Qt::CrossCursor,   Qt::PointingHandCursor, Qt::IBeamCursor,    Qt::SizeAllCursor,
        Qt::UpArrowCursor, Qt::ForbiddenCursor,    Qt::WhatsThisCursor};
    for (int n = 1; n <= kCursorCount; ++n) cursors_.registerCursor(n, QCursor(shapes[std::size_t(n - 1)]));
    wizard_.show();
  }

  void TearDown() override {
    // No way out of the wizard keeps the hourglass.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  }

  void fillFilesPage() {
    controls_.popUpStripEdit->setText(bitmap1_);
    controls_.pieStripEdit->setText(bitmap2_);
    controls_.outputEdit->setText(output_);
  }

  // From the first page to the cursor page, through the checks.
  void goToCursorPage() {
    fillFilesPage();
    wizard_.goNext();
    wizard_.goNext();
    ASSERT_EQ(controls_.pages->currentIndex(), 2);
  }

  int page() const { return controls_.pages->currentIndex(); }
  qint64 bitmapBytes() const { return QFileInfo(bitmap1_).size() + QFileInfo(bitmap2_).size(); }
  std::vector<QFrame::Shadow> panels() const {
    std::vector<QFrame::Shadow> shadows;
    for (const QFrame* panel : controls_.cursorPanels) shadows.push_back(panel->frameShadow());
    return shadows;
  }
  static std::vector<QFrame::Shadow> lowered(int number) {
    std::vector<QFrame::Shadow> shadows(kCursorCount, QFrame::Raised);
    shadows[std::size_t(number - 1)] = QFrame::Sunken;
    return shadows;
  }
  void expectOneBox(const QString& title, const QString& text) {
    ASSERT_EQ(dialogs_.boxes.size(), 1U);
    EXPECT_EQ(dialogs_.boxes.front().title, title);
    EXPECT_EQ(dialogs_.boxes.front().text, text);
  }
};

// The window: its caption and fixed client size, a title bar without boxes, always on top.
TEST_F(SetWizardTest, WindowIsAFixedDialogWithoutBoxesAlwaysOnTop) {
  EXPECT_EQ(wizard_.windowTitle(), "Splatto - Create New Image Set Wizard");
  EXPECT_EQ(wizard_.size(), QSize(452, 286));
  EXPECT_EQ(wizard_.minimumSize(), wizard_.maximumSize());
  const Qt::WindowFlags flags = wizard_.windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
  for (const Qt::WindowType box : {Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
                                   Qt::WindowCloseButtonHint}) {
    EXPECT_FALSE(flags.testFlag(box)) << box;
  }
}

// Every text lies wholly inside the window and clear of the edits, buttons, panels and gauge
// of its page: nothing is cut off or runs into a control.
TEST_F(SetWizardTest, EveryTextFitsWhereItIsPlaced) {
  for (int page = 0; page < kPageCount; ++page) {
    QWidget* sheet = controls_.pages->widget(page);
    for (const QLabel* label : sheet->findChildren<QLabel*>()) {
      SCOPED_TRACE(label->objectName().toStdString() + ": " + label->text().toStdString());
      const QSize need =
          label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width())) : label->sizeHint();
      ASSERT_LE(need.width(), label->width());
      ASSERT_LE(need.height(), label->height());
      QRect text(label->pos(), need);
      if (label->alignment() & Qt::AlignRight) text.moveRight(label->geometry().right());
      if (label->alignment() & Qt::AlignHCenter) text.moveCenter({label->geometry().center().x(), text.center().y()});
      EXPECT_TRUE(QRect(0, 0, 452, 249).contains(text)) << text.x() << "," << text.y();
      for (const QWidget* control : sheet->findChildren<QWidget*>()) {
        const bool frame = qobject_cast<const QLabel*>(control) || control->objectName().endsWith("Bevel");
        if (!frame) {
          EXPECT_FALSE(text.intersects(control->geometry())) << control->objectName().toStdString();
        }
      }
    }
  }
}

// Each showing starts afresh: page 0, Back disabled, empty file names and set name, the
// built-in texts in the message and comment edits, gauge at 0, panel 1 lowered.
TEST_F(SetWizardTest, EveryShowingStartsAfresh) {
  goToCursorPage();
  controls_.message1Edit->setText("typed");
  controls_.commentEdits[2]->clear();
  wizard_.chooseCursor(4);
  EXPECT_EQ(panels(), lowered(4));
  wizard_.cancel();
  ASSERT_FALSE(wizard_.isVisible());

  wizard_.show();
  EXPECT_EQ(page(), 0);
  EXPECT_FALSE(controls_.backButton->isEnabled());
  EXPECT_TRUE(controls_.nextButton->isEnabled() && controls_.cancelButton->isEnabled());
  for (const QLineEdit* edit :
       {controls_.popUpStripEdit, controls_.pieStripEdit, controls_.outputEdit, controls_.setNameEdit}) {
    EXPECT_EQ(edit->text(), "");
  }
  EXPECT_EQ(controls_.message1Edit->text(), "Congratulations, in 30 seconds you managed to throw");
  EXPECT_EQ(controls_.message2Edit->text(), "pies at Tycoon.  Did you enjoy it?  Your Score Is:");
  EXPECT_EQ(controls_.commentEdits[0]->text(), "Hey, you're not very good at this are you...");
  EXPECT_EQ(controls_.commentEdits[2]->text(), "COOL! but a really bad score still!");
  EXPECT_EQ(controls_.commentEdits[7]->text(),
            "A VERY good score, but there isn't a high score table, oh what a shame...");
  EXPECT_EQ(controls_.progressGauge->progress(), 0);
  EXPECT_EQ(wizard_.selectedCursor(), 1);
  EXPECT_EQ(panels(), lowered(1));
}

// Next on page 0 runs its checks in order; the first that fails shows its box and page 0 stays.
TEST_F(SetWizardTest, FilesPageChecksShowTheirBoxAndKeepThePage) {
  const QString missing = folder_.filePath("none.bmp");
  const QString longName = QString(240, u'x');
  struct Case {
    QString popUpStrip, pieStrip, output, title, text;
  };
  const QString notFound = "Error, File Not Found...";
  const Case cases[] = {
      {"", bitmap2_, output_, notFound, "Error, file  does not exist..."},
      {missing, bitmap2_, output_, notFound, "Error, file " + missing + " does not exist..."},
      {longName, bitmap2_, output_, notFound, ("Error, file " + longName + " does not exist...").left(255)},
      {bitmap1_, folder_.path(), output_, notFound, "Error, file " + folder_.path() + " does not exist..."},
      {bitmap1_, bitmap2_, "", "Error", "You have not selected an output file..."},
      {bitmap1_, bitmap2_, folder_.path() + "\\", "Error", "You have not selected an output file..."},
      {bitmap1_, bitmap2_, folder_.path() + "/", "Error", "You have not selected an output file..."},
      {bitmap1_, bitmap2_, bitmap2_, "Error", "The output file cannot be one of the BMP files..."},
      {bitmap1_, bitmap2_, folder_.path() + "/./pict1.bmp", "Error",
       "The output file cannot be one of the BMP files..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.left(80).toStdString());
    dialogs_.boxes.clear();
    controls_.popUpStripEdit->setText(c.popUpStrip);
    controls_.pieStripEdit->setText(c.pieStrip);
    controls_.outputEdit->setText(c.output);
    wizard_.goNext();
    expectOneBox(c.title, c.text);
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(controls_.popUpStripEdit->text(), c.popUpStrip);
    EXPECT_TRUE(wizard_.isVisible());
  }
  EXPECT_EQ(ReadAll(bitmap2_).size(), QFileInfo(bitmap2_).size());
  EXPECT_FALSE(QFileInfo::exists(output_));
}

// Back is enabled on pages 1 and 2 only, Next and Cancel on pages 0 to 2; Back returns with
// every entry kept.
TEST_F(SetWizardTest, PagesFlowWithTheButtonRuleAndBackKeepsEntries) {
  fillFilesPage();
  struct State {
    bool back, next, cancel;
  };
  const auto expect = [this](State s) {
    EXPECT_EQ(controls_.backButton->isEnabled(), s.back);
    EXPECT_EQ(controls_.nextButton->isEnabled(), s.next);
    EXPECT_EQ(controls_.cancelButton->isEnabled(), s.cancel);
  };
  QTest::mouseClick(controls_.nextButton, Qt::LeftButton);
  EXPECT_EQ(page(), 1);
  expect({true, true, true});
  controls_.setNameEdit->setText("Cats");
  controls_.commentEdits[4]->clear();
  QTest::mouseClick(controls_.backButton, Qt::LeftButton);
  EXPECT_EQ(page(), 0);
  expect({false, true, true});
  EXPECT_EQ(controls_.popUpStripEdit->text(), bitmap1_);
  EXPECT_EQ(controls_.outputEdit->text(), output_);
  wizard_.goNext();
  wizard_.goNext();
  EXPECT_EQ(page(), 2);
  expect({true, true, true});
  wizard_.goBack();
  EXPECT_EQ(page(), 1);
  EXPECT_EQ(controls_.setNameEdit->text(), "Cats");
  EXPECT_EQ(controls_.commentEdits[4]->text(), "");
  EXPECT_TRUE(dialogs_.boxes.empty());
}

// Clicking a panel lowers it and raises the one chosen before; each panel shows its own cursor.
TEST_F(SetWizardTest, CursorPanelsShowTheirCursorAndOneIsLowered) {
  goToCursorPage();
  EXPECT_EQ(panels(), lowered(1));
  QTest::mouseClick(controls_.cursorPanels[3], Qt::LeftButton);
  EXPECT_EQ(panels(), lowered(4));
  EXPECT_EQ(wizard_.selectedCursor(), 4);
  QTest::mouseClick(controls_.cursorPanels[6], Qt::RightButton);
  EXPECT_EQ(panels(), lowered(4));
  // Lowered means the panel's top-left edge is drawn dark, raised means light.
  const QImage sunken = controls_.cursorPanels[3]->grab().toImage();
  const QImage raised = controls_.cursorPanels[0]->grab().toImage();
  EXPECT_LT(qGray(sunken.pixel(0, 0)), qGray(raised.pixel(0, 0)));
  for (int n = 1; n <= kCursorCount; ++n) {
    EXPECT_EQ(controls_.cursorPanels[std::size_t(n - 1)]->cursor().shape(), cursors_.cursor(n).shape()) << n;
  }
}

// The labels' access keys focus their edits, the "1" of page 1 belonging to the pies' sample.
TEST_F(SetWizardTest, AccessKeysFocusTheirEdits) {
  wizard_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&wizard_));
  const auto focusAfter = [this](Qt::Key key) {
    QTest::keyClick(&wizard_, key, Qt::AltModifier);
    return QApplication::focusWidget();
  };
  EXPECT_EQ(focusAfter(Qt::Key_O), controls_.outputEdit);
  EXPECT_EQ(focusAfter(Qt::Key_2), controls_.pieStripEdit);
  EXPECT_EQ(focusAfter(Qt::Key_1), controls_.popUpStripEdit);
  fillFilesPage();
  wizard_.goNext();
  EXPECT_EQ(focusAfter(Qt::Key_N), controls_.setNameEdit);
  EXPECT_EQ(focusAfter(Qt::Key_E), controls_.message1Edit);
  EXPECT_EQ(focusAfter(Qt::Key_1), controls_.message2Edit);
}

// Tab walks each page's controls in their order, then Cancel, Back and Next (when enabled); on
// the cursor page the chosen cursor panel follows Next, the one stop of all seven.
TEST_F(SetWizardTest, TabWalksThePageThenCancelBackNext) {
  wizard_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&wizard_));
  const auto walk = [](QWidget* start, std::size_t steps) {
    start->setFocus();
    std::vector<QWidget*> seen{QApplication::focusWidget()};
    for (std::size_t i = 1; i < steps; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      seen.push_back(QApplication::focusWidget());
    }
    return seen;
  };
  const std::vector<QWidget*> files = {controls_.popUpStripEdit,   controls_.pieStripEdit,   controls_.outputEdit,
                                       controls_.popUpStripBrowse, controls_.pieStripBrowse, controls_.outputBrowse,
                                       controls_.cancelButton,     controls_.nextButton,     controls_.popUpStripEdit};
  EXPECT_EQ(walk(controls_.popUpStripEdit, files.size()), files);
  fillFilesPage();
  wizard_.goNext();
  std::vector<QWidget*> data = {controls_.setNameEdit, controls_.message1Edit, controls_.message2Edit};
  data.insert(data.end(), controls_.commentEdits.begin(), controls_.commentEdits.end());
  data.insert(data.end(), {controls_.cancelButton, controls_.backButton, controls_.nextButton, controls_.setNameEdit});
  EXPECT_EQ(walk(controls_.setNameEdit, data.size()), data);
  wizard_.goNext();
  // The seven cursor panels are one stop: the chosen one.
  wizard_.chooseCursor(3);
  const std::vector<QWidget*> cursor = {controls_.cancelButton, controls_.backButton, controls_.nextButton,
                                        controls_.cursorPanels[2], controls_.cancelButton};
  EXPECT_EQ(walk(controls_.cancelButton, cursor.size()), cursor);
}

// While the flag is clear, Escape and close requests are refused; Cancel closes.
TEST_F(SetWizardTest, OnlyCancelOrTheBuildCloseTheWizard) {
  wizard_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&wizard_));
  QTest::keyClick(&wizard_, Qt::Key_Escape);
  EXPECT_TRUE(wizard_.isVisible());
  EXPECT_FALSE(wizard_.close());
  EXPECT_TRUE(wizard_.isVisible());
  EXPECT_FALSE(wizard_.mayClose());
  QTest::mouseClick(controls_.cancelButton, Qt::LeftButton);
  EXPECT_FALSE(wizard_.isVisible());
  EXPECT_TRUE(dialogs_.boxes.empty());
}

// The Browse buttons ask with their titles, filters and options and put the choice into the
// edit; a cancelled question, or a name longer than the edit holds, keeps what was there.
TEST_F(SetWizardTest, BrowseAsksForTheFileAndTakesTheChoice) {
  dialogs_.fileAnswers = {bitmap1_, bitmap2_, output_, std::nullopt, QString("/") + QString(300, u'y')};
  wizard_.browsePopUpStrip();
  wizard_.browsePieStrip();
  wizard_.browseOutput();
  wizard_.browsePopUpStrip();
  wizard_.browseOutput();
  EXPECT_EQ(controls_.popUpStripEdit->text(), bitmap1_);
  EXPECT_EQ(controls_.pieStripEdit->text(), bitmap2_);
  EXPECT_EQ(controls_.outputEdit->text(), output_);
  expectOneBox("Error", "Error, the name of this file is longer than 255 characters...");

  ASSERT_EQ(dialogs_.questions.size(), 5U);
  const FileQuestion& open1 = dialogs_.questions[0];
  EXPECT_EQ(open1.title, "Please select BMP File 1 (PICT1.BMP)");
  EXPECT_EQ(dialogs_.questions[1].title, "Please select BMP File 2 (PICT2.BMP)");
  EXPECT_EQ(open1.filter, "Windows Bitmap (*.BMP);;All Files (*.*)");
  EXPECT_EQ(open1.defaultSuffix, "BMP");
  EXPECT_TRUE(!open1.save && open1.fileMustExist);
  const FileQuestion& save = dialogs_.questions[2];
  EXPECT_EQ(save.title, "Enter the name for the new .SET file to be created:");
  EXPECT_EQ(save.filter, "Splatto Image Set Files (*.SET);;All Files (*.*)");
  EXPECT_EQ(save.defaultSuffix, "SET");
  EXPECT_TRUE(save.save && save.confirmOverwrite);
}

// Next on the cursor page shows the progress page with all buttons disabled and builds: the
// file holds the texts as typed, the last panel's cursor and both bitmaps, the gauge went
// 5 and 10 around the record and ends full, and the game's loader reads the set back.
TEST_F(SetWizardTest, BuildsTheSetAsTypedAndTheLoaderReadsItBack) {
  fillFilesPage();
  wizard_.goNext();
  controls_.setNameEdit->clear();
  QTest::keyClicks(controls_.setNameEdit, "Cats & Dogs ");
  QTest::sendKeyEvent(QTest::Click, controls_.setNameEdit, Qt::Key_Eacute, QString(QChar(0xE9)), Qt::NoModifier);
  controls_.message1Edit->clear();
  QTest::keyClicks(controls_.message1Edit, "You threw");
  controls_.commentEdits[2]->clear();
  wizard_.goNext();
  QTest::mouseClick(controls_.cursorPanels[2], Qt::LeftButton);
  QTest::mouseClick(controls_.cursorPanels[5], Qt::LeftButton);

  struct Seen {
    int page;
    bool anyButton;
    std::int32_t progress;
  };
  std::vector<Seen> writes;
  wizard_.services.write = [this, &writes](std::FILE* file, ByteView bytes) {
    const bool anyButton =
        controls_.cancelButton->isEnabled() || controls_.nextButton->isEnabled() || controls_.backButton->isEnabled();
    writes.push_back({page(), anyButton, controls_.progressGauge->progress()});
    return WriteBytes(file, bytes);
  };
  QTest::mouseClick(controls_.nextButton, Qt::LeftButton);

  expectOneBox("Done.", "Image Set Completed...");
  EXPECT_FALSE(wizard_.isVisible());
  ASSERT_GE(writes.size(), 2U);
  EXPECT_EQ(writes[0].page, 3);
  EXPECT_FALSE(writes[0].anyButton);
  EXPECT_EQ(writes[0].progress, 5);
  EXPECT_EQ(writes[1].progress, 10);
  EXPECT_EQ(controls_.progressGauge->maxValue(), bitmapBytes() + 10);
  EXPECT_EQ(controls_.progressGauge->progress(), controls_.progressGauge->maxValue());
  EXPECT_EQ(controls_.progressGauge->grab().toImage().pixel(10, 12), qRgb(0x80, 0x00, 0x80));

  const setbytes::Bytes file = BytesOf(ReadAll(output_));
  ASSERT_EQ(qint64(file.size()), 2558 + bitmapBytes());
  EXPECT_EQ(std::string(file.begin(), file.begin() + 18), "SPLATTO2 Image Set");
  EXPECT_EQ(setbytes::TextAt(file, setbytes::kTextOffsets[0]), "Cats & Dogs \xE9");
  EXPECT_EQ(setbytes::TextAt(file, setbytes::kTextOffsets[1]), "You threw");
  EXPECT_EQ(setbytes::TextAt(file, setbytes::kTextOffsets[2]), "pies at Tycoon.  Did you enjoy it?  Your Score Is:");
  EXPECT_EQ(setbytes::TextAt(file, setbytes::kTextOffsets[3]), "Hey, you're not very good at this are you...");
  EXPECT_EQ(setbytes::TextAt(file, setbytes::kTextOffsets[5]), "");
  EXPECT_EQ(file[setbytes::kCursorOffset], 6);
  const setbytes::Bytes bitmaps = BytesOf(ReadAll(bitmap1_) + ReadAll(bitmap2_));
  EXPECT_TRUE(std::equal(bitmaps.begin(), bitmaps.end(), file.begin() + 2558));

  LoadedGame game;
  SetLoaderState state;
  LoadImageSet(PathOf(output_), game, dialogs_, state);
  EXPECT_EQ(dialogs_.boxes.size(), 1U);
  EXPECT_EQ(game.gameTexts.setName, "Cats & Dogs \xE9");
  EXPECT_EQ(game.cursor, 6);
  EXPECT_EQ(game.popUp.size(), QSize(559, 107));
  EXPECT_EQ(game.pie.pixel(0, 0), qRgb(10, 10, 200));
}

// The free space must be both sizes + 3574 bytes: exactly that builds, one byte less ends
// with the disk-space box, no file, the normal cursor and the wizard closed.
TEST_F(SetWizardTest, FreeSpaceOfBothSizesPlus3574IsEnough) {
  for (const qint64 extra : {-1, 0}) {
    SCOPED_TRACE(extra);
    dialogs_.boxes.clear();
    wizard_.show();
    goToCursorPage();
    wizard_.services.freeSpace = [this, extra](const std::filesystem::path&) { return bitmapBytes() + 3574 + extra; };
    wizard_.goNext();
    if (extra < 0) {
      expectOneBox("Error", "Error, not enough disk space available...");
    } else {
      expectOneBox("Done.", "Image Set Completed...");
    }
    EXPECT_EQ(QFileInfo::exists(output_), extra == 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(wizard_.isVisible());
  }
}

// A write that stores fewer bytes than asked ends with an error, not "Done.". The set that was
// there before keeps every byte, and the box says nothing was saved; an old set with a second
// hard link is rebuilt in place, and there the box says it was lost.
TEST_F(SetWizardTest, AShortWriteIsReportedWithWhatBecameOfTheOldSet) {
  struct Case {
    bool hardLinked;
    const char* text;
    QStringList files;
  };
  const Case cases[] = {
      {false,
       "Error, the image set file could not be written completely. Nothing was saved...",
       {"cats.set", "pict1.bmp", "pict2.bmp"}},
      {true,
       "Error, the image set file could not be written completely. The old image set of this name was overwritten and "
       "is lost...",
       {"cats.set", "link.set", "pict1.bmp", "pict2.bmp"}},
  };
  const QByteArray old = BmpOf({5, 5}, qRgb(1, 2, 3));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hardLinked);
    dialogs_.boxes.clear();
    QFile::remove(output_);
    place("cats.set", old);
    if (c.hardLinked) std::filesystem::create_hard_link(PathOf(output_), PathOf(folder_.filePath("link.set")));
    wizard_.show();
    goToCursorPage();
    int writes = 0;
    wizard_.services.write = [&writes](std::FILE* file, ByteView bytes) {
      return WriteBytes(file, ++writes == 3 ? bytes.first(bytes.size() / 2) : bytes);
    };
    wizard_.goNext();
    expectOneBox("Error", c.text);
    EXPECT_EQ(ReadAll(output_) == old, !c.hardLinked);
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), c.files);
    EXPECT_FALSE(wizard_.isVisible());
  }
}

// A bitmap that vanished after page 0 ends the build with the open/create box; nothing is written.
TEST_F(SetWizardTest, ABitmapThatCannotBeOpenedEndsTheBuild) {
  goToCursorPage();
  QFile::remove(bitmap2_);
  wizard_.goNext();
  expectOneBox("Error", "Error, can't create/open output file...");
  EXPECT_FALSE(QFileInfo::exists(output_));
  EXPECT_FALSE(wizard_.isVisible());
}

// A strip picked as a PNG through "All Files" goes into the set as a bitmap of the same pixels,
// so the game loads it; the bitmap strip beside it stays byte for byte.
TEST_F(SetWizardTest, APngStripIsStoredAsABitmapTheGameLoads) {
  QImage face = SolidImage({559, 107}, qRgb(200, 10, 10));
  face.setPixel(448, 50, qRgb(1, 250, 3));
  ASSERT_TRUE(face.save(folder_.filePath("pict1.png"), "png"));
  bitmap1_ = folder_.filePath("pict1.png");
  goToCursorPage();
  wizard_.goNext();
  expectOneBox("Done.", "Image Set Completed...");

  const QByteArray file = ReadAll(output_);
  EXPECT_EQ(file.mid(2558, 2), "BM");
  EXPECT_TRUE(file.endsWith(ReadAll(bitmap2_)));
  LoadedGame game;
  SetLoaderState state;
  LoadImageSet(PathOf(output_), game, dialogs_, state);
  EXPECT_EQ(game.popUp.convertToFormat(QImage::Format_RGB32), face);
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files),
            QStringList({"cats.set", "pict1.bmp", "pict1.png", "pict2.bmp"}));
}

}  // namespace
