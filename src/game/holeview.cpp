// A hole: a picture that reports presses with its number and keeps the window's menu and tip off itself.
#include "game/holeview.h"

#include <QContextMenuEvent>
#include <QToolTip>

HoleView::HoleView(QWidget* parent, int number, QRect geometry) : PictureView(parent, geometry), number_(number) {}

void HoleView::mousePressEvent(QMouseEvent*) { emit pressed(number_); }

void HoleView::mouseDoubleClickEvent(QMouseEvent*) { emit pressed(number_); }

bool HoleView::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    QToolTip::hideText();
    return true;
  }
  return PictureView::event(event);
}

void HoleView::contextMenuEvent(QContextMenuEvent* event) { event->accept(); }
