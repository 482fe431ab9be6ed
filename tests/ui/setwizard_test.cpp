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

#include "desktop/filenames.h"
#include "../core/setbytes.h"
#include "controls/bargauge.h"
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
  QImage mole;
  QImage pie;
  QWidget widget;

  GameTexts& texts() override { return gameTexts; }
  void SetGameCursor(std::uint8_t number) override { cursor = number; }
  void UpdateCaption() override {}
  QWidget* window() override { return &widget; }
  std::optional<QString> LoadStrip(Strip strip, const std::filesystem::path& fileName) override {
    (strip == Strip::Mole ? mole : pie) = QImageReader(DisplayName(fileName), "bmp").read();
    return std::nullopt;
  }
};

class SetWizardTest : public SetWizardFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(PrepareFiles(qRgb(200, 10, 10), qRgb(10, 10, 200), "cats.set"));
    const std::array<Qt::CursorShape, kCursorCount> shapes = {Qt::CrossCursor,  Qt::PointingHandCursor, Qt::IBeamCursor,
                                                              Qt::SizeAllCursor, Qt::UpArrowCursor,     Qt::ForbiddenCursor,
                                                              Qt::WhatsThisCursor};
    for (int n = 1; n <= kCursorCount; ++n) cursors.registerCursor(n, QCursor(shapes[std::size_t(n - 1)]));
    wizard.show();
  }

  void TearDown() override {
    // No way out of the wizard keeps the hourglass.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  }

  void FillFilesPage() {
    controls.popUpStripEdit->setText(bitmap1);
    controls.pieStripEdit->setText(bitmap2);
    controls.outputEdit->setText(output);
  }

  // From the first page to the cursor page, through the checks.
  void GoToCursorPage() {
    FillFilesPage();
    wizard.goNext();
    wizard.goNext();
    ASSERT_EQ(controls.pages->currentIndex(), 2);
  }

  int Page() const { return controls.pages->currentIndex(); }
  qint64 BitmapBytes() const { return QFileInfo(bitmap1).size() + QFileInfo(bitmap2).size(); }
  std::vector<QFrame::Shadow> Panels() const {
    std::vector<QFrame::Shadow> shadows;
    for (const QFrame* panel : controls.cursorPanels) shadows.push_back(panel->frameShadow());
    return shadows;
  }
  static std::vector<QFrame::Shadow> Lowered(int number) {
    std::vector<QFrame::Shadow> shadows(kCursorCount, QFrame::Raised);
    shadows[std::size_t(number - 1)] = QFrame::Sunken;
    return shadows;
  }
  void ExpectOneBox(const QString& title, const QString& text) {
    ASSERT_EQ(dialogs.boxes.size(), 1U);
    EXPECT_EQ(dialogs.boxes.front().title, title);
    EXPECT_EQ(dialogs.boxes.front().text, text);
  }
};

// The window: its caption and fixed client size, a title bar without boxes, always on top.
TEST_F(SetWizardTest, WindowIsAFixedDialogWithoutBoxesAlwaysOnTop) {
  EXPECT_EQ(wizard.windowTitle(), "Splatto - Create New Image Set Wizard");
  EXPECT_EQ(wizard.size(), QSize(452, 286));
  EXPECT_EQ(wizard.minimumSize(), wizard.maximumSize());
  const Qt::WindowFlags flags = wizard.windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
  for (const Qt::WindowType box : {Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
                                   Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint}) {
    EXPECT_FALSE(flags.testFlag(box)) << box;
  }
}

