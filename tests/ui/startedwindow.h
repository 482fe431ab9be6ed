// Showing the main window as the program entry does, up to the end of its start-up.
#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

// Shows `window` under the busy cursor and waits until its start-up has run to the end: the
// window on screen, then the command line read and the busy cursor gone. False when the
// window never reached the screen.
[[nodiscard]] inline bool ShowAndFinishStartUp(QWidget& window) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return false;
  return QTest::qWaitFor([] { return QApplication::overrideCursor() == nullptr; });
}
