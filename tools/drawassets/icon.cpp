// The application icon: a cream pie with a cherry, bursting with cream, on a transparent ground.
#include "icon.h"

#include "cream.h"

#include <QPainter>

namespace drawassets {

QImage iconPicture(int size) {
  QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  // The design is drawn on a 64-unit square.
  painter.scale(size / 64.0, size / 64.0);
  paintDrops(painter, QPointF(32, 30), 30);
  paintPie(painter, QPointF(32, 34), 58, -8);
  painter.end();
  return picture.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace drawassets
