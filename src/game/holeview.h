// One of the thirteen holes: its picture, and any mouse button pressed on it. A hole that takes
// the focus (the start hole) is pressed by Enter, Return or Space as well; assistive tools know
// every hole as a push button and press it through its action.
#pragma once

#include "game/pictureview.h"

class HoleView final : public PictureView {
  Q_OBJECT
 public:
  HoleView(QWidget* parent, int number, QRect geometry);

  // The hole's number, 1 to 13.
  int number() const { return number_; }
  // What a mouse press, a key or an assistive tool's action does: throw, or start a round.
  void press() { emit pressed(number_); }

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
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  // Tab where the start hole is the only stop leaves the focus here, and shows the mark.
  bool focusNextPrevChild(bool next) override;
  // The picture, and the focus mark once the keyboard has brought the focus here.
  void paintEvent(QPaintEvent* event) override;

 private:
  int number_;
  bool focusFromKeyboard_ = false;
};
