// The application icon: a cream pie with a cherry on a round red badge, on a transparent ground.
#include "icon.h"

#include "cream.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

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

// The design is drawn on a square of this many units.
constexpr int kDesignSize = 64;

void PaintIcon(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing);
  PaintBadge(painter);
  PaintDrops(painter, QPointF(32, 28), 22);
  PaintPie(painter, QPointF(32, 34), 46, -8);
}

}  // namespace

QImage IconPicture(int size) {
  QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.scale(size / double(kDesignSize), size / double(kDesignSize));
  PaintIcon(painter);
  painter.end();
  return picture.convertToFormat(QImage::Format_ARGB32);
}

QByteArray IconSvg() {
  QBuffer svg;
  QSvgGenerator generator;
  generator.setOutputDevice(&svg);
  generator.setSize(QSize(kDesignSize, kDesignSize));
  generator.setViewBox(QRect(0, 0, kDesignSize, kDesignSize));
  // The generator gives the size in millimetres: at 96 dots per inch, as the web's pixel, they
  // make 64 x 64 pixels.
  generator.setResolution(96);
  generator.setTitle(QStringLiteral("Splatto"));
  generator.setDescription(QStringLiteral("A cream pie with a cherry on a round red badge"));
  QPainter painter(&generator);
  PaintIcon(painter);
  painter.end();
  return svg.data();
}

}  // namespace drawassets
