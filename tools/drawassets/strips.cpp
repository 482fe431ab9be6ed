// The hole pictures: the pop-up, pie and countdown strips, the start-again and game-over pictures, the rim.
#include "strips.h"

#include "cream.h"
#include "hole.h"
#include "lettering.h"
#include "tycoon.h"

#include <QPainter>
#include <array>
#include <functional>
#include <vector>

namespace drawassets {
namespace {

using Figure = std::function<void(QPainter&)>;

// Frames side by side, `pitch` columns apart; the columns between them stay black.
QImage Strip(const std::vector<QImage>& frames, int pitch, int width, int height) {
  // The width is given, not worked out from the frames, so it must change along with their number
  // or pitch: nine frames 112 apart, each 111 wide, need 8 * 112 + 111 = 1007 columns.
  QImage strip(width, height, QImage::Format_RGB32);
  strip.fill(Qt::black);
  QPainter painter(&strip);
  for (std::size_t f = 0; f < frames.size(); ++f) painter.drawImage(int(f) * pitch, 0, frames[f]);
  return strip;
}

// The head top of the tycoon fully up; each step of the rise is `kRiseStep` lower.
constexpr double kFullyUp = 5;
constexpr double kRiseStep = 21;

QPointF HeadTop(double y) { return QPointF(kCentreX, y); }

Figure TycoonAt(double y, Mood mood) {
  // Captures by value, because the figure is run by DrawHole after this function has returned.
  return [=](QPainter& painter) { PaintTycoon(painter, HeadTop(y), mood); };
}

// Lettering that stands above the hole: white-edged, dark-outlined, with a drop shadow.
void PaintSign(QPainter& painter, const QPainterPath& letters, const QColor& top, const QColor& bottom) {
  // The gradient spans the letters' own bounds, so a sign of any height runs from its full top
  // colour to its full bottom colour.
  const QRectF bounds = letters.boundingRect();
  QLinearGradient fill(bounds.topLeft(), bounds.bottomLeft());
  fill.setColorAt(0.0, top);
  fill.setColorAt(1.0, bottom);
  LetterStyle style;
  style.fill = fill;
  style.outline = QColor(30, 20, 40);
  // Fitted measures the bare letters, so this edge reaches 1.6 beyond the box, and with the shadow
  // offset up to 3.1 on the right and 3.6 below. The boxes need that much room around them.
  style.outlineWidth = 1.6;
  style.shadow = QColor(0, 0, 0, 90);
  style.shadowOffset = QPointF(1.5, 2);
  style.shine = QColor(255, 255, 255, 150);
  PaintLettering(painter, letters, style);
}

// The size of 64 does not set the final size, as Fitted rescales the outline to the box.
Figure SignOf(const QString& text, const QRectF& box, const QColor& top, const QColor& bottom) {
  return
      [=](QPainter& painter) { PaintSign(painter, Fitted(TextOutline(text, Face::HeavySans, 64), box), top, bottom); };
}

// Pie frame f: the figure drawn in the hole.
Figure PieFigure(int f) {
  // The figures paint from back to front: the tycoon first, then whatever lies on or before him.
  // Frames 0 to 3 keep him fully up.
  switch (f) {
    case 0:
      return [](QPainter& painter) {
        PaintTycoon(painter, HeadTop(kFullyUp), Mood::Startled);
        painter.setPen(QPen(QColor(120, 120, 130, 150), 1.4, Qt::SolidLine, Qt::RoundCap));
        // Three streaks beside the pie that spread as they go: they start 5 apart and end 6 apart.
        for (int i = 0; i < 3; ++i) painter.drawLine(QPointF(98, 80 + i * 5), QPointF(108, 84 + i * 6));
        PaintPie(painter, QPointF(80, 70), 40, -22);
      };
    case 1:
      return [](QPainter& painter) {
        PaintTycoon(painter, HeadTop(kFullyUp), Mood::Startled);
        PaintSplat(painter, HeadTop(kFullyUp));
      };
    case 2:
      return [](QPainter& painter) {
        PaintTycoon(painter, HeadTop(kFullyUp), Mood::Dazed);
        // The third argument grows from frame to frame, 0.0, 0.35, 0.7 and then 1.0, which carries
        // the cream's slide; it must not step back between frames.
        PaintCreamCover(painter, HeadTop(kFullyUp), 0.0, false);
        PaintDrops(painter, QPointF(kCentreX, 40), 50);
        PaintTin(painter, QPointF(88, 84), 35);
        PaintCherry(painter, QPointF(kCentreX - 4, kFullyUp + 4));
      };
    case 3:
      return [](QPainter& painter) {
        PaintTycoon(painter, HeadTop(kFullyUp), Mood::Dazed);
        PaintCreamCover(painter, HeadTop(kFullyUp), 0.35, true);
        PaintCherry(painter, QPointF(kCentreX - 4, kFullyUp + 5));
      };
    default: {
      // Frames 4 to 8: the cream slides on and the tycoon sinks back into the hole.
      const std::array<double, 5> top = {kFullyUp, kFullyUp + 17, kFullyUp + 36, kFullyUp + 56, kFullyUp + 80};
      // Holds for f from 4 to 8 only, as the array has five entries. The head tops are 5, 22, 41,
      // 61 and 85.
      const double y = top[std::size_t(f - 4)];
      return [=](QPainter& painter) {
        PaintTycoon(painter, HeadTop(y), Mood::Dazed);
        PaintCreamCover(painter, HeadTop(y), f == 4 ? 0.7 : 1.0, false);
        PaintCherry(painter, QPointF(kCentreX - 4, y + 6));
      };
    }
  }
}

}  // namespace

// Frame 0 is the hole with no figure. Frames 1 to 4 put the head top at 68, 47, 26 and 5, so the
// last one is fully up.
QImage PopUpStrip() {
  std::vector<QImage> frames{FrameOf(DrawHole({}))};
  for (int f = 1; f <= 4; ++f)
    frames.push_back(FrameOf(DrawHole(TycoonAt(kFullyUp + (4 - f) * kRiseStep, Mood::Smug))));
  return Strip(frames, kHoleWidth + 1, 559, kFrameHeight);
}

QImage PieStrip() {
  // One row fewer than the 107 of the other strips; the same number cuts the frames and sizes the
  // strip, so the two stay equal.
  constexpr int kRows = 106;
  std::vector<QImage> frames;
  for (int f = 0; f < 9; ++f) frames.push_back(FrameOf(DrawHole(PieFigure(f)), kRows));
  return Strip(frames, kHoleWidth + 1, 1007, kRows);
}

// The pitch here is the bare hole width, so the four frames touch: 4 * 111 = 444, with no black
// columns between them.
QImage CountStrip() {
  const QRectF box(18, 7, 75, 58);
  const std::array<Figure, 4> signs = {
      SignOf("3", box, QColor(255, 236, 90), QColor(255, 140, 20)),
      SignOf("2", box, QColor(255, 236, 90), QColor(255, 140, 20)),
      SignOf("1", box, QColor(255, 236, 90), QColor(255, 140, 20)),
      SignOf("GO!", QRectF(7, 14, 96, 50), QColor(170, 255, 120), QColor(20, 170, 40)),
  };
  std::vector<QImage> frames;
  for (const Figure& sign : signs) frames.push_back(FrameOf(DrawHole(sign)));
  return Strip(frames, kHoleWidth, 444, kFrameHeight);
}

QImage AgainPicture() {
  return FrameOf(DrawHole([](QPainter& painter) {
    PaintSign(painter, Fitted(TextOutline("CLICK", Face::HeavySans, 64), QRectF(8, 3, 95, 22)), QColor(255, 250, 160),
              QColor(255, 170, 30));
    // This is the longest line, and Fitted shrinks long text by the box's width, so the condensed
    // face leaves its letters taller.
    PaintSign(painter, Fitted(TextOutline("HERE TO", Face::CondensedSans, 64), QRectF(10, 27, 91, 17)),
              QColor(255, 255, 255), QColor(170, 220, 255));
    PaintSign(painter, Fitted(TextOutline("START", Face::HeavySans, 64), QRectF(8, 46, 95, 22)), QColor(170, 255, 120),
              QColor(20, 170, 40));
    PaintPie(painter, QPointF(kCentreX, 86), 38, 0);
  }));
}

QImage OverPicture() {
  return FrameOf(DrawHole([](QPainter& painter) {
    PaintSign(painter, Fitted(TextOutline("GAME", Face::HeavySans, 64), QRectF(8, 6, 95, 28)), QColor(255, 150, 130),
              QColor(210, 20, 20));
    PaintSign(painter, Fitted(TextOutline("OVER", Face::HeavySans, 64), QRectF(8, 38, 95, 28)), QColor(255, 150, 130),
              QColor(210, 20, 20));
  }));
}

// Cut from the same empty hole that opens the pop-up strip, so the rim matches it.
QImage FootPicture() { return FootOf(DrawHole({})); }

}  // namespace drawassets
