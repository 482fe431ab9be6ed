// The game's main window with its two dialogs, shown and exposed, for the harnesses that play it.
#pragma once

#include <QDialog>
#include <QTest>

#include "app/tform1.h"
#include "common/immediatedialogs.h"
#include "gameover/tform2.h"

struct GameWindow {
  ImmediateDialogs dialogs;
  TForm1 window{dialogs, {}};
  TForm2 gameOver;
  QDialog wizard;

  // Shows the window; false when it was never exposed.
  bool show() {
    window.attach(gameOver, wizard);
    window.show();
    return QTest::qWaitForWindowExposed(&window);
  }
};
