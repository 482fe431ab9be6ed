// The game-over dialog and the wizard used without a mouse: Tab, Shift+Tab, Space, Enter,
// Escape and the labels' access keys, sent to whichever control has the focus.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <span>

#include "fakedialogs.h"
#include "common/cursorregistry.h"
#include "game/endreport.h"
#include "gameover/gameoverdialog.h"
#include "imageset/format.h"
#include "imageset/setwizard.h"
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
    ShowEndReport(120, texts, form, dialogs, random);
    ShowActive(form);
  }

  GameOverDialog form;
  FakeDialogs dialogs;
};

// Without a mouse the player reaches the code, copies it and closes the dialog: Tab from OK
// selects the whole code, Ctrl+C copies it, Shift+Tab returns to OK and Space closes.
TEST_F(GameOverKeyboardTest, CodeIsCopiedAndTheDialogClosedWithKeysAlone) {
  ASSERT_TRUE(FocusReaches(form.BitBtn1));
  Press(Qt::Key_Tab);
  ASSERT_TRUE(FocusReaches(form.CODE));
  EXPECT_EQ(form.CODE->selectedText(), form.CODE->text());
  QGuiApplication::clipboard()->clear();
  Press(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), form.CODE->text());
  EXPECT_EQ(form.CODE->text().size(), 16);  // a score of 120: four letters per digit and four more

  Press(Qt::Key_Tab);
  EXPECT_TRUE(FocusReaches(form.BitBtn1)) << "the tab order is OK, CODE and round again";
  Press(Qt::Key_Tab);
  ASSERT_TRUE(FocusReaches(form.CODE));
  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_TRUE(FocusReaches(form.BitBtn1));
  Press(Qt::Key_Space);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.result(), QDialog::Accepted);
}

class WizardKeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    bitmap1 = Place("pict1.bmp", BmpOf({559, 107}, qRgb(0, 255, 0)));
    bitmap2 = Place("pict2.bmp", BmpOf({1007, 106}, qRgb(255, 0, 255)));
    output = folder.filePath("keys.set");
    ShowActive(wizard);
  }

  QString Place(const QString& name, const QByteArray& bytes) {
    QFile file(folder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    return file.fileName();
  }

  // Tab pressed once per control of `order`, each time landing on that control.
  void TabThrough(const std::vector<QWidget*>& order) {
    for (const QWidget* next : order) {
      Press(Qt::Key_Tab);
      ASSERT_TRUE(FocusReaches(next)) << next->objectName().toStdString();
    }
  }

  // The access key of a label puts the focus into its edit, which then holds what is typed.
  void TypeInto(Qt::Key accessKey, const QLineEdit* edit, const QString& text) {
    Press(accessKey, Qt::AltModifier);
    ASSERT_TRUE(FocusReaches(edit)) << edit->objectName().toStdString();
    Type(text);
  }

  // Escape, as every close request, is refused while the wizard runs.
  void ExpectEscapeRefused() {
    const int page = wizard.Notebook1->currentIndex();
    Press(Qt::Key_Escape);
    EXPECT_TRUE(wizard.isVisible());
    EXPECT_EQ(wizard.Notebook1->currentIndex(), page);
  }

  // The files page filled in with the access keys and the typed names.
  void FillFilesPage() {
    TypeInto(Qt::Key_1, wizard.BMP1, bitmap1);
    TypeInto(Qt::Key_2, wizard.BMP2, bitmap2);
    TypeInto(Qt::Key_O, wizard.Output, output);
  }

  int Page() const { return wizard.Notebook1->currentIndex(); }

  QTemporaryDir folder;
  QString bitmap1;
  QString bitmap2;
  QString output;
  FakeDialogs dialogs;
  CursorRegistry cursors;
  SetWizard wizard{dialogs, cursors};
};