// Every text lies wholly inside the window and clear of the edits, buttons, panels and gauge
// of its page: nothing is cut off or runs into a control.
TEST_F(SetWizardTest, EveryTextFitsWhereItIsPlaced) {
  for (int page = 0; page < kPageCount; ++page) {
    QWidget* sheet = controls.pages->widget(page);
    for (const QLabel* label : sheet->findChildren<QLabel*>()) {
      SCOPED_TRACE(label->objectName().toStdString() + ": " + label->text().toStdString());
      const QSize need = label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width()))
                                           : label->sizeHint();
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
  GoToCursorPage();
  controls.message1Edit->setText("typed");
  controls.commentEdits[2]->clear();
  wizard.chooseCursor(4);
  EXPECT_EQ(Panels(), Lowered(4));
  wizard.cancel();
  ASSERT_FALSE(wizard.isVisible());

  wizard.show();
  EXPECT_EQ(Page(), 0);
  EXPECT_FALSE(controls.backButton->isEnabled());
  EXPECT_TRUE(controls.nextButton->isEnabled() && controls.cancelButton->isEnabled());
  for (const QLineEdit* edit :
       {controls.popUpStripEdit, controls.pieStripEdit, controls.outputEdit, controls.setNameEdit}) {
    EXPECT_EQ(edit->text(), "");
  }
  EXPECT_EQ(controls.message1Edit->text(), "Congratulations, in 30 seconds you managed to throw");
  EXPECT_EQ(controls.message2Edit->text(), "pies at Tycoon.  Did you enjoy it?  Your Score Is:");
  EXPECT_EQ(controls.commentEdits[0]->text(), "Hey, you're not very good at this are you...");
  EXPECT_EQ(controls.commentEdits[2]->text(), "COOL! but a really bad score still!");
  EXPECT_EQ(controls.commentEdits[7]->text(),
            "A VERY good score, but there isn't a high score table, oh what a shame...");
  EXPECT_EQ(controls.progressGauge->progress(), 0);
  EXPECT_EQ(wizard.selectedCursor(), 1);
  EXPECT_EQ(Panels(), Lowered(1));
}

