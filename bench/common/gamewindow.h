// The game's main window with its two dialogs, shown and exposed, for the harnesses that play it.
#pragma once

#include <QDialog>
#include <QTest>

#include "app/mainwindow.h"
#include "common/immediatedialogs.h"
#include "gameover/gameoverdialog.h"

struct GameWindow {
  ImmediateDialogs dialogs;
  MainWindow window{dialogs, {}};
  GameOverDialog gameOver;
  QDialog wizard;

  // Shows the window; false when it was never exposed.
  bool show() {
    window.attach(gameOver, wizard);
    window.show();
    return QTest::qWaitForWindowExposed(&window);
  }
};
