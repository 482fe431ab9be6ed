// The cream pie and what it leaves behind: the pie in flight, the splat, dripping cream and flying drops.
#include "cream.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace drawassets {
namespace {

const QColor kCreamOutline(176, 150, 110);
const QColor kTinLight(236, 238, 242);
const QColor kTinDark(132, 138, 150);
const QColor kCrust(214, 150, 70);

QPen creamPen() { return QPen(kCreamOutline, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

QBrush creamBrush(const QRectF& over) {
  QLinearGradient cream(over.topLeft(), over.bottomRight());
  cream.setColorAt(0.0, QColor(255, 255, 250));
  cream.setColorAt(0.6, QColor(255, 248, 226));
  cream.setColorAt(1.0, QColor(238, 222, 186));
  return cream;
}

QPainterPath circle(QPointF centre, double r) {
  QPainterPath path;
  path.addEllipse(centre, r, r);
  return path;
}

// A drip: a tongue of cream hanging from `from`, `length` long, ending in a round drop.
QPainterPath drip(QPointF from, double width, double length) {
  QPainterPath tongue;
  tongue.addRoundedRect(QRectF(from.x() - width / 2, from.y() - width, width, length + width), width / 2,
                        width / 2);
  return tongue.united(circle(from + QPointF(0, length), width * 0.62));
}

// A blob with a bumpy edge: `bumps` round lumps on an ellipse.
QPainterPath lumpyBlob(QPointF centre, double rx, double ry, int bumps, double bumpSize) {
  QPainterPath blob;
  blob.addEllipse(centre, rx, ry);
  for (int i = 0; i < bumps; ++i) {
    const double angle = 2 * std::numbers::pi * (i + 0.5 * (i % 2)) / bumps;
    const QPointF at = centre + QPointF(std::cos(angle) * rx, std::sin(angle) * ry);
    blob = blob.united(circle(at, bumpSize * (0.8 + 0.4 * ((i * 7) % 3) / 2.0)));
  }
  return blob;
}

void paintCream(QPainter& painter, const QPainterPath& cream) {
  painter.setPen(creamPen());
  painter.setBrush(creamBrush(cream.boundingRect()));
  painter.drawPath(cream);
}

// Glossy dabs that make the cream look wet.
void paintGloss(QPainter& painter, std::initializer_list<QPointF> spots) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255, 230));
  for (const QPointF& spot : spots) painter.drawEllipse(spot, 2.2, 1.3);
}

}  // namespace

void paintPie(QPainter& painter, QPointF centre, double width, double degrees) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(centre);
  painter.rotate(degrees);
  const double w = width / 2;
  const double h = width * 0.2;
  QPainterPath tin;
  tin.moveTo(-w, 0);
  tin.lineTo(-w * 0.82, h * 1.6);
  tin.quadTo(0, h * 2.4, w * 0.82, h * 1.6);
  tin.lineTo(w, 0);
  tin.closeSubpath();
  QLinearGradient metal(-w, 0, w, 0);
  metal.setColorAt(0.0, kTinDark);
  metal.setColorAt(0.3, kTinLight);
  metal.setColorAt(1.0, kTinDark);
  painter.setPen(QPen(QColor(80, 84, 96), 1.0));
  painter.setBrush(metal);
  painter.drawPath(tin);
  painter.setPen(QPen(QColor(120, 80, 40), 1.0));
  painter.setBrush(kCrust);
  painter.drawEllipse(QPointF(0, 0), w, h);
  paintCream(painter, lumpyBlob(QPointF(0, -h * 0.35), w * 0.8, h * 0.75, 10, h * 0.45));
  paintGloss(painter, {QPointF(-w * 0.35, -h * 0.6), QPointF(w * 0.3, -h * 0.2)});
  painter.restore();
  paintCherry(painter, centre + QPointF(0, -h * 0.7));
}

