// Where a window is placed on the screen: in the middle, or, when it is larger than the screen,
// with its title bar and left edge still on it.
#include "desktop/centreonscreen.h"

#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

TEST(CentreOnScreenTest, CentresAWindowAndKeepsALargerOneReachable) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  struct Case {
    QSize size;
    QPoint expected;
  };
  const Case cases[] = {
      {{200, 100}, screen.center() - QPoint(99, 49)},
      {{screen.width() * 2, screen.height() * 2}, screen.topLeft()},
      {{200, screen.height() + 300}, {screen.center().x() - 99, screen.top()}},
  };
  for (const Case& c : cases) {
    QWidget window;
    window.setFixedSize(c.size);
    CentreOnScreen(window);
    EXPECT_EQ(window.pos(), c.expected) << c.size.width() << " x " << c.size.height();
  }
}
