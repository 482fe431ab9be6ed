// Places a window in the middle of the screen it is on, frame included.
#include "controls/centreonscreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void CentreOnScreen(QWidget& window) {
  const QScreen* where = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (!where) return;
  QRect frame = window.frameGeometry();
  frame.moveCenter(where->availableGeometry().center());
  window.move(frame.topLeft());
}