void paintSplat(QPainter& painter, QPointF top) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(top);
  // A star of cream bursting out round the tin.
  QPainterPath burst = lumpyBlob(QPointF(0, 42), 30, 28, 12, 8);
  for (int i = 0; i < 10; ++i) {
    const double angle = 2 * std::numbers::pi * (i + 0.3) / 10;
    const double reach = 40 + 6 * ((i * 5) % 3);
    const QPointF tip = QPointF(0, 42) + QPointF(std::cos(angle) * reach, std::sin(angle) * reach * 0.85);
    QPainterPath spike;
    spike.moveTo(QPointF(0, 42) + QPointF(std::cos(angle - 0.22) * 26, std::sin(angle - 0.22) * 24));
    spike.lineTo(tip);
    spike.lineTo(QPointF(0, 42) + QPointF(std::cos(angle + 0.22) * 26, std::sin(angle + 0.22) * 24));
    spike.closeSubpath();
    burst = burst.united(spike).united(circle(tip, 3.2));
  }
  paintCream(painter, burst);
  // The tin's bottom, face-on: a silver disc with pressed rings.
  QRadialGradient metal(QPointF(-6, 34), 26);
  metal.setColorAt(0.0, QColor(250, 250, 252));
  metal.setColorAt(0.7, kTinLight);
  metal.setColorAt(1.0, kTinDark);
  painter.setPen(QPen(QColor(80, 84, 96), 1.2));
  painter.setBrush(metal);
  painter.drawEllipse(QPointF(0, 42), 21, 20);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(150, 156, 168), 1.0));
  painter.drawEllipse(QPointF(0, 42), 16, 15);
  painter.drawEllipse(QPointF(0, 42), 10, 9.5);
  paintGloss(painter, {QPointF(-22, 20), QPointF(24, 58), QPointF(-28, 55)});
  painter.restore();
}

void paintTin(QPainter& painter, QPointF centre, double degrees) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(centre);
  painter.rotate(degrees);
  QLinearGradient metal(0, -4, 0, 4);
  metal.setColorAt(0.0, kTinLight);
  metal.setColorAt(1.0, kTinDark);
  painter.setPen(QPen(QColor(80, 84, 96), 1.0));
  painter.setBrush(metal);
  QPainterPath tin;
  tin.moveTo(-15, -3);
  tin.lineTo(15, -3);
  tin.lineTo(12, 4);
  tin.lineTo(-12, 4);
  tin.closeSubpath();
  painter.drawPath(tin);
  paintCream(painter, lumpyBlob(QPointF(0, -3.5), 12, 2.5, 6, 2.2));
  painter.restore();
}

void paintCreamCover(QPainter& painter, QPointF top, double slide, bool peek) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(top);
  const double down = slide * 24;
  QPainterPath cream = lumpyBlob(QPointF(0, 50 + down), 31, 24 - slide * 4, 11, 6);
  const double drips[][3] = {{-22, 6, 8}, {-9, 5, 14}, {4, 6, 10}, {17, 5, 16}, {27, 4, 6}};
  for (const auto& d : drips) {
    cream = cream.united(drip(QPointF(d[0], 66 + down), d[1], d[2] * (0.6 + slide * 1.2)));
  }
  if (peek) {
    for (const double side : {-1.0, 1.0}) cream = cream.subtracted(circle(QPointF(side * 12.5, 36), 8.5));
  }
  paintCream(painter, cream);
  paintGloss(painter, {QPointF(-14, 34 + down), QPointF(10, 40 + down), QPointF(-4, 60 + down),
                       QPointF(18, 56 + down)});
  painter.restore();
}

void paintDrops(QPainter& painter, QPointF centre, double reach) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(creamPen());
  const double spread[][3] = {{-2.6, 1.0, 3.5}, {-2.0, 0.8, 2.6}, {-1.3, 1.1, 3.0}, {-0.6, 0.9, 2.2},
                              {-0.1, 1.0, 3.2}, {0.5, 0.85, 2.5}, {-3.0, 0.7, 2.0}, {-1.7, 0.6, 2.0}};
  for (const auto& s : spread) {
    const QPointF at = centre + QPointF(std::cos(s[0]) * reach * s[1], std::sin(s[0]) * reach * s[1] * 0.8);
    painter.setBrush(creamBrush(QRectF(at - QPointF(s[2], s[2]), at + QPointF(s[2], s[2]))));
    painter.drawEllipse(at, s[2], s[2] * 0.85);
  }
  painter.restore();
}

void paintCherry(QPainter& painter, QPointF at) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(70, 110, 30), 1.2, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  QPainterPath stalk;
  stalk.moveTo(at + QPointF(0, -6));
  stalk.quadTo(at + QPointF(1, -11), at + QPointF(5, -13));
  painter.drawPath(stalk);
  QRadialGradient fruit(at + QPointF(-1.5, -5), 5);
  fruit.setColorAt(0.0, QColor(255, 120, 120));
  fruit.setColorAt(0.5, QColor(220, 20, 40));
  fruit.setColorAt(1.0, QColor(130, 0, 20));
  painter.setPen(QPen(QColor(100, 0, 10), 1.0));
  painter.setBrush(fruit);
  painter.drawEllipse(at + QPointF(0, -3.5), 3.8, 3.5);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255, 200));
  painter.drawEllipse(at + QPointF(-1.3, -4.8), 1.0, 0.7);
  painter.restore();
}

}  // namespace drawassets
