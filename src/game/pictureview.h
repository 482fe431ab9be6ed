// A picture control: shows its own drawing surface unscaled, in pixels.
#pragma once

#include <QImage>
#include <QWidget>

class PictureView : public QWidget {
  Q_OBJECT
 public:
  PictureView(QWidget* parent, QRect geometry);

  // The drawing surface; after drawing into it call update() with the rectangle that changed.
  QImage& surface() { return surface_; }
  const QImage& surface() const { return surface_; }
  // Makes the surface the size of the control, filled with `fill`.
  void resizeSurface(QColor fill);
  void setPicture(const QImage& picture);

 protected:
  // Draws the part of the surface that the event asks for.
  void paintEvent(QPaintEvent* event) override;

 private:
  void surfaceReplaced();

  QImage surface_;
};
