// Activation by click or key, and the focus mark, for the clickable controls.
#include "desktop/activation.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

bool IsActivatingRelease(const QWidget& control, const QMouseEvent& event) {
  // Qt sends the release to the widget that took the press, even when the pointer has left it, so
  // dragging off the control before letting go cancels the click.
  return event.button() == Qt::LeftButton && control.rect().contains(event.position().toPoint());
}

bool IsActivatingKey(const QKeyEvent& event) {
  const int key = event.key();
  return !event.isAutoRepeat() && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space);
}

void PaintFocusMark(QWidget& control) {
  if (!control.hasFocus()) return;
  QStylePainter painter(&control);
  QStyleOptionFocusRect option;
  option.initFrom(&control);
  // initFrom leaves backgroundColor unset, and a style may pick the mark's contrast from it.
  option.backgroundColor = control.palette().color(control.backgroundRole());
  painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}
