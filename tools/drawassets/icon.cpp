// The application icon: a cream pie with a cherry on a round red badge, on a transparent ground.
#include "icon.h"

#include "cream.h"

#include <QPainter>

namespace drawassets {
namespace {

// The badge in the red of the holes' rims, so the icon matches the playfield.
void PaintBadge(QPainter& painter) {
  QRadialGradient red(QPointF(24, 20), 44);
  red.setColorAt(0.0, QColor(255, 120, 96));
  red.setColorAt(0.5, QColor(226, 40, 30));
  red.setColorAt(1.0, QColor(140, 16, 12));
  painter.setPen(QPen(QColor(90, 12, 10), 2.0));
  painter.setBrush(red);
  painter.drawEllipse(QPointF(32, 32), 30, 30);
  painter.setPen(QPen(QColor(255, 200, 180, 150), 1.5, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  painter.drawArc(QRectF(6, 6, 52, 52), 100 * 16, 70 * 16);
}

}  // namespace

QImage IconPicture(int size) {
  QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  // The design is drawn on a 64-unit square.
  painter.scale(size / 64.0, size / 64.0);
  PaintBadge(painter);
  PaintDrops(painter, QPointF(32, 28), 22);
  PaintPie(painter, QPointF(32, 34), 46, -8);
  painter.end();
  return picture.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace drawassets
