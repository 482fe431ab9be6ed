// The main window after start-up and its mouse input on the holes.
#include "app/mainwindow.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QTest>
#include <QToolTip>
#include <QWindow>

#include <QLabel>
#include "desktop/cursorregistry.h"
#include "fakedialogs.h"
#include "game/holeview.h"
#include "gameover/gameoverdialog.h"
#include "startedwindow.h"

namespace {

class MainWindowTest : public ::testing::Test {
 protected:
  FakeDialogs dialogs_;
  MainWindow window_{dialogs_, {"splatto"}};
  GameOverDialog gameOver_;
  QDialog wizard_;

  void SetUp() override {
    window_.attach(gameOver_, wizard_);
    ASSERT_TRUE(ShowAndFinishStartUp(window_));
  }
  void TearDown() override {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  }
  HoleView& hole(int h) { return *window_.playfield().holeView(h); }
  QImage frameArea(int h) { return hole(h).surface().copy(0, 0, 111, 107); }
  QImage storeFrame(Store store, int x) {
    return window_.playfield().picture(store).copy(x, 0, 111, 107).convertToFormat(QImage::Format_RGB32);
  }
};

// Start-up leaves the game idle with the start picture on hole 7, cursor 1, the caption and no busy cursor.
TEST_F(MainWindowTest, StartUpShowsIdlePlayfield) {
  EXPECT_EQ(window_.windowTitle(), QStringLiteral("Splatto"));
  EXPECT_EQ(window_.size(), QSize(591, 477));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(window_.round().phase(), GamePhase::Idle);
  EXPECT_EQ(window_.round().timeLeft(), 30);
  EXPECT_FALSE(window_.roundTimer().isActive());
  EXPECT_EQ(frameArea(7), storeFrame(Store::Again, 0));
  EXPECT_EQ(frameArea(1), storeFrame(Store::Over, 0));
  for (int h = 1; h <= kHoleCount; ++h) EXPECT_EQ(CursorNumberOf(hole(h)), 1);
  EXPECT_EQ(CursorNumberOf(window_), 1);
  EXPECT_EQ(window_.playfield().holeArea->pos(), QPoint(15, 82));
  EXPECT_EQ(window_.roundTimer().interval(), 100);
  EXPECT_EQ(window_.roundTimer().timerType(), Qt::PreciseTimer);
}

// The game cursors are decoded after the first paint, before the busy cursor ends: the holes, the
// playfield and the window then show cursor 1 itself, not the arrow they had before.
TEST_F(MainWindowTest, StartUpShowsGameCursorOne) {
  const QCursor one = window_.cursors().cursor(1);
  ASSERT_EQ(one.shape(), Qt::BitmapCursor);
  const auto showsOne = [&one](const QWidget& widget) {
    const QCursor shown = widget.cursor();
    return shown.shape() == Qt::BitmapCursor && shown.bitmap().toImage() == one.bitmap().toImage() &&
           shown.mask().toImage() == one.mask().toImage() && shown.pixmap().toImage() == one.pixmap().toImage() &&
           shown.hotSpot() == one.hotSpot();
  };
  for (int h = 1; h <= kHoleCount; ++h) EXPECT_TRUE(showsOne(hole(h))) << h;
  EXPECT_TRUE(showsOne(*window_.playfield().holeArea));
  EXPECT_TRUE(showsOne(window_));
}

// The tip that tells how to open the menu shows where a right click opens it: over the banner, the
// counters and the white background, not over the holes.
TEST_F(MainWindowTest, MenuTipShowsWhereTheMenuOpens) {
  const QString tip = QStringLiteral("Right-click, Menu key or Shift+F10: game menu");
  struct Case {
    const char* where;
    QWidget* widget;
    QPoint at;
    bool shows;
  };
  Playfield& field = window_.playfield();
  const Case cases[] = {
      {"banner", field.banner, {100, 15}, true},
      {"score counter", field.scoreCounter, {10, 10}, true},
      {"white background", field.holeArea, {5, 5}, true},
      {"window edge", &window_, {2, 300}, true},
      {"hole 7", &hole(7), {55, 60}, false},
      {"hole 1", &hole(1), {10, 120}, false},
  };
  for (const Case& c : cases) {
    QToolTip::hideText();  // the tip fades out
    ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); })) << c.where;
    QHelpEvent help(QEvent::ToolTip, c.at, c.widget->mapToGlobal(c.at));
    QApplication::sendEvent(c.widget, &help);
    EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(), c.shows ? tip : QString()) << c.where;
  }
  QToolTip::hideText();
}

