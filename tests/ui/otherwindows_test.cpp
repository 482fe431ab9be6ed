// The game-over dialog and the wizard are made once, after the main window's first paint, or at
// once when a command needs them before that.
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <gtest/gtest.h>

#include "app/mainwindow.h"
#include "fakedialogs.h"
#include "gameover/gameoverdialog.h"

namespace {

class OtherWindowsTest : public ::testing::Test {
 protected:
  FakeDialogs dialogs;
  MainWindow window{dialogs, {"splatto"}};
  std::unique_ptr<GameOverDialog> gameOver;
  std::unique_ptr<QDialog> wizard;
  int created = 0;

  void SetUp() override {
    window.finishStartUpAfterFirstPaint([this] {
      ++created;
      gameOver = std::make_unique<GameOverDialog>();
      wizard = std::make_unique<QDialog>();
      window.attach(*gameOver, *wizard);
    });
  }
  void TearDown() override {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  }
};

}  // namespace

// Showing the window does not make them; the first paint does, once, and later paints do not.
TEST_F(OtherWindowsTest, MadeOnceAfterTheFirstPaint) {
  window.show();
  EXPECT_EQ(created, 0);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QTRY_COMPARE(created, 1);
  window.repaint();
  QApplication::processEvents();
  EXPECT_EQ(created, 1);
}

// The compiler command before any paint opens the wizard all the same.
TEST_F(OtherWindowsTest, WizardCommandBeforeThePaintMakesThemAtOnce) {
  window.handleSystemCommand(cmdImageSetCompiler);
  EXPECT_EQ(created, 1);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0], wizard.get());
}

// A round that ends before any paint still shows its game-over dialog.
TEST_F(OtherWindowsTest, RoundEndBeforeThePaintShowsTheDialog) {
  window.ShowEndReport(12);
  EXPECT_EQ(created, 1);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0], gameOver.get());
}
