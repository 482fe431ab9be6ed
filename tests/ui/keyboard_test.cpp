// The main window, the game-over dialog and the wizard used without a mouse: Tab, Shift+Tab,
// Space, Enter, Escape, the arrow keys and the labels' access keys, sent to whichever control has
// the focus.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <span>

#include "app/mainwindow.h"
#include "buildsettings.h"
#include "desktop/gamecursors.h"
#include "fakedialogs.h"
#include "game/holeview.h"
#include "gameover/endreport.h"
#include "gameover/gameoverdialog.h"
#include "imageset/format.h"
#include "imageset/setwizard.h"
#include "setwizardcontrols.h"
#include "setwizardfixture.h"
#include "startedwindow.h"
#include "testbitmaps.h"

namespace {

// A key as the keyboard sends it: to the control that has the focus.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr) << "no control has the focus";
  QTest::keyClick(focus, key, modifiers);
}

void Type(const QString& text) {
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr) << "no control has the focus";
  QTest::keyClicks(focus, text);
}

// Waits until `expected` holds the focus; false when it never does.
bool FocusReaches(const QWidget* expected) {
  return QTest::qWaitFor([expected] { return QApplication::focusWidget() == expected; }, 1000);
}

void ShowActive(QWidget& window) {
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// The main window started and active, as the player finds it.
struct ActiveMainWindow {
  ActiveMainWindow() {
    window.attach(gameOver, wizard);
    EXPECT_TRUE(ShowAndFinishStartUp(window));
    ShowActive(window);
  }
  HoleView* startHole() { return window.playfield().holeView(kStartHole); }

  FakeDialogs dialogs;
  MainWindow window{dialogs, {"splatto"}};
  GameOverDialog gameOver;
  QDialog wizard;
};

// The active window gives the start hole the focus, and Space, Return or Enter on it starts a
// round as a click does; a key held down does not start one by its repeats.
TEST(MainWindowKeyboard, KeysOnTheStartHoleStartARound) {
  for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
    ActiveMainWindow started;
    ASSERT_TRUE(FocusReaches(started.startHole())) << key;
    QTest::keyPress(started.startHole(), key, Qt::NoModifier);
    EXPECT_EQ(started.window.round().phase(), GamePhase::Countdown) << key;
    EXPECT_TRUE(started.window.roundTimer().isActive()) << key;
  }
  ActiveMainWindow held;
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
  QApplication::sendEvent(held.startHole(), &repeat);
  EXPECT_EQ(held.window.round().phase(), GamePhase::Idle);
}

// The start hole shows the picture as drawn while the focus is there from the window's
// activation, and a focus mark once Tab has brought it there; it is the window's one stop.
TEST(MainWindowKeyboard, TabMarksTheStartHole) {
  ActiveMainWindow started;
  HoleView* hole = started.startHole();
  ASSERT_TRUE(FocusReaches(hole));
  const QImage resting = hole->surface().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(hole->grab().toImage().convertToFormat(QImage::Format_RGB32), resting);
  Press(Qt::Key_Tab);
  ASSERT_TRUE(FocusReaches(hole)) << "the start hole is the window's one stop";
  EXPECT_NE(hole->grab().toImage().convertToFormat(QImage::Format_RGB32), resting) << "no focus mark";
  Press(Qt::Key_Space);
  EXPECT_EQ(started.window.round().phase(), GamePhase::Countdown);
}

class GameOverKeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameTexts texts;
    LoadDefaultTexts(texts);
    ClockRandomSource random(7);
    ShowEndReport(120, texts, dialog_, dialogs_, random);
    ShowActive(dialog_);
  }

  GameOverDialog dialog_;
  FakeDialogs dialogs_;
};

