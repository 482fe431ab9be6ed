// The game-over dialog and the wizard are made once each, on their first use: the round's end
// report and the compiler command. Showing and painting the main window makes neither, nor does
// the web-site command.
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <gtest/gtest.h>

#include "app/mainwindow.h"
#include "buildsettings.h"
#include "fakedialogs.h"
#include "gameover/gameoverdialog.h"

namespace {

class OtherWindowsTest : public ::testing::Test {
 protected:
  FakeDialogs dialogs;
  MainWindow window{dialogs, {"splatto"}};
  std::unique_ptr<GameOverDialog> gameOver;
  std::unique_ptr<QDialog> wizard;
  int gameOversMade = 0;
  int wizardsMade = 0;
  bool finished = false;

  void SetUp() override {
    window.makeGameOverDialogWith([this]() -> GameOverDialog& {
      ++gameOversMade;
      gameOver = std::make_unique<GameOverDialog>();
      return *gameOver;
    });
    window.makeWizardWith([this]() -> QDialog& {
      ++wizardsMade;
      wizard = std::make_unique<QDialog>();
      return *wizard;
    });
    window.finishStartUpAfterFirstPaint([this] { finished = true; });
  }
  void TearDown() override {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  }
};

}  // namespace

// Showing the window, its first paint, the deferred start-up after it and later paints make neither.
TEST_F(OtherWindowsTest, NotMadeByShowingOrPainting) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QTRY_VERIFY(finished);
  window.repaint();
  QApplication::processEvents();
  EXPECT_EQ(gameOversMade, 0);
  EXPECT_EQ(wizardsMade, 0);
}

// The compiler command makes the wizard, once however often it comes, and not the dialog; before
// any paint it finishes start-up first.
TEST_F(OtherWindowsTest, WizardMadeOnceByItsCommand) {
  window.handleSystemCommand(cmdImageSetCompiler);
  EXPECT_TRUE(finished);
  window.handleSystemCommand(cmdImageSetCompiler);
  EXPECT_EQ(wizardsMade, 1);
  EXPECT_EQ(gameOversMade, 0);
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[0], wizard.get());
  EXPECT_EQ(dialogs.shown[1], wizard.get());
}

// The round's end makes the dialog, once however many rounds end, and not the wizard; before any
// paint it finishes start-up first.
TEST_F(OtherWindowsTest, DialogMadeOnceByTheRoundsEnd) {
  window.ShowEndReport(12);
  EXPECT_TRUE(finished);
  window.ShowEndReport(13);
  EXPECT_EQ(gameOversMade, 1);
  EXPECT_EQ(wizardsMade, 0);
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[0], gameOver.get());
  EXPECT_EQ(dialogs.shown[1], gameOver.get());
}

// The web-site command opens the build's address without making either window.
TEST_F(OtherWindowsTest, WebSiteMakesNeither) {
  std::vector<QString> opened;
  window.openLink = [&](const QString& address, bool) { opened.push_back(address); };
  window.handleSystemCommand(cmdGotoWebSite);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], QString::fromUtf8(settings::kWebAddress));
  EXPECT_EQ(gameOversMade, 0);
  EXPECT_EQ(wizardsMade, 0);
}
