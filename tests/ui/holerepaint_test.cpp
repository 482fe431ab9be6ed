// A frame copied into a hole repaints only the pixels it changed, and what reaches the screen is still
// every hole's whole surface: checked against the window's backing store after each step of a round's
// frames.
#include <gtest/gtest.h>
#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include <random>

#include "app/mainwindow.h"
#include "fakedialogs.h"
#include "game/framecopy.h"
#include "game/holeview.h"

namespace {

class HoleRepaintTest : public ::testing::Test {
 protected:
  FakeDialogs dialogs_;
  MainWindow window_{dialogs_, {"splatto"}};

  void SetUp() override {
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    QCoreApplication::processEvents();
  }
  HoleView& hole(int h) { return *window_.playfield().holeView(h); }
  // The hole area as the screen shows it, from the window's backing store.
  QImage shown() {
    QWidget& area = *window_.playfield().holeArea;
    const QRect place(area.mapTo(&window_, QPoint(0, 0)), area.size());
    return window_.screen()->grabWindow(window_.winId()).toImage().copy(place).convertToFormat(QImage::Format_RGB32);
  }
  // The white hole area with every hole's whole surface on it, each later hole over the one before,
  // so the row below covers the last row of the row above except in the gaps between its holes.
  QImage composed() {
    QWidget& area = *window_.playfield().holeArea;
    QImage expected(area.size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    QPainter painter(&expected);
    for (int h = 1; h <= 13; ++h) painter.drawImage(hole(h).pos(), hole(h).surface());
    return expected;
  }
  void expectEveryHoleShown() {
    QCoreApplication::processEvents();
    EXPECT_EQ(shown(), composed());
  }
};

TEST(CopyRectTest, ReturnsTheRectangleOfTheChangedPixels) {
  QImage dest(20, 10, QImage::Format_RGB32);
  dest.fill(Qt::white);
  QImage source = dest.copy();
  source.setPixel(3, 2, qRgb(1, 2, 3));
  source.setPixel(12, 6, qRgb(4, 5, 6));
  EXPECT_EQ(CopyRect(dest, dest.rect(), source, source.rect()), QRect(QPoint(3, 2), QPoint(12, 6)));
  EXPECT_EQ(dest, source);
  EXPECT_TRUE(CopyRect(dest, dest.rect(), source, source.rect()).isEmpty());
}

TEST(CopyRectTest, ChangedRectangleIsInDestinationCoordinates) {
  QImage dest(20, 10, QImage::Format_RGB32);
  dest.fill(Qt::white);
  QImage source(4, 4, QImage::Format_RGB32);
  source.fill(Qt::white);
  source.setPixel(1, 1, qRgb(9, 9, 9));
  EXPECT_EQ(CopyRect(dest, QRect(10, 5, 4, 4), source, source.rect()), QRect(11, 6, 1, 1));
}

// The rectangle a copy returns is the bounding box of the pixels it changed, whatever their pattern:
// scattered pixels over many rows, a stretched copy (two column spans a row), rows that differ only
// inside what earlier rows changed. Checked against the two pictures compared pixel by pixel.
TEST(CopyRectTest, ChangedRectangleBoundsExactlyThePixelsThatDiffer) {
  std::mt19937 random(7);
  for (int trial = 0; trial < 200; ++trial) {
    QImage dest(111, 131, QImage::Format_RGB32);
    dest.fill(Qt::white);
    QImage source(110, 107, QImage::Format_RGB32);
    source.fill(Qt::white);
    const int changes = 1 + static_cast<int>(random() % 12);
    for (int i = 0; i < changes; ++i) {
      source.setPixel(static_cast<int>(random() % 110), static_cast<int>(random() % 107), qRgb(0, 0, i));
    }
    const QImage before = dest;
    const QRect to = trial % 2 ? QRect(0, 0, 111, 107) : QRect(0, 0, 110, 107);
    const QRect changed = CopyRect(dest, to, source, source.rect());
    QRect expected;
    for (int y = 0; y < dest.height(); ++y)
      for (int x = 0; x < dest.width(); ++x)
        if (dest.pixel(x, y) != before.pixel(x, y)) expected |= QRect(x, y, 1, 1);
    ASSERT_EQ(changed, expected) << "trial " << trial;
  }
}

// Rising, thrown at, sinking, empty and the countdown: after each the screen equals the surfaces.
TEST_F(HoleRepaintTest, ScreenFollowsEveryFrameOfEveryHole) {
  expectEveryHoleShown();
  for (int frame = 0; frame < 8; ++frame) {
    for (int h = 1; h <= 13; ++h) window_.paintHole(h, FrameSource::PopUp, (frame + h) % 8);
    expectEveryHoleShown();
  }
  for (int frame = 0; frame < 6; ++frame) {
    window_.paintHole(frame + 1, FrameSource::Pie, frame);
    expectEveryHoleShown();
  }
  for (int h = 1; h <= 13; ++h) window_.paintHole(h, FrameSource::EmptyHole, 0);
  expectEveryHoleShown();
  for (int frame = 0; frame < 4; ++frame) {
    window_.paintHole(7, FrameSource::Countdown, frame);
    expectEveryHoleShown();
  }
  window_.paintEndPictures();
  expectEveryHoleShown();
}

// Between rounds most holes show the same picture; a frame drawn into one of them changes that hole
// alone, on screen too.
TEST_F(HoleRepaintTest, FrameInOneHoleLeavesTheOthersAsTheyWere) {
  const QImage resting = hole(2).surface().copy();
  ASSERT_EQ(hole(1).surface(), resting);
  window_.paintHole(1, FrameSource::PopUp, 4);
  EXPECT_NE(hole(1).surface(), resting);
  for (int h : {2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13}) EXPECT_EQ(hole(h).surface(), resting) << "hole " << h;
  expectEveryHoleShown();
}

// A frame equal to what the hole shows asks for no repaint at all.
TEST_F(HoleRepaintTest, UnchangedFrameRepaintsNothing) {
  window_.paintHole(3, FrameSource::EmptyHole, 0);
  QCoreApplication::processEvents();
  int paints = 0;
  struct PaintCounter final : QObject {
    int& count;
    explicit PaintCounter(int& paints) : count(paints) {}
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) ++count;
      return false;
    }
  } counter(paints);
  hole(3).installEventFilter(&counter);
  window_.paintHole(3, FrameSource::EmptyHole, 0);
  QCoreApplication::processEvents();
  EXPECT_EQ(paints, 0);
  window_.paintHole(3, FrameSource::PopUp, 4);
  QCoreApplication::processEvents();
  EXPECT_EQ(paints, 1);
}

}  // namespace