// Next on page 0 runs its checks in order; the first that fails shows its box and page 0 stays.
TEST_F(SetWizardTest, FilesPageChecksShowTheirBoxAndKeepThePage) {
  const QString missing = folder.filePath("none.bmp");
  const QString longName = QString(240, u'x');
  struct Case {
    QString popUpStrip, pieStrip, output, title, text;
  };
  const QString notFound = "Error, File Not Found...";
  const Case cases[] = {
      {"", bitmap2, output, notFound, "Error, file  does not exist..."},
      {missing, bitmap2, output, notFound, "Error, file " + missing + " does not exist..."},
      {longName, bitmap2, output, notFound, ("Error, file " + longName + " does not exist...").left(255)},
      {bitmap1, folder.path(), output, notFound, "Error, file " + folder.path() + " does not exist..."},
      {bitmap1, bitmap2, "", "Error", "You have not selected an output file..."},
      {bitmap1, bitmap2, folder.path() + "\\", "Error", "You have not selected an output file..."},
      {bitmap1, bitmap2, folder.path() + "/", "Error", "You have not selected an output file..."},
      {bitmap1, bitmap2, bitmap2, "Error", "The output file cannot be one of the BMP files..."},
      {bitmap1, bitmap2, folder.path() + "/./pict1.bmp", "Error", "The output file cannot be one of the BMP files..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.left(80).toStdString());
    dialogs.boxes.clear();
    controls.popUpStripEdit->setText(c.popUpStrip);
    controls.pieStripEdit->setText(c.pieStrip);
    controls.outputEdit->setText(c.output);
    wizard.goNext();
    ExpectOneBox(c.title, c.text);
    EXPECT_EQ(Page(), 0);
    EXPECT_EQ(controls.popUpStripEdit->text(), c.popUpStrip);
    EXPECT_TRUE(wizard.isVisible());
  }
  EXPECT_EQ(ReadAll(bitmap2).size(), QFileInfo(bitmap2).size());
  EXPECT_FALSE(QFileInfo::exists(output));
}

// Back is enabled on pages 1 and 2 only, Next and Cancel on pages 0 to 2; Back returns with
// every entry kept.
TEST_F(SetWizardTest, PagesFlowWithTheButtonRuleAndBackKeepsEntries) {
  FillFilesPage();
  struct State {
    bool back, next, cancel;
  };
  const auto expect = [this](State s) {
    EXPECT_EQ(controls.backButton->isEnabled(), s.back);
    EXPECT_EQ(controls.nextButton->isEnabled(), s.next);
    EXPECT_EQ(controls.cancelButton->isEnabled(), s.cancel);
  };
  QTest::mouseClick(controls.nextButton, Qt::LeftButton);
  EXPECT_EQ(Page(), 1);
  expect({true, true, true});
  controls.setNameEdit->setText("Cats");
  controls.commentEdits[4]->clear();
  QTest::mouseClick(controls.backButton, Qt::LeftButton);
  EXPECT_EQ(Page(), 0);
  expect({false, true, true});
  EXPECT_EQ(controls.popUpStripEdit->text(), bitmap1);
  EXPECT_EQ(controls.outputEdit->text(), output);
  wizard.goNext();
  wizard.goNext();
  EXPECT_EQ(Page(), 2);
  expect({true, true, true});
  wizard.goBack();
  EXPECT_EQ(Page(), 1);
  EXPECT_EQ(controls.setNameEdit->text(), "Cats");
  EXPECT_EQ(controls.commentEdits[4]->text(), "");
  EXPECT_TRUE(dialogs.boxes.empty());
}

// Clicking a panel lowers it and raises the one chosen before; each panel shows its own cursor.
TEST_F(SetWizardTest, CursorPanelsShowTheirCursorAndOneIsLowered) {
  GoToCursorPage();
  EXPECT_EQ(Panels(), Lowered(1));
  QTest::mouseClick(controls.cursorPanels[3], Qt::LeftButton);
  EXPECT_EQ(Panels(), Lowered(4));
  EXPECT_EQ(wizard.selectedCursor(), 4);
  QTest::mouseClick(controls.cursorPanels[6], Qt::RightButton);
  EXPECT_EQ(Panels(), Lowered(4));
  // Lowered means the panel's top-left edge is drawn dark, raised means light.
  const QImage sunken = controls.cursorPanels[3]->grab().toImage();
  const QImage raised = controls.cursorPanels[0]->grab().toImage();
  EXPECT_LT(qGray(sunken.pixel(0, 0)), qGray(raised.pixel(0, 0)));
  for (int n = 1; n <= kCursorCount; ++n) {
    EXPECT_EQ(controls.cursorPanels[std::size_t(n - 1)]->cursor().shape(), cursors.cursor(n).shape()) << n;
  }
}

// The labels' access keys focus their edits, the "1" of page 1 belonging to the pies' sample.
TEST_F(SetWizardTest, AccessKeysFocusTheirEdits) {
  wizard.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&wizard));
  const auto focusAfter = [this](Qt::Key key) {
    QTest::keyClick(&wizard, key, Qt::AltModifier);
    return QApplication::focusWidget();
  };
  EXPECT_EQ(focusAfter(Qt::Key_O), controls.outputEdit);
  EXPECT_EQ(focusAfter(Qt::Key_2), controls.pieStripEdit);
  EXPECT_EQ(focusAfter(Qt::Key_1), controls.popUpStripEdit);
  FillFilesPage();
  wizard.goNext();
  EXPECT_EQ(focusAfter(Qt::Key_N), controls.setNameEdit);
  EXPECT_EQ(focusAfter(Qt::Key_E), controls.message1Edit);
  EXPECT_EQ(focusAfter(Qt::Key_1), controls.message2Edit);
}