// The whole wizard is gone through with the keyboard: access keys fill the edits, Tab walks
// each page's controls as its table orders them and then Cancel, Back, Next; Space presses
// Next and Back; Escape never closes it; the set is written with what was typed.
TEST_F(WizardKeyboardTest, SetIsBuiltWithKeysAlone) {
  ASSERT_TRUE(FocusReaches(wizard.BMP1));
  ExpectEscapeRefused();
  FillFilesPage();
  // Back is disabled on the first page, so Tab skips it.
  TabThrough({wizard.Browse1, wizard.Browse2, wizard.Browse4, wizard.Button1, wizard.Button2});
  Press(Qt::Key_Space);
  ASSERT_EQ(Page(), 1);
  ASSERT_TRUE(dialogs.boxes.empty());

  ExpectEscapeRefused();
  Press(Qt::Key_Tab);
  ASSERT_TRUE(FocusReaches(wizard.Name)) << "Tab from Next goes round to the page's first edit";
  TypeInto(Qt::Key_N, wizard.Name, QStringLiteral("Keyboard Set"));
  TypeInto(Qt::Key_E, wizard.M1, QStringLiteral("You threw"));  // the access key selects the default text
  TypeInto(Qt::Key_1, wizard.M2, QStringLiteral("pies, score"));
  std::vector<QWidget*> rest(wizard.C.begin(), wizard.C.end());
  rest.insert(rest.end(), {wizard.Button1, wizard.Button3});
  TabThrough(rest);
  Press(Qt::Key_Space);
  ASSERT_EQ(Page(), 0);
  EXPECT_EQ(wizard.Output->text(), output) << "going back keeps the entries";

  ASSERT_TRUE(FocusReaches(wizard.Button2)) << "Back, disabled on the first page, hands the focus to Next";
  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_TRUE(FocusReaches(wizard.Button1)) << "Shift+Tab from Next passes the disabled Back";
  Press(Qt::Key_Tab);
  ASSERT_TRUE(FocusReaches(wizard.Button2));
  Press(Qt::Key_Space);
  ASSERT_EQ(Page(), 1);
  EXPECT_EQ(wizard.Name->text(), "Keyboard Set");
  Press(Qt::Key_Space);
  ASSERT_EQ(Page(), 2);
  ExpectEscapeRefused();
  Press(Qt::Key_Space);

  ASSERT_EQ(dialogs.boxes.size(), 1U);
  EXPECT_EQ(dialogs.boxes.front().title, "Done.");
  EXPECT_FALSE(wizard.isVisible());
  QFile written(output);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  const QByteArray bytes = written.readAll();
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
  const SetReadResult read = ReadImageSet(std::span(data, std::size_t(bytes.size())), bytes.size());
  ASSERT_EQ(read.status, SetFileStatus::Ok);
  EXPECT_EQ(read.file.record.SetName, "Keyboard Set");
  EXPECT_EQ(read.file.record.EndMessage1, "You threw");
  EXPECT_EQ(read.file.record.EndMessage2, "pies, score");
  EXPECT_EQ(read.file.record.Bitmap1Size, QFileInfo(bitmap1).size());
  EXPECT_EQ(read.file.record.Bitmap2Size, QFileInfo(bitmap2).size());
}

// On each of the three pages with buttons, Cancel is reached from Next with Tab or Shift+Tab
// (passing Back where it is enabled), and Space closes the wizard without a box or a file.
TEST_F(WizardKeyboardTest, CancelIsReachedByTabAndPressedBySpaceOnEveryPage) {
  struct Way {
    int page;
    Qt::Key key;
    std::vector<QWidget*> path;
  };
  const std::vector<Way> ways{{0, Qt::Key_Backtab, {wizard.Button1}},
                              {1, Qt::Key_Backtab, {wizard.Button3, wizard.Button1}},
                              {2, Qt::Key_Tab, {wizard.Button1}}};  // the cursor page has no controls to tab to
  for (const Way& way : ways) {
    ShowActive(wizard);
    ASSERT_TRUE(FocusReaches(wizard.BMP1));
    FillFilesPage();
    for (int i = 0; i < way.page; ++i) wizard.goNext();
    ASSERT_EQ(Page(), way.page);
    wizard.Button2->setFocus();
    for (const QWidget* next : way.path) {
      Press(way.key, way.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
      ASSERT_TRUE(FocusReaches(next)) << "page " << way.page << ": " << next->objectName().toStdString();
    }
    Press(Qt::Key_Space);
    EXPECT_FALSE(wizard.isVisible()) << "page " << way.page;
  }
  EXPECT_TRUE(dialogs.boxes.empty());
  EXPECT_FALSE(QFile::exists(output));
}

}  // namespace
