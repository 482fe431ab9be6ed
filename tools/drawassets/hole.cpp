// The hole every picture sits in: a dark opening in a red rim, drawn on the whole 111 x 131 hole surface.
#include "hole.h"

#include <QPainter>
#include <QPainterPath>

namespace drawassets {
namespace {

const QColor kRimOutline(90, 12, 10);

void PaintGroundShadow(QPainter& painter) {
  const QRectF shadow = kRimTop.adjusted(-3, 4, 3, kRimDepth + 4);
  QRadialGradient soft(shadow.center(), shadow.width() / 2);
  soft.setColorAt(0.0, QColor(0, 0, 0, 70));
  soft.setColorAt(0.8, QColor(0, 0, 0, 40));
  soft.setColorAt(1.0, QColor(0, 0, 0, 0));
  painter.save();
  painter.translate(shadow.center());
  painter.scale(1.0, shadow.height() / shadow.width());
  painter.translate(-shadow.center());
  painter.setPen(Qt::NoPen);
  painter.setBrush(soft);
  const double r = shadow.width() / 2;
  painter.drawEllipse(shadow.center(), r, r);
  painter.restore();
}

// The rim: the front face (a band below the upper face), then the upper face as a ring round the opening.
void PaintRim(QPainter& painter) {
  QPainterPath upper;
  upper.addEllipse(kRimTop);
  QPainterPath mouth;
  mouth.addEllipse(kOpening);
  QPainterPath lower;
  lower.addEllipse(kRimTop.translated(0, kRimDepth));
  QPainterPath band;
  band.addRect(kRimTop.left(), kRimTop.center().y(), kRimTop.width(), kRimDepth);
  const QPainterPath front = lower.united(band).united(upper).subtracted(mouth);

  QLinearGradient side(kRimTop.left(), 0, kRimTop.right(), 0);
  side.setColorAt(0.0, QColor(120, 16, 12));
  side.setColorAt(0.35, QColor(176, 30, 22));
  side.setColorAt(0.65, QColor(160, 24, 18));
  side.setColorAt(1.0, QColor(96, 12, 10));
  painter.setPen(QPen(kRimOutline, 1.2));
  painter.setBrush(side);
  painter.drawPath(front);

  QLinearGradient face(0, kRimTop.top(), 0, kRimTop.bottom());
  face.setColorAt(0.0, QColor(255, 120, 96));
  face.setColorAt(0.45, QColor(236, 52, 38));
  face.setColorAt(1.0, QColor(206, 34, 24));
  painter.setPen(QPen(kRimOutline, 1.0));
  painter.setBrush(face);
  painter.drawPath(upper.subtracted(mouth));

  // A glossy highlight along the near edge of the upper face.
  painter.setPen(QPen(QColor(255, 200, 180, 170), 1.6, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  painter.drawArc(kRimTop.adjusted(4, 3, -4, -3), 200 * 16, 60 * 16);
  painter.setPen(QPen(QColor(255, 230, 220, 120), 1.2, Qt::SolidLine, Qt::RoundCap));
  painter.drawArc(kOpening.adjusted(-4, -3, 4, 3), 30 * 16, 120 * 16);
}

// The opening: the far inner wall catches a little light, the depth below is near black.
void PaintOpening(QPainter& painter) {
  QLinearGradient depth(0, kOpening.top(), 0, kOpening.bottom());
  depth.setColorAt(0.0, QColor(92, 40, 30));
  depth.setColorAt(0.35, QColor(40, 16, 12));
  depth.setColorAt(1.0, QColor(8, 4, 4));
  painter.setPen(Qt::NoPen);
  painter.setBrush(depth);
  painter.drawEllipse(kOpening);
}

// The part of the rim in front of the opening, painted again over whatever rises out of it.
void PaintFrontLip(QPainter& painter) {
  painter.save();
  painter.setClipRect(QRectF(0, kOpening.center().y(), kHoleWidth, kHoleHeight));
  PaintRim(painter);
  painter.restore();
}

}  // namespace

QImage DrawHole(const std::function<void(QPainter&)>& figure) {
  QImage surface(kHoleWidth, kHoleHeight, QImage::Format_RGB32);
  surface.fill(Qt::white);
  QPainter painter(&surface);
  painter.setRenderHint(QPainter::Antialiasing);
  PaintGroundShadow(painter);
  PaintRim(painter);
  PaintOpening(painter);
  if (figure) {
    painter.save();
    painter.setClipRect(QRectF(0, 0, kHoleWidth, kFigureFloor));
    figure(painter);
    painter.restore();
  }
  PaintFrontLip(painter);
  painter.end();
  return surface;
}

QImage FrameOf(const QImage& surface, int rows) { return surface.copy(0, 0, kHoleWidth, rows); }

QImage FootOf(const QImage& surface) { return surface.copy(0, kFrameHeight, kHoleWidth, kFootHeight); }

}  // namespace drawassets