// Tab walks each page's controls in their order, then Cancel, Back and Next (when enabled); on
// the cursor page the seven cursor panels follow Next.
TEST_F(SetWizardTest, TabWalksThePageThenCancelBackNext) {
  wizard.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&wizard));
  const auto walk = [](QWidget* start, std::size_t steps) {
    start->setFocus();
    std::vector<QWidget*> seen{QApplication::focusWidget()};
    for (std::size_t i = 1; i < steps; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      seen.push_back(QApplication::focusWidget());
    }
    return seen;
  };
  const std::vector<QWidget*> files = {controls.popUpStripEdit,   controls.pieStripEdit,   controls.outputEdit,
                                       controls.popUpStripBrowse, controls.pieStripBrowse, controls.outputBrowse,
                                       controls.cancelButton,     controls.nextButton,     controls.popUpStripEdit};
  EXPECT_EQ(walk(controls.popUpStripEdit, files.size()), files);
  FillFilesPage();
  wizard.goNext();
  std::vector<QWidget*> data = {controls.setNameEdit, controls.message1Edit, controls.message2Edit};
  data.insert(data.end(), controls.commentEdits.begin(), controls.commentEdits.end());
  data.insert(data.end(), {controls.cancelButton, controls.backButton, controls.nextButton, controls.setNameEdit});
  EXPECT_EQ(walk(controls.setNameEdit, data.size()), data);
  wizard.goNext();
  std::vector<QWidget*> cursor = {controls.cancelButton, controls.backButton, controls.nextButton};
  cursor.insert(cursor.end(), controls.cursorPanels.begin(), controls.cursorPanels.end());
  cursor.push_back(controls.cancelButton);
  EXPECT_EQ(walk(controls.cancelButton, cursor.size()), cursor);
}

// While the flag is clear, Escape and close requests are refused; Cancel closes.
TEST_F(SetWizardTest, OnlyCancelOrTheBuildCloseTheWizard) {
  wizard.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&wizard));
  QTest::keyClick(&wizard, Qt::Key_Escape);
  EXPECT_TRUE(wizard.isVisible());
  EXPECT_FALSE(wizard.close());
  EXPECT_TRUE(wizard.isVisible());
  EXPECT_FALSE(wizard.mayClose());
  QTest::mouseClick(controls.cancelButton, Qt::LeftButton);
  EXPECT_FALSE(wizard.isVisible());
  EXPECT_TRUE(dialogs.boxes.empty());
}

// The Browse buttons ask with their titles, filters and options and put the choice into the
// edit; a cancelled question, or a name longer than the edit holds, keeps what was there.
TEST_F(SetWizardTest, BrowseAsksForTheFileAndTakesTheChoice) {
  dialogs.fileAnswers = {bitmap1, bitmap2, output, std::nullopt, QString("/") + QString(300, u'y')};
  wizard.browsePopUpStrip();
  wizard.browsePieStrip();
  wizard.browseOutput();
  wizard.browsePopUpStrip();
  wizard.browseOutput();
  EXPECT_EQ(controls.popUpStripEdit->text(), bitmap1);
  EXPECT_EQ(controls.pieStripEdit->text(), bitmap2);
  EXPECT_EQ(controls.outputEdit->text(), output);
  ExpectOneBox("Error", "Error, the name of this file is longer than 255 characters...");

  ASSERT_EQ(dialogs.questions.size(), 5U);
  const FileQuestion& open1 = dialogs.questions[0];
  EXPECT_EQ(open1.title, "Please select BMP File 1 (PICT1.BMP)");
  EXPECT_EQ(dialogs.questions[1].title, "Please select BMP File 2 (PICT2.BMP)");
  EXPECT_EQ(open1.filter, "Windows Bitmap (*.BMP);;All Files (*.*)");
  EXPECT_EQ(open1.defaultSuffix, "BMP");
  EXPECT_TRUE(!open1.save && open1.fileMustExist);
  const FileQuestion& save = dialogs.questions[2];
  EXPECT_EQ(save.title, "Enter the name for the new .SET file to be created:");
  EXPECT_EQ(save.filter, "Splatto Image Set Files (*.SET);;All Files (*.*)");
  EXPECT_EQ(save.defaultSuffix, "SET");
  EXPECT_TRUE(save.save && save.confirmOverwrite);
}

