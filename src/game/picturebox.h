// A picture control: shows its own drawing surface and reports any mouse button pressed on it.
#pragma once

#include <QImage>
#include <QWidget>

class PictureBox final : public QWidget {
  Q_OBJECT
 public:
  PictureBox(QWidget* parent, int tag, QRect geometry);

  int tag() const { return tag_; }
  // The drawing surface; after drawing into it call update() with the rectangle that changed.
  QImage& surface() { return surface_; }
  const QImage& surface() const { return surface_; }
  // Makes the surface the size of the control, filled with `fill`.
  void resizeSurface(QColor fill);
  void setPicture(const QImage& picture);

 signals:
  void pressed(int tag);

 protected:
  // Draws the part of the surface that the event asks for.
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent*) override;
  // A quick second press arrives as a double click; it throws like any press.
  void mouseDoubleClickEvent(QMouseEvent*) override;
  // A right click on a hole throws a pie and opens no menu; other pictures pass it on.
  void contextMenuEvent(QContextMenuEvent* event) override;
  // Nor does a hole show the window's tooltip about that menu; other pictures pass it on.
  bool event(QEvent* event) override;

 private:
  void surfaceReplaced();

  int tag_;
  QImage surface_;
};