// Pressing any mouse button on hole 7 starts the countdown: the 3 shows at once and the timer runs.
TEST_F(MainWindowTest, RightButtonOnHoleSevenStartsTheCountdown) {
  QTest::mousePress(&hole(7), Qt::RightButton);
  EXPECT_EQ(window_.round().phase(), GamePhase::Countdown);
  EXPECT_TRUE(window_.roundTimer().isActive());
  EXPECT_EQ(frameArea(7), storeFrame(Store::Count, 0));
  EXPECT_EQ(frameArea(1), storeFrame(Store::PopUp, 0));
}

// A quick second press arrives as a double click and throws like any press.
TEST_F(MainWindowTest, DoubleClickThrowsLikeAPress) {
  QTest::mouseClick(&hole(7), Qt::LeftButton);
  for (int i = 0; i < 40; ++i) window_.round().tick();
  ASSERT_EQ(window_.round().phase(), GamePhase::Playing);
  window_.round().setHoleState(3, 4);
  window_.round().setHoleState(5, 4);
  QTest::mousePress(&hole(3), Qt::MiddleButton);
  QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(50, 50), QPointF(50, 50), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
  QApplication::sendEvent(&hole(5), &doubleClick);
  EXPECT_EQ(window_.round().playerScore(), 4);
  EXPECT_EQ(window_.round().holeState(3), 20);
  EXPECT_EQ(window_.round().holeState(5), 20);
}
// The title bar shows a set's name as it stands, also where it holds Qt's mark "[*]"; the
// application title stays the empty one start-up gave it.
TEST_F(MainWindowTest, CaptionShowsSetNamesAsWritten) {
  for (const auto& [name, shown] :
       {std::pair{"*", "[*] Splatto"}, {"Cats [*]", "[Cats [*]] Splatto"}, {"Cats", "[Cats] Splatto"}}) {
    window_.texts().setName = name;
    window_.updateCaption();
    EXPECT_EQ(window_.windowHandle()->title(), QString::fromUtf8(shown)) << name;
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QString()) << name;
  }
}

// When the clock runs out the game-over dialog is shown modally with the timer off and 00 on the clock;
// closing it lets the round end in Idle on the next tick.
TEST_F(MainWindowTest, RoundEndsWithTheGameOverDialog) {
  QTest::mouseClick(&hole(7), Qt::LeftButton);
  bool timerOnWhileShown = true;
  dialogs_.whileShown = [&](QDialog&) { timerOnWhileShown = window_.roundTimer().isActive(); };
  for (int i = 0; i < 40 + 300; ++i) window_.round().tick();
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0], &gameOver_);
  EXPECT_FALSE(timerOnWhileShown);
  const auto* comment = gameOver_.findChild<QLabel*>(QStringLiteral("commentLabel"));
  const auto* report = gameOver_.findChild<QLabel*>(QStringLiteral("reportLabel"));
  EXPECT_TRUE(comment && comment->text() == QStringLiteral("Hey, you're not very good at this are you..."));
  EXPECT_TRUE(report && report->text().endsWith(QStringLiteral("Your Score Is: 0")));
  EXPECT_EQ(window_.round().phase(), GamePhase::Ended);
  EXPECT_TRUE(window_.roundTimer().isActive());
  window_.round().tick();
  EXPECT_EQ(window_.round().phase(), GamePhase::Idle);
  EXPECT_FALSE(window_.roundTimer().isActive());
  EXPECT_EQ(frameArea(7), storeFrame(Store::Again, 0));
}
}  // namespace