// Next on the cursor page shows the progress page with all buttons disabled and builds: the
// file holds the texts as typed, the last panel's cursor and both bitmaps, the gauge went
// 5 and 10 around the record and ends full, and the game's loader reads the set back.
TEST_F(SetWizardTest, BuildsTheSetAsTypedAndTheLoaderReadsItBack) {
  FillFilesPage();
  wizard.goNext();
  controls.setNameEdit->clear();
  QTest::keyClicks(controls.setNameEdit, "Cats & Dogs ");
  QTest::sendKeyEvent(QTest::Click, controls.setNameEdit, Qt::Key_Eacute, QString(QChar(0xE9)), Qt::NoModifier);
  controls.message1Edit->clear();
  QTest::keyClicks(controls.message1Edit, "You threw");
  controls.commentEdits[2]->clear();
  wizard.goNext();
  QTest::mouseClick(controls.cursorPanels[2], Qt::LeftButton);
  QTest::mouseClick(controls.cursorPanels[5], Qt::LeftButton);

  struct Seen {
    int page;
    bool anyButton;
    std::int32_t progress;
  };
  std::vector<Seen> writes;
  wizard.services.write = [this, &writes](std::FILE* file, ByteView bytes) {
    const bool anyButton =
        controls.cancelButton->isEnabled() || controls.nextButton->isEnabled() || controls.backButton->isEnabled();
    writes.push_back({Page(), anyButton, controls.progressGauge->progress()});
    return WriteBytes(file, bytes);
  };
  QTest::mouseClick(controls.nextButton, Qt::LeftButton);

  ExpectOneBox("Done.", "Image Set Completed...");
  EXPECT_FALSE(wizard.isVisible());
  ASSERT_GE(writes.size(), 2U);
  EXPECT_EQ(writes[0].page, 3);
  EXPECT_FALSE(writes[0].anyButton);
  EXPECT_EQ(writes[0].progress, 5);
  EXPECT_EQ(writes[1].progress, 10);
  EXPECT_EQ(controls.progressGauge->maxValue(), BitmapBytes() + 10);
  EXPECT_EQ(controls.progressGauge->progress(), controls.progressGauge->maxValue());
  EXPECT_EQ(controls.progressGauge->grab().toImage().pixel(10, 12), qRgb(0x80, 0x00, 0x80));

  const setbytes::Bytes file = BytesOf(ReadAll(output));
  ASSERT_EQ(qint64(file.size()), 2558 + BitmapBytes());
  EXPECT_EQ(std::string(file.begin(), file.begin() + 18), "SPLATTO2 Image Set");
  EXPECT_EQ(setbytes::TextAt(file, setbytes::kTextOffsets[0]), "Cats & Dogs \xE9");
  EXPECT_EQ(setbytes::TextAt(file, setbytes::kTextOffsets[1]), "You threw");
  EXPECT_EQ(setbytes::TextAt(file, setbytes::kTextOffsets[2]), "pies at Tycoon.  Did you enjoy it?  Your Score Is:");
  EXPECT_EQ(setbytes::TextAt(file, setbytes::kTextOffsets[3]), "Hey, you're not very good at this are you...");
  EXPECT_EQ(setbytes::TextAt(file, setbytes::kTextOffsets[5]), "");
  EXPECT_EQ(file[setbytes::kCursorOffset], 6);
  const setbytes::Bytes bitmaps = BytesOf(ReadAll(bitmap1) + ReadAll(bitmap2));
  EXPECT_TRUE(std::equal(bitmaps.begin(), bitmaps.end(), file.begin() + 2558));

  LoadedGame game;
  SetLoaderState state;
  LoadImageSet(PathOf(output), game, dialogs, state);
  EXPECT_EQ(dialogs.boxes.size(), 1U);
  EXPECT_EQ(game.gameTexts.SetName, "Cats & Dogs \xE9");
  EXPECT_EQ(game.cursor, 6);
  EXPECT_EQ(game.mole.size(), QSize(559, 107));
  EXPECT_EQ(game.pie.pixel(0, 0), qRgb(10, 10, 200));
}

