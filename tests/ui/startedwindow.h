// Showing the main window as the program entry does, up to the end of its start-up.
#pragma once

#include <QTest>

#include "app/mainwindow.h"

// Shows the main window as the program entry does and waits until its start-up has run to the end:
// the window on screen, then the cursors and the command line under the busy cursor, then the work
// left for after them. False when it never got there.
[[nodiscard]] inline bool ShowAndFinishStartUp(MainWindow& window) {
  bool finished = false;
  window.finishStartUpAfterFirstPaint([&finished] { finished = true; });
  window.show();
  return QTest::qWaitFor([&finished] { return finished; });
}
