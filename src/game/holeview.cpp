// A hole: a picture that reports presses with its number and keeps the window's menu and tip off itself.
#include "game/holeview.h"

#include <QContextMenuEvent>
#include <QPainter>
#include <QToolTip>
#include <utility>

#include "desktop/accessibleaction.h"
#include "desktop/activation.h"

namespace {

QAccessibleInterface* AccessibleHole(HoleView* hole) {
  return new PressableAccessible(hole, QAccessible::Button, [hole] { hole->press(); });
}

// The focus mark of a hole, the game's own so that it shows under every style (some draw none
// for a control of their own making): a dashed black line on a white one, inside the hole's edge,
// seen on the white playfield and on any picture.
void PaintHoleFocusMark(QWidget& hole) {
  QPainter painter(&hole);
  const QRect edge = hole.rect().adjusted(1, 1, -2, -2);
  painter.setPen(QPen(Qt::white, 2));
  painter.drawRect(edge);
  painter.setPen(QPen(Qt::black, 2, Qt::DashLine));
  painter.drawRect(edge);
}

// Focus that leaves with the window, or for a popup, comes back the same way.
bool LeavesWithTheWindow(Qt::FocusReason reason) {
  return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

}  // namespace

HoleView::HoleView(QWidget* parent, int number, QRect geometry) : PictureView(parent, geometry), number_(number) {
  InstallAccessible<HoleView, &AccessibleHole>();
}

void HoleView::mousePressEvent(QMouseEvent*) { press(); }

void HoleView::mouseDoubleClickEvent(QMouseEvent*) { press(); }

bool HoleView::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    QToolTip::hideText();
    return true;
  }
  return PictureView::event(event);
}

void HoleView::contextMenuEvent(QContextMenuEvent* event) { event->accept(); }

void HoleView::keyPressEvent(QKeyEvent* event) {
  if (IsActivatingKey(*event))
    press();
  else
    PictureView::keyPressEvent(event);
}

// The window gives the start hole the focus when it is activated; the mark shows only once the
// player moves the focus with the keyboard, so that the picture stays as drawn for the mouse.
void HoleView::focusInEvent(QFocusEvent* event) {
  if (!LeavesWithTheWindow(event->reason())) {
    focusFromKeyboard_ = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
  }
  if (focusFromKeyboard_) update();
  PictureView::focusInEvent(event);
}

void HoleView::focusOutEvent(QFocusEvent* event) {
  if (focusFromKeyboard_) update();
  if (!LeavesWithTheWindow(event->reason())) focusFromKeyboard_ = false;
  PictureView::focusOutEvent(event);
}

bool HoleView::focusNextPrevChild(bool next) {
  const bool moved = PictureView::focusNextPrevChild(next);
  if (hasFocus() && !std::exchange(focusFromKeyboard_, true)) update();
  return moved;
}

void HoleView::paintEvent(QPaintEvent* event) {
  PictureView::paintEvent(event);
  if (focusFromKeyboard_ && hasFocus()) PaintHoleFocusMark(*this);
}