// The free space must be both sizes + 3574 bytes: exactly that builds, one byte less ends
// with the disk-space box, no file, the normal cursor and the wizard closed.
TEST_F(SetWizardTest, FreeSpaceOfBothSizesPlus3574IsEnough) {
  for (const qint64 extra : {-1, 0}) {
    SCOPED_TRACE(extra);
    dialogs.boxes.clear();
    wizard.show();
    GoToCursorPage();
    wizard.services.freeSpace = [this, extra](const std::filesystem::path&) { return BitmapBytes() + 3574 + extra; };
    wizard.goNext();
    if (extra < 0) {
      ExpectOneBox("Error", "Error, not enough disk space available...");
    } else {
      ExpectOneBox("Done.", "Image Set Completed...");
    }
    EXPECT_EQ(QFileInfo::exists(output), extra == 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(wizard.isVisible());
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
      {false, "Error, the image set file could not be written completely. Nothing was saved...",
       {"cats.set", "pict1.bmp", "pict2.bmp"}},
      {true,
       "Error, the image set file could not be written completely. The old image set of this name was overwritten and "
       "is lost...",
       {"cats.set", "link.set", "pict1.bmp", "pict2.bmp"}},
  };
  const QByteArray old = BmpOf({5, 5}, qRgb(1, 2, 3));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hardLinked);
    dialogs.boxes.clear();
    QFile::remove(output);
    Place("cats.set", old);
    if (c.hardLinked) std::filesystem::create_hard_link(PathOf(output), PathOf(folder.filePath("link.set")));
    wizard.show();
    GoToCursorPage();
    int writes = 0;
    wizard.services.write = [&writes](std::FILE* file, ByteView bytes) {
      return WriteBytes(file, ++writes == 3 ? bytes.first(bytes.size() / 2) : bytes);
    };
    wizard.goNext();
    ExpectOneBox("Error", c.text);
    EXPECT_EQ(ReadAll(output) == old, !c.hardLinked);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), c.files);
    EXPECT_FALSE(wizard.isVisible());
  }
}

// A bitmap that vanished after page 0 ends the build with the open/create box; nothing is written.
TEST_F(SetWizardTest, ABitmapThatCannotBeOpenedEndsTheBuild) {
  GoToCursorPage();
  QFile::remove(bitmap2);
  wizard.goNext();
  ExpectOneBox("Error", "Error, can't create/open output file...");
  EXPECT_FALSE(QFileInfo::exists(output));
  EXPECT_FALSE(wizard.isVisible());
}

// A strip picked as a PNG through "All Files" goes into the set as a bitmap of the same pixels,
// so the game loads it; the bitmap strip beside it stays byte for byte.
TEST_F(SetWizardTest, APngStripIsStoredAsABitmapTheGameLoads) {
  QImage face = SolidImage({559, 107}, qRgb(200, 10, 10));
  face.setPixel(448, 50, qRgb(1, 250, 3));
  ASSERT_TRUE(face.save(folder.filePath("pict1.png"), "png"));
  bitmap1 = folder.filePath("pict1.png");
  GoToCursorPage();
  wizard.goNext();
  ExpectOneBox("Done.", "Image Set Completed...");

  const QByteArray file = ReadAll(output);
  EXPECT_EQ(file.mid(2558, 2), "BM");
  EXPECT_TRUE(file.endsWith(ReadAll(bitmap2)));
  LoadedGame game;
  SetLoaderState state;
  LoadImageSet(PathOf(output), game, dialogs, state);
  EXPECT_EQ(game.mole.convertToFormat(QImage::Format_RGB32), face);
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList({"cats.set", "pict1.bmp", "pict1.png", "pict2.bmp"}));
}

}  // namespace
