// The game-over dialog and the wizard used without a mouse: Tab, Shift+Tab, Space, Enter,
// Escape and the labels' access keys, sent to whichever control has the focus.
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

#include "buildsettings.h"
#include "fakedialogs.h"
#include "gameover/endreport.h"
#include "gameover/gameoverdialog.h"
#include "imageset/format.h"
#include "imageset/setwizard.h"
#include "setwizardcontrols.h"
#include "setwizardfixture.h"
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

  // The seven cursor panels, which follow Next in the tab order, then `last`.
  std::vector<QWidget*> cursorPanelsThen(QWidget* last) const {
    std::vector<QWidget*> path(controls_.cursorPanels.begin(), controls_.cursorPanels.end());
    path.push_back(last);
    return path;
  }
};

// The whole wizard is gone through with the keyboard: access keys fill the edits, Tab walks
// each page's controls in their order and then Cancel, Back, Next; Space presses
// Next and Back; Escape never closes it; the set is written with what was typed.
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

  expectEscapeRefused();
  Press(Qt::Key_Tab);
  ASSERT_TRUE(FocusReaches(controls_.setNameEdit)) << "Tab from Next goes round to the page's first edit";
  typeInto(Qt::Key_N, controls_.setNameEdit, QStringLiteral("Keyboard Set"));
  typeInto(Qt::Key_E, controls_.message1Edit, QStringLiteral("You threw"));  // the access key selects the default text
  typeInto(Qt::Key_1, controls_.message2Edit, QStringLiteral("pies, score"));
  std::vector<QWidget*> rest(controls_.commentEdits.begin(), controls_.commentEdits.end());
  rest.insert(rest.end(), {controls_.cancelButton, controls_.backButton});
  tabThrough(rest);
  Press(Qt::Key_Space);
  ASSERT_EQ(page(), 0);
  EXPECT_EQ(controls_.outputEdit->text(), output_) << "going back keeps the entries";

  ASSERT_TRUE(FocusReaches(controls_.nextButton)) << "Back, disabled on the first page, hands the focus to Next";
  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_TRUE(FocusReaches(controls_.cancelButton)) << "Shift+Tab from Next passes the disabled Back";
  Press(Qt::Key_Tab);
  ASSERT_TRUE(FocusReaches(controls_.nextButton));
  Press(Qt::Key_Space);
  ASSERT_EQ(page(), 1);
  EXPECT_EQ(controls_.setNameEdit->text(), "Keyboard Set");
  Press(Qt::Key_Space);
  ASSERT_EQ(page(), 2);
  expectEscapeRefused();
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
  EXPECT_EQ(read.file.record.bitmap1Size, QFileInfo(bitmap1_).size());
  EXPECT_EQ(read.file.record.bitmap2Size, QFileInfo(bitmap2_).size());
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
                              {2, Qt::Key_Tab, cursorPanelsThen(controls_.cancelButton)}};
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

// On the cursor page Tab goes on from Next through the seven cursor panels; Space, Enter or
// Return on a panel chooses its cursor and lowers it alone, and the focused panel shows a mark.
TEST_F(WizardKeyboardTest, CursorPanelsAreReachedByTabAndChosenByTheirKeys) {
  ASSERT_TRUE(FocusReaches(controls_.popUpStripEdit));
  fillFilesPage();
  wizard_.goNext();
  wizard_.goNext();
  ASSERT_EQ(page(), 2);
  const QImage unfocused = controls_.cursorPanels[3]->grab().toImage();
  const std::vector<std::pair<Qt::Key, int>> cases{{Qt::Key_Space, 4}, {Qt::Key_Return, 7}, {Qt::Key_Enter, 2}};
  for (const auto& [key, number] : cases) {
    controls_.nextButton->setFocus();
    for (int n = 1; n <= number; ++n) Press(Qt::Key_Tab);
    ASSERT_TRUE(FocusReaches(controls_.cursorPanels[std::size_t(number - 1)])) << number;
    if (number == 4) {
      EXPECT_NE(controls_.cursorPanels[3]->grab().toImage(), unfocused) << "no focus mark";
    }
    Press(key);
    EXPECT_EQ(wizard_.selectedCursor(), number);
    for (int n = 1; n <= kCursorCount; ++n) {
      EXPECT_EQ(controls_.cursorPanels[std::size_t(n - 1)]->frameShadow(), n == number ? QFrame::Sunken : QFrame::Raised)
          << "panel " << n << " after choosing " << number;
    }
  }
  EXPECT_EQ(page(), 2);
}

}  // namespace
