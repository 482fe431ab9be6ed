// One of the thirteen holes: its picture, and any mouse button pressed on it.
#pragma once

#include "game/pictureview.h"

class HoleView final : public PictureView {
  Q_OBJECT
 public:
  HoleView(QWidget* parent, int number, QRect geometry);

  // The hole's number, 1 to 13.
  int number() const { return number_; }

 signals:
  void pressed(int hole);

 protected:
  void mousePressEvent(QMouseEvent*) override;
  // A quick second press arrives as a double click; it throws like any press.
  void mouseDoubleClickEvent(QMouseEvent*) override;
  // A right click on a hole throws a pie and opens no menu.
  void contextMenuEvent(QContextMenuEvent* event) override;
  // Nor does a hole show the window's tooltip about that menu.
  bool event(QEvent* event) override;

 private:
  int number_;
};
