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
QImage strip(const std::vector<QImage>& frames, int pitch, int width, int height) {
  QImage strip(width, height, QImage::Format_RGB32);
  strip.fill(Qt::black);
  QPainter painter(&strip);
  for (std::size_t f = 0; f < frames.size(); ++f) painter.drawImage(int(f) * pitch, 0, frames[f]);
  return strip;
}

// The head top of the tycoon fully up; each step of the rise is `kRiseStep` lower.
constexpr double kFullyUp = 5;
constexpr double kRiseStep = 21;

QPointF headTop(double y) { return QPointF(kCentreX, y); }

Figure tycoonAt(double y, Mood mood) {
  return [=](QPainter& painter) { paintTycoon(painter, headTop(y), mood); };
}

// Lettering that stands above the hole: white-edged, dark-outlined, with a drop shadow.
void paintSign(QPainter& painter, const QPainterPath& letters, const QColor& top, const QColor& bottom) {
  const QRectF bounds = letters.boundingRect();
  QLinearGradient fill(bounds.topLeft(), bounds.bottomLeft());
  fill.setColorAt(0.0, top);
  fill.setColorAt(1.0, bottom);
  LetterStyle style;
  style.fill = fill;
  style.outline = QColor(30, 20, 40);
  style.outlineWidth = 1.6;
  style.shadow = QColor(0, 0, 0, 90);
  style.shadowOffset = QPointF(1.5, 2);
  style.shine = QColor(255, 255, 255, 150);
  paintLettering(painter, letters, style);
}

Figure signOf(const QString& text, const QRectF& box, const QColor& top, const QColor& bottom) {
  return [=](QPainter& painter) {
    paintSign(painter, fitted(textOutline(text, Face::HeavySans, 64), box), top, bottom);
  };
}

// Pie frame f: the figure drawn in the hole.
Figure pieFigure(int f) {
  switch (f) {
    case 0:
      return [](QPainter& painter) {
        paintTycoon(painter, headTop(kFullyUp), Mood::Startled);
        painter.setPen(QPen(QColor(120, 120, 130, 150), 1.4, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 3; ++i) painter.drawLine(QPointF(98, 80 + i * 5), QPointF(108, 84 + i * 6));
        paintPie(painter, QPointF(80, 70), 40, -22);
      };
    case 1:
      return [](QPainter& painter) {
        paintTycoon(painter, headTop(kFullyUp), Mood::Startled);
        paintSplat(painter, headTop(kFullyUp));
      };
    case 2:
      return [](QPainter& painter) {
        paintTycoon(painter, headTop(kFullyUp), Mood::Dazed);
        paintCreamCover(painter, headTop(kFullyUp), 0.0, false);
        paintDrops(painter, QPointF(kCentreX, 40), 50);
        paintTin(painter, QPointF(88, 84), 35);
        paintCherry(painter, QPointF(kCentreX - 4, kFullyUp + 4));
      };
    case 3:
      return [](QPainter& painter) {
        paintTycoon(painter, headTop(kFullyUp), Mood::Dazed);
        paintCreamCover(painter, headTop(kFullyUp), 0.35, true);
        paintCherry(painter, QPointF(kCentreX - 4, kFullyUp + 5));
      };
    default: {
      // Frames 4 to 8: the cream slides on and the tycoon sinks back into the hole.
      const std::array<double, 5> top = {kFullyUp, kFullyUp + 17, kFullyUp + 36, kFullyUp + 56, kFullyUp + 80};
      const double y = top[std::size_t(f - 4)];
      return [=](QPainter& painter) {
        paintTycoon(painter, headTop(y), Mood::Dazed);
        paintCreamCover(painter, headTop(y), f == 4 ? 0.7 : 1.0, false);
        paintCherry(painter, QPointF(kCentreX - 4, y + 6));
      };
    }
  }
}

}  // namespace

QImage moleStrip() {
  std::vector<QImage> frames{frameOf(drawHole({}))};
  for (int f = 1; f <= 4; ++f) frames.push_back(frameOf(drawHole(tycoonAt(kFullyUp + (4 - f) * kRiseStep, Mood::Smug))));
  return strip(frames, kHoleWidth + 1, 559, kFrameHeight);
}

QImage pieStrip() {
  constexpr int kRows = 106;
  std::vector<QImage> frames;
  for (int f = 0; f < 9; ++f) frames.push_back(frameOf(drawHole(pieFigure(f)), kRows));
  return strip(frames, kHoleWidth + 1, 1007, kRows);
}

QImage countStrip() {
  const QRectF box(18, 7, 75, 58);
  const std::array<Figure, 4> signs = {
      signOf("3", box, QColor(255, 236, 90), QColor(255, 140, 20)),
      signOf("2", box, QColor(255, 236, 90), QColor(255, 140, 20)),
      signOf("1", box, QColor(255, 236, 90), QColor(255, 140, 20)),
      signOf("GO!", QRectF(7, 14, 96, 50), QColor(170, 255, 120), QColor(20, 170, 40)),
  };
  std::vector<QImage> frames;
  for (const Figure& sign : signs) frames.push_back(frameOf(drawHole(sign)));
  return strip(frames, kHoleWidth, 444, kFrameHeight);
}

QImage againPicture() {
  return frameOf(drawHole([](QPainter& painter) {
    paintSign(painter, fitted(textOutline("CLICK", Face::HeavySans, 64), QRectF(8, 3, 95, 22)),
              QColor(255, 250, 160), QColor(255, 170, 30));
    paintSign(painter, fitted(textOutline("HERE TO", Face::CondensedSans, 64), QRectF(10, 27, 91, 17)),
              QColor(255, 255, 255), QColor(170, 220, 255));
    paintSign(painter, fitted(textOutline("START", Face::HeavySans, 64), QRectF(8, 46, 95, 22)),
              QColor(170, 255, 120), QColor(20, 170, 40));
    paintPie(painter, QPointF(kCentreX, 86), 38, 0);
  }));
}

QImage overPicture() {
  return frameOf(drawHole([](QPainter& painter) {
    paintSign(painter, fitted(textOutline("GAME", Face::HeavySans, 64), QRectF(8, 6, 95, 28)),
              QColor(255, 150, 130), QColor(210, 20, 20));
    paintSign(painter, fitted(textOutline("OVER", Face::HeavySans, 64), QRectF(8, 38, 95, 28)),
              QColor(255, 150, 130), QColor(210, 20, 20));
  }));
}

QImage footPicture() { return footOf(drawHole({})); }

}  // namespace drawassets
