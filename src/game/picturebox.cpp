// A picture control that shows its surface unscaled in pixels, without smoothing.
#include "game/picturebox.h"

#include <QContextMenuEvent>
#include <QPainter>

PictureBox::PictureBox(QWidget* parent, int tag, QRect geometry) : QWidget(parent), tag_(tag) {
  setGeometry(geometry);
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void PictureBox::resizeSurface(QColor fill) {
  surface_ = QImage(size(), QImage::Format_RGB32);
  surface_.fill(fill);
  update();
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(QRect(QPoint(0, 0), surface_.size()), surface_);
}

void PictureBox::mousePressEvent(QMouseEvent*) { emit pressed(tag_); }

void PictureBox::mouseDoubleClickEvent(QMouseEvent*) { emit pressed(tag_); }

void PictureBox::contextMenuEvent(QContextMenuEvent* event) {
  if (tag_ != 0) {
    event->accept();
  } else {
    event->ignore();
  }
}
