// The counters' digits: ten seven-segment LED cells of 30 x 51, lit segments over dimmed ones.
#include "digits.h"

#include <QPainter>
#include <QPainterPath>
#include <array>

namespace drawassets {
namespace {

constexpr int kCellWidth = 30;
constexpr int kCellHeight = 51;

// Segments a to g: top, upper right, lower right, bottom, lower left, upper left, middle.
enum Segment { A, B, C, D, E, F, G };

// Which segments each digit lights, one bit per segment.
constexpr std::array<unsigned, 10> kLit = {
    0b0111111, 0b0000110, 0b1011011, 0b1001111, 0b1100110, 0b1101101, 0b1111101, 0b0000111, 0b1111111, 0b1101111,
};

// One segment as a long hexagon between two points, `thick` wide.
QPainterPath Bar(QPointF from, QPointF to, double thick) {
  const QPointF along = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
  const QPointF across(-along.y(), along.x());
  const double h = thick / 2;
  QPainterPath path;
  path.moveTo(from);
  path.lineTo(from + along * h + across * h);
  path.lineTo(to - along * h + across * h);
  path.lineTo(to);
  path.lineTo(to - along * h - across * h);
  path.lineTo(from + along * h - across * h);
  path.closeSubpath();
  return path;
}

QPainterPath SegmentShape(Segment s) {
  constexpr double kLeft = 6, kRight = 24, kTop = 5, kMiddle = 25.5, kBottom = 46, kGap = 1.2, kThick = 4.6;
  const QPointF tl(kLeft, kTop), tr(kRight, kTop), ml(kLeft, kMiddle), mr(kRight, kMiddle), bl(kLeft, kBottom),
      br(kRight, kBottom);
  const QPointF dx(kGap, 0), dy(0, kGap);
  switch (s) {
    case A:
      return Bar(tl + dx, tr - dx, kThick);
    case B:
      return Bar(tr + dy, mr - dy, kThick);
    case C:
      return Bar(mr + dy, br - dy, kThick);
    case D:
      return Bar(bl + dx, br - dx, kThick);
    case E:
      return Bar(ml + dy, bl - dy, kThick);
    case F:
      return Bar(tl + dy, ml - dy, kThick);
    case G:
      return Bar(ml + dx, mr - dx, kThick);
  }
  return {};
}

void PaintDigit(QPainter& painter, int digit) {
  // A slight forward lean, like the displays of a cash register.
  painter.save();
  painter.setTransform(QTransform(1, 0, -0.08, 1, 2.0, 0), true);
  for (int s = A; s <= G; ++s) {
    const QPainterPath shape = SegmentShape(Segment(s));
    if ((kLit[std::size_t(digit)] >> s) & 1U) {
      painter.strokePath(shape, QPen(QColor(40, 255, 80, 60), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      QLinearGradient glow(0, 0, 0, kCellHeight);
      glow.setColorAt(0.0, QColor(170, 255, 170));
      glow.setColorAt(0.5, QColor(60, 240, 90));
      glow.setColorAt(1.0, QColor(30, 200, 60));
      painter.fillPath(shape, glow);
    } else {
      painter.fillPath(shape, QColor(16, 46, 20));
    }
  }
  painter.restore();
}

}  // namespace

QImage NumbersStrip() {
  QImage strip(kCellWidth * 10, kCellHeight, QImage::Format_RGB32);
  strip.fill(Qt::black);
  QPainter painter(&strip);
  painter.setRenderHint(QPainter::Antialiasing);
  for (int d = 0; d < 10; ++d) {
    painter.save();
    painter.translate(kCellWidth * d, 0);
    painter.setClipRect(0, 0, kCellWidth, kCellHeight);
    PaintDigit(painter, d);
    painter.restore();
  }
  return strip;
}

}  // namespace drawassets
