// A picture control that shows its surface unscaled in pixels, repainting only what was asked for.
#include "game/picturebox.h"

#include <QContextMenuEvent>
#include <QPainter>
#include <QToolTip>

PictureBox::PictureBox(QWidget* parent, int tag, QRect geometry) : QWidget(parent), tag_(tag) {
  setGeometry(geometry);
}

void PictureBox::resizeSurface(QColor fill) {
  surface_ = QImage(size(), QImage::Format_RGB32);
  surface_.fill(fill);
  surfaceReplaced();
}

void PictureBox::setPicture(const QImage& picture) {
  surface_ = picture;
  surfaceReplaced();
}

// A surface that covers the whole control paints every pixel, so Qt need not paint the parent's
// background beneath it first; a smaller one leaves the rest to that background.
void PictureBox::surfaceReplaced() {
  setAttribute(Qt::WA_OpaquePaintEvent, surface_.width() >= width() && surface_.height() >= height());
  update();
}

// A hole that a neighbour overlaps has an uneven region to paint. Drawn with that region as the
// clip, Qt would blend the picture span by span on worker threads; one clipped rectangle at a
// time, each part is a plain copy.
void PictureBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  for (const QRect& part : event->region()) {
    const QRect changed = part & surface_.rect();
    if (changed.isEmpty()) continue;
    painter.setClipRect(changed);
    painter.drawImage(changed, surface_, changed);
  }
}

void PictureBox::mousePressEvent(QMouseEvent*) { emit pressed(tag_); }

void PictureBox::mouseDoubleClickEvent(QMouseEvent*) { emit pressed(tag_); }

bool PictureBox::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip && tag_ != 0) {
    QToolTip::hideText();
    return true;
  }
  return QWidget::event(event);
}

void PictureBox::contextMenuEvent(QContextMenuEvent* event) {
  if (tag_ != 0) {
    event->accept();
  } else {
    event->ignore();
  }
}