// Without a mouse the player reaches the code, copies it and closes the dialog: Tab from OK
// selects the whole code, Ctrl+C copies it, Tab goes on through the two links and round to
// OK, Shift+Tab returns to OK from the code and Space closes.
TEST_F(GameOverKeyboardTest, CodeIsCopiedAndTheDialogClosedWithKeysAlone) {
  const auto* okButton = dialog_.findChild<QPushButton*>(QStringLiteral("okButton"));
  const auto* codeEdit = dialog_.findChild<QLineEdit*>(QStringLiteral("codeEdit"));
  ASSERT_NE(okButton, nullptr);
  ASSERT_NE(codeEdit, nullptr);
  ASSERT_TRUE(FocusReaches(okButton));
  Press(Qt::Key_Tab);
  ASSERT_TRUE(FocusReaches(codeEdit));
  EXPECT_EQ(codeEdit->selectedText(), codeEdit->text());
  QGuiApplication::clipboard()->clear();
  Press(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), codeEdit->text());
  EXPECT_EQ(codeEdit->text().size(), 16);  // a score of 120: four letters per digit and four more

  for (const char* name : {"mailLink", "webLink"}) {
    Press(Qt::Key_Tab);
    EXPECT_TRUE(FocusReaches(dialog_.findChild<QLabel*>(QString::fromLatin1(name)))) << name;
  }
  Press(Qt::Key_Tab);
  EXPECT_TRUE(FocusReaches(okButton)) << "the tab order is OK, the code, the links and round again";
  Press(Qt::Key_Tab);
  ASSERT_TRUE(FocusReaches(codeEdit));
  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_TRUE(FocusReaches(okButton));
  Press(Qt::Key_Space);
  EXPECT_FALSE(dialog_.isVisible());
  EXPECT_EQ(dialog_.result(), QDialog::Accepted);
}

// Each link is opened with Enter, Return or Space once Tab has reached it, and shows a focus
// mark while it has the focus; the dialog stays open.
TEST_F(GameOverKeyboardTest, LinksAreReachedByTabAndOpenedByTheirKeys) {
  std::vector<std::pair<QString, bool>> opened;
  dialog_.openLink = [&](const QString& address, bool mail) { opened.emplace_back(address, mail); };
  auto* webLink = dialog_.findChild<QLabel*>(QStringLiteral("webLink"));
  ASSERT_NE(webLink, nullptr);
  const QImage unfocused = webLink->grab().toImage();
  const std::vector<std::pair<Qt::Key, std::pair<QString, bool>>> cases{
      {Qt::Key_Return, {QString::fromUtf8(settings::kAuthorMail), true}},
      {Qt::Key_Space, {QString::fromUtf8(settings::kAuthorMail), true}},
      {Qt::Key_Enter, {QString::fromUtf8(settings::kWebAddress), false}},
      {Qt::Key_Space, {QString::fromUtf8(settings::kWebAddress), false}}};
  for (const auto& [key, link] : cases) {
    dialog_.findChild<QPushButton*>(QStringLiteral("okButton"))->setFocus();
    const int tabs = link.second ? 2 : 3;  // past the code to the mail link, or on to the web link
    for (int i = 0; i < tabs; ++i) Press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget()->objectName(), link.second ? "mailLink" : "webLink");
    opened.clear();
    Press(key);
    EXPECT_EQ(opened, (std::vector<std::pair<QString, bool>>{link})) << key;
    EXPECT_TRUE(dialog_.isVisible());
  }
  EXPECT_NE(webLink->grab().toImage(), unfocused) << "no focus mark on the web link";
}

