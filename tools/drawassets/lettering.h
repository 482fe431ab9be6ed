// Lettering as outlines: text turned into paths from fixed font files, and a cartoon style to paint them.
#pragma once

#include <QBrush>
#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QString>

class QPainter;

namespace drawassets {

enum class Face { HeavySans, CondensedSans };

// True when the font files the lettering needs can be read.
bool LettersAvailable();

// The outline of `text` in `face` at `pixelSize`, baseline at y 0, starting at x 0.
QPainterPath TextOutline(const QString& text, Face face, double pixelSize);

// `outline` scaled uniformly to fit `box` and centred in it.
QPainterPath Fitted(const QPainterPath& outline, const QRectF& box);

// `outline` stretched to fill `box` exactly, each axis on its own.
QPainterPath Stretched(const QPainterPath& outline, const QRectF& box);

struct LetterStyle {
  QBrush fill;
  QColor outline;
  double outlineWidth = 2.0;
  QColor shadow = QColor(0, 0, 0, 0);
  QPointF shadowOffset = QPointF(2, 2);
  QColor shine = QColor(255, 255, 255, 0);  // a highlight over the upper half
};

// Paints the lettering: shadow, then a thick outline, then the fill and the shine.
void PaintLettering(QPainter& painter, const QPainterPath& letters, const LetterStyle& style);

}  // namespace drawassets
