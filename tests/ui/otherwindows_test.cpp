// The game-over dialog and the wizard are made once each, on their first use: the round's end
// report and the compiler command. Showing and painting the main window makes neither, nor does
// the web-site command.
#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QTest>

#include "app/mainwindow.h"
#include "buildsettings.h"
#include "fakedialogs.h"
#include "gameover/gameoverdialog.h"

namespace {

class OtherWindowsTest : public ::testing::Test {
 protected:
  FakeDialogs dialogs_;
  MainWindow window_{dialogs_, {"splatto"}};
  std::unique_ptr<GameOverDialog> gameOver_;
  std::unique_ptr<QDialog> wizard_;
  int gameOversMade_ = 0;
  int wizardsMade_ = 0;
  bool finished_ = false;

  void SetUp() override {
    window_.makeGameOverDialogWith([this]() -> GameOverDialog& {
      ++gameOversMade_;
      gameOver_ = std::make_unique<GameOverDialog>();
      return *gameOver_;
    });
    window_.makeWizardWith([this]() -> QDialog& {
      ++wizardsMade_;
      wizard_ = std::make_unique<QDialog>();
      return *wizard_;
    });
    window_.finishStartUpAfterFirstPaint([this] { finished_ = true; });
  }
  void TearDown() override {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  }
};

}  // namespace

// Showing the window, its first paint, the deferred start-up after it and later paints make neither.
TEST_F(OtherWindowsTest, NotMadeByShowingOrPainting) {
  window_.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  QTRY_VERIFY(finished_);
  window_.repaint();
  QApplication::processEvents();
  EXPECT_EQ(gameOversMade_, 0);
  EXPECT_EQ(wizardsMade_, 0);
}

// The compiler command makes the wizard, once however often it comes, and not the dialog; before
// any paint it finishes start-up first.
TEST_F(OtherWindowsTest, WizardMadeOnceByItsCommand) {
  window_.handleSystemCommand(cmdImageSetCompiler);
  EXPECT_TRUE(finished_);
  window_.handleSystemCommand(cmdImageSetCompiler);
  EXPECT_EQ(wizardsMade_, 1);
  EXPECT_EQ(gameOversMade_, 0);
  ASSERT_EQ(dialogs_.shown.size(), 2u);
  EXPECT_EQ(dialogs_.shown[0], wizard_.get());
  EXPECT_EQ(dialogs_.shown[1], wizard_.get());
}

// The round's end makes the dialog, once however many rounds end, and not the wizard; before any
// paint it finishes start-up first.
TEST_F(OtherWindowsTest, DialogMadeOnceByTheRoundsEnd) {
  window_.showEndReport(12);
  EXPECT_TRUE(finished_);
  window_.showEndReport(13);
  EXPECT_EQ(gameOversMade_, 1);
  EXPECT_EQ(wizardsMade_, 0);
  ASSERT_EQ(dialogs_.shown.size(), 2u);
  EXPECT_EQ(dialogs_.shown[0], gameOver_.get());
  EXPECT_EQ(dialogs_.shown[1], gameOver_.get());
}

// The web-site command opens the build's address without making either window.
TEST_F(OtherWindowsTest, WebSiteMakesNeither) {
  std::vector<QString> opened;
  window_.openLink = [&](const QString& address, bool) { opened.push_back(address); };
  window_.handleSystemCommand(cmdGotoWebSite);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], QString::fromUtf8(settings::kWebAddress));
  EXPECT_EQ(gameOversMade_, 0);
  EXPECT_EQ(wizardsMade_, 0);
}