class WizardKeyboardTest : public SetWizardFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(prepareFiles(qRgb(0, 255, 0), qRgb(255, 0, 255), "keys.set"));
    ShowActive(wizard_);
  }

  // Tab pressed once per control of `order`, each time landing on that control.
  void tabThrough(const std::vector<QWidget*>& order) {
    for (const QWidget* next : order) {
      Press(Qt::Key_Tab);
      ASSERT_TRUE(FocusReaches(next)) << next->objectName().toStdString();
    }
  }

  // The access key of a label puts the focus into its edit, which then holds what is typed.
  void typeInto(Qt::Key accessKey, const QLineEdit* edit, const QString& text) {
    Press(accessKey, Qt::AltModifier);
    ASSERT_TRUE(FocusReaches(edit)) << edit->objectName().toStdString();
    Type(text);
  }

  // Escape, as every close request, is refused while the wizard runs.
  void expectEscapeRefused() {
    const int page = controls_.pages->currentIndex();
    Press(Qt::Key_Escape);
    EXPECT_TRUE(wizard_.isVisible());
    EXPECT_EQ(controls_.pages->currentIndex(), page);
  }

  // The files page filled in with the access keys and the typed names.
  void fillFilesPage() {
    typeInto(Qt::Key_1, controls_.popUpStripEdit, bitmap1_);
    typeInto(Qt::Key_2, controls_.pieStripEdit, bitmap2_);
    typeInto(Qt::Key_O, controls_.outputEdit, output_);
  }

  int page() const { return controls_.pages->currentIndex(); }

  QFrame* panel(int number) const { return controls_.cursorPanels[std::size_t(number - 1)]; }
};

// The whole wizard is gone through with the keyboard: access keys fill the edits, Tab walks
// each page's controls in their order and then Cancel, Back, Next; Space presses Next and Back,
// and so does Enter in a field; a page shown puts the focus on its first field; the arrow keys
// choose the cursor; Escape never closes it; the set is written with what was typed.
TEST_F(WizardKeyboardTest, SetIsBuiltWithKeysAlone) {
  ASSERT_TRUE(FocusReaches(controls_.popUpStripEdit));
  expectEscapeRefused();
  fillFilesPage();
  // Back is disabled on the first page, so Tab skips it.
  tabThrough({controls_.popUpStripBrowse, controls_.pieStripBrowse, controls_.outputBrowse, controls_.cancelButton,
              controls_.nextButton});
  Press(Qt::Key_Space);
  ASSERT_EQ(page(), 1);
  ASSERT_TRUE(dialogs_.boxes.empty());
  ASSERT_TRUE(FocusReaches(controls_.setNameEdit)) << "the page shown puts the focus on its first field";

  expectEscapeRefused();
  typeInto(Qt::Key_N, controls_.setNameEdit, QStringLiteral("Keyboard Set"));
  typeInto(Qt::Key_E, controls_.message1Edit, QStringLiteral("You threw"));  // the access key selects the default text
  typeInto(Qt::Key_1, controls_.message2Edit, QStringLiteral("pies, score"));
  std::vector<QWidget*> rest(controls_.commentEdits.begin(), controls_.commentEdits.end());
  rest.insert(rest.end(), {controls_.cancelButton, controls_.backButton});
  tabThrough(rest);
  Press(Qt::Key_Space);
  ASSERT_EQ(page(), 0);
  EXPECT_EQ(controls_.outputEdit->text(), output_) << "going back keeps the entries";
  ASSERT_TRUE(FocusReaches(controls_.popUpStripEdit)) << "going back puts the focus on the page's first field";

  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_TRUE(FocusReaches(controls_.nextButton)) << "Shift+Tab from the first field goes round to Next";
  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_TRUE(FocusReaches(controls_.cancelButton)) << "Shift+Tab from Next passes the disabled Back";
  Press(Qt::Key_Tab);
  ASSERT_TRUE(FocusReaches(controls_.nextButton));
  Press(Qt::Key_Space);
  ASSERT_EQ(page(), 1);
  EXPECT_EQ(controls_.setNameEdit->text(), "Keyboard Set");
  Press(Qt::Key_Return);
  ASSERT_EQ(page(), 2) << "Enter in a field presses Next";
  ASSERT_TRUE(FocusReaches(panel(1))) << "the cursor page puts the focus on the chosen panel";
  expectEscapeRefused();
  Press(Qt::Key_Right);
  Press(Qt::Key_Right);
  ASSERT_TRUE(FocusReaches(panel(3)));
  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_TRUE(FocusReaches(controls_.nextButton));
  Press(Qt::Key_Space);

  ASSERT_EQ(dialogs_.boxes.size(), 1U);
  EXPECT_EQ(dialogs_.boxes.front().title, "Done.");
  EXPECT_FALSE(wizard_.isVisible());
  QFile written(output_);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  const QByteArray bytes = written.readAll();
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
  const SetReadResult read = ReadImageSet(std::span(data, std::size_t(bytes.size())), bytes.size());
  ASSERT_EQ(read.status, SetFileStatus::Ok);
  EXPECT_EQ(read.file.record.setName, "Keyboard Set");
  EXPECT_EQ(read.file.record.endMessage1, "You threw");
  EXPECT_EQ(read.file.record.endMessage2, "pies, score");
  EXPECT_EQ(read.file.record.cursorNumber, 3);
  EXPECT_EQ(read.file.record.bitmap1Size, QFileInfo(bitmap1_).size());
  EXPECT_EQ(read.file.record.bitmap2Size, QFileInfo(bitmap2_).size());
}

