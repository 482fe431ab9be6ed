// A picture control that shows its surface unscaled in pixels, repainting only what was asked for.
#include "game/pictureview.h"

#include <QPaintEvent>
#include <QPainter>

PictureView::PictureView(QWidget* parent, QRect geometry) : QWidget(parent) { setGeometry(geometry); }

void PictureView::resizeSurface(QColor fill) {
  surface_ = QImage(size(), QImage::Format_RGB32);
  surface_.fill(fill);
  surfaceReplaced();
}

void PictureView::setPicture(const QImage& picture) {
  surface_ = picture;
  surfaceReplaced();
}

// A surface that covers the whole control paints every pixel, so Qt need not paint the parent's
// background beneath it first; a smaller one leaves the rest to that background.
void PictureView::surfaceReplaced() {
  setAttribute(Qt::WA_OpaquePaintEvent, surface_.width() >= width() && surface_.height() >= height());
  update();
}

// A hole that a neighbour overlaps has an uneven region to paint. Drawn with that region as the
// clip, Qt would blend the picture span by span on worker threads; one clipped rectangle at a
// time, each part is a plain copy. A region of one rectangle is the painter's clip already.
void PictureView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRegion& region = event->region();
  for (const QRect& part : region) {
    const QRect changed = part & surface_.rect();
    if (changed.isEmpty()) continue;
    if (region.rectCount() > 1) painter.setClipRect(changed);
    painter.drawImage(changed, surface_, changed);
  }
}
