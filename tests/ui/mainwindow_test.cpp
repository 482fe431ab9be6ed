// The main window after start-up and its mouse input on the holes.
#include "app/mainwindow.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "fakedialogs.h"
#include "common/cursorregistry.h"
#include "game/picturebox.h"
#include "gameover/gameoverdialog.h"
#include <QLabel>

namespace {

class MainWindowTest : public ::testing::Test {
 protected:
  FakeDialogs dialogs;
  MainWindow form{dialogs, {"splatto"}};
  GameOverDialog gameOver;
  QDialog wizard;

  void SetUp() override {
    form.attach(gameOver, wizard);
    QApplication::setOverrideCursor(Qt::WaitCursor);  // as the program entry does
    form.show();
  }
  void TearDown() override {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  }
  PictureBox& hole(int h) { return *form.playfield().HoleImage(h); }
  QImage frameArea(int h) { return hole(h).surface().copy(0, 0, 111, 107); }
  QImage storeFrame(Store store, int x) {
    return form.playfield().picture(store).copy(x, 0, 111, 107).convertToFormat(QImage::Format_RGB32);
  }
};

// Start-up leaves the game idle with the start picture on hole 7, cursor 1, the caption and no busy cursor.
TEST_F(MainWindowTest, StartUpShowsIdlePlayfield) {
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Splatto"));
  EXPECT_EQ(form.size(), QSize(591, 477));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(form.round().Phase, GamePhase::Idle);
  EXPECT_EQ(form.round().TimeLeft, 30);
  EXPECT_FALSE(form.Animate().isActive());
  EXPECT_EQ(frameArea(7), storeFrame(Store::Again, 0));
  EXPECT_EQ(frameArea(1), storeFrame(Store::Over, 0));
  for (int h = 1; h <= kHoleCount; ++h) EXPECT_EQ(CursorNumberOf(hole(h)), 1);
  EXPECT_EQ(CursorNumberOf(form), 1);
  EXPECT_EQ(form.playfield().Panel3->pos(), QPoint(15, 82));
  EXPECT_EQ(form.Animate().interval(), 100);
  EXPECT_EQ(form.Animate().timerType(), Qt::PreciseTimer);
}

// Pressing any mouse button on hole 7 starts the countdown: the 3 shows at once and the timer runs.
TEST_F(MainWindowTest, RightButtonOnHoleSevenStartsTheCountdown) {
  QTest::mousePress(&hole(7), Qt::RightButton);
  EXPECT_EQ(form.round().Phase, GamePhase::Countdown);
  EXPECT_TRUE(form.Animate().isActive());
  EXPECT_EQ(frameArea(7), storeFrame(Store::Count, 0));
  EXPECT_EQ(frameArea(1), storeFrame(Store::Mole, 0));
}

// A quick second press arrives as a double click and throws like any press.
TEST_F(MainWindowTest, DoubleClickThrowsLikeAPress) {
  QTest::mouseClick(&hole(7), Qt::LeftButton);
  for (int i = 0; i < 40; ++i) form.round().AnimateTimer();
  ASSERT_EQ(form.round().Phase, GamePhase::Playing);
  form.round().setHoleState(3, 4);
  form.round().setHoleState(5, 4);
  QTest::mousePress(&hole(3), Qt::MiddleButton);
  QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(50, 50), QPointF(50, 50), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&hole(5), &doubleClick);
  EXPECT_EQ(form.round().PlayerScore, 4);
  EXPECT_EQ(form.round().holeState(3), 20);
  EXPECT_EQ(form.round().holeState(5), 20);
}
// The title bar shows a set's name as it stands, also where it holds Qt's mark "[*]"; the
// application title stays the empty one start-up gave it.
TEST_F(MainWindowTest, CaptionShowsSetNamesAsWritten) {
  for (const auto& [name, shown] : {std::pair{"*", "[*] Splatto"}, {"Cats [*]", "[Cats [*]] Splatto"}, {"Cats", "[Cats] Splatto"}}) {
    form.texts().SetName = name;
    form.UpdateCaption();
    EXPECT_EQ(form.windowHandle()->title(), QString::fromUtf8(shown)) << name;
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QString()) << name;
  }
}

// When the clock runs out the game-over dialog is shown modally with the timer off and 00 on the clock;
// closing it lets the round end in Idle on the next tick.
TEST_F(MainWindowTest, RoundEndsWithTheGameOverDialog) {
  QTest::mouseClick(&hole(7), Qt::LeftButton);
  bool timerOnWhileShown = true;
  dialogs.whileShown = [&](QDialog&) { timerOnWhileShown = form.Animate().isActive(); };
  for (int i = 0; i < 40 + 300; ++i) form.round().AnimateTimer();
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0], &gameOver);
  EXPECT_FALSE(timerOnWhileShown);
  EXPECT_TRUE(gameOver.Box->text() == QStringLiteral("Hey, you're not very good at this are you..."));
  EXPECT_TRUE(gameOver.Sc->text().endsWith(QStringLiteral("Your Score Is: 0")));
  EXPECT_EQ(form.round().Phase, GamePhase::Ended);
  EXPECT_TRUE(form.Animate().isActive());
  form.round().AnimateTimer();
  EXPECT_EQ(form.round().Phase, GamePhase::Idle);
  EXPECT_FALSE(form.Animate().isActive());
  EXPECT_EQ(frameArea(7), storeFrame(Store::Again, 0));
}
}  // namespace