// Enter in a field of the first page presses Next, which checks the page: with a bitmap
// missing the box comes and the page stays; once the names are right the next page comes.
TEST_F(WizardKeyboardTest, EnterInAFieldPressesNext) {
  ASSERT_TRUE(FocusReaches(controls_.popUpStripEdit));
  typeInto(Qt::Key_1, controls_.popUpStripEdit, bitmap1_);
  Press(Qt::Key_Enter);
  EXPECT_EQ(page(), 0);
  ASSERT_EQ(dialogs_.boxes.size(), 1U);
  EXPECT_EQ(dialogs_.boxes.front().title, "Error, File Not Found...");
  typeInto(Qt::Key_2, controls_.pieStripEdit, bitmap2_);
  typeInto(Qt::Key_O, controls_.outputEdit, output_);
  Press(Qt::Key_Return);
  EXPECT_EQ(page(), 1);
  EXPECT_EQ(dialogs_.boxes.size(), 1U);
}

// On each of the three pages with buttons, Cancel is reached from Next with Tab or Shift+Tab
// (passing Back where it is enabled), and Space closes the wizard without a box or a file.
TEST_F(WizardKeyboardTest, CancelIsReachedByTabAndPressedBySpaceOnEveryPage) {
  struct Way {
    int page;
    Qt::Key key;
    std::vector<QWidget*> path;
  };
  const std::vector<Way> ways{{0, Qt::Key_Backtab, {controls_.cancelButton}},
                              {1, Qt::Key_Backtab, {controls_.backButton, controls_.cancelButton}},
                              {2, Qt::Key_Tab, {controls_.cursorPanels[0], controls_.cancelButton}}};
  for (const Way& way : ways) {
    ShowActive(wizard_);
    ASSERT_TRUE(FocusReaches(controls_.popUpStripEdit));
    fillFilesPage();
    for (int i = 0; i < way.page; ++i) wizard_.goNext();
    ASSERT_EQ(page(), way.page);
    controls_.nextButton->setFocus();
    for (const QWidget* next : way.path) {
      Press(way.key, way.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
      ASSERT_TRUE(FocusReaches(next)) << "page " << way.page << ": " << next->objectName().toStdString();
    }
    Press(Qt::Key_Space);
    EXPECT_FALSE(wizard_.isVisible()) << "page " << way.page;
  }
  EXPECT_TRUE(dialogs_.boxes.empty());
  EXPECT_FALSE(QFile::exists(output_));
}

// On the cursor page the seven panels are one stop after Next, the chosen one. The arrow keys
// choose the panel beside it and take the focus there, Left and Up back, Right and Down on,
// stopping at the ends; Space, Enter and Return keep the choice. The chosen one alone is lowered.
TEST_F(WizardKeyboardTest, CursorPanelsAreOneStopAndTheArrowKeysChoose) {
  ASSERT_TRUE(FocusReaches(controls_.popUpStripEdit));
  fillFilesPage();
  wizard_.goNext();
  wizard_.goNext();
  ASSERT_EQ(page(), 2);
  controls_.nextButton->setFocus();
  Press(Qt::Key_Tab);
  ASSERT_TRUE(FocusReaches(panel(1)));
  const std::vector<std::pair<Qt::Key, int>> cases{{Qt::Key_Right, 2},  {Qt::Key_Down, 3}, {Qt::Key_Space, 3},
                                                   {Qt::Key_Left, 2},   {Qt::Key_Up, 1},   {Qt::Key_Up, 1},
                                                   {Qt::Key_Return, 1}, {Qt::Key_End, 1}};
  for (const auto& [key, chosen] : cases) {
    Press(key);
    EXPECT_EQ(wizard_.selectedCursor(), chosen) << key;
    EXPECT_TRUE(FocusReaches(panel(chosen))) << key;
    for (int n = 1; n <= kCursorCount; ++n) {
      EXPECT_EQ(panel(n)->frameShadow(), n == chosen ? QFrame::Sunken : QFrame::Raised) << "panel " << n;
    }
  }
  for (int n = 1; n < kCursorCount; ++n) Press(Qt::Key_Right);
  EXPECT_EQ(wizard_.selectedCursor(), kCursorCount);
  Press(Qt::Key_Down);
  EXPECT_EQ(wizard_.selectedCursor(), kCursorCount) << "the last panel stays chosen";
  Press(Qt::Key_Tab);
  EXPECT_TRUE(FocusReaches(controls_.cancelButton)) << "Tab leaves the panels after one stop";
  EXPECT_EQ(page(), 2);
}

// The panel with the keyboard focus shows the cursor the mouse sees over it, as a picture in
// its middle, and the focus mark; without the focus it shows neither.
TEST_F(WizardKeyboardTest, FocusedPanelShowsItsCursor) {
  for (int n = 1; n <= kCursorCount; ++n) cursors_.registerCursor(n, LoadGameCursor(n, 1.0).value());
  wizard_.startAfresh();  // the panels take the cursors now registered
  ASSERT_TRUE(FocusReaches(controls_.popUpStripEdit));
  fillFilesPage();
  wizard_.goNext();
  wizard_.goNext();
  wizard_.chooseCursor(4);
  QFrame* chosen = panel(4);
  const QImage picture = CursorPicture(chosen->cursor().bitmap(), chosen->cursor().mask());
  const QPoint corner = chosen->rect().center() - QPoint(picture.width() / 2, picture.height() / 2) + QPoint(1, 1);
  // How many of the picture's opaque pixels the panel shows, of how many.
  const auto cursorPixels = [&](const QImage& shown) {
    std::pair<int, int> count{0, 0};
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        if (qAlpha(picture.pixel(x, y)) == 0) continue;
        ++count.second;
        count.first += shown.pixel(corner + QPoint(x, y)) == picture.pixel(x, y) ? 1 : 0;
      }
    }
    return count;
  };
  controls_.nextButton->setFocus();
  const QImage unfocused = chosen->grab().toImage();
  Press(Qt::Key_Tab);
  ASSERT_TRUE(FocusReaches(chosen));
  const QImage focused = chosen->grab().toImage();
  const auto [shown, opaque] = cursorPixels(focused);
  EXPECT_GT(opaque, 50);
  EXPECT_EQ(shown, opaque) << "the cursor's picture in the middle of the focused panel";
  EXPECT_LT(cursorPixels(unfocused).first, opaque / 4) << "the picture without the focus";
  EXPECT_NE(focused.copy(0, 0, focused.width(), 4), unfocused.copy(0, 0, unfocused.width(), 4)) << "no focus mark";
}

}  // namespace
