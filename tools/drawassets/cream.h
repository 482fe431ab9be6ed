// The cream pie and what it leaves behind: the pie in flight, the splat, dripping cream and flying drops.
#pragma once

#include <QColor>
#include <QPointF>

class QPainter;

namespace drawassets {

// A whole pie seen from a little above, `width` wide, centred on `centre`, turned by `degrees`.
void PaintPie(QPainter& painter, QPointF centre, double width, double degrees);

// The moment of impact on the tycoon whose head top is at `top`: the tin flat on his face, cream bursting out.
void PaintSplat(QPainter& painter, QPointF top);

// The empty tin seen edge-on, falling away, centred on `centre` and turned by `degrees`.
void PaintTin(QPainter& painter, QPointF centre, double degrees);

// Cream covering the face of the tycoon whose head top is at `top`. `slide` 0 covers brow to chin,
// 1 has slid down over mouth and collar with long drips; `peek` leaves holes for the eyes.
void PaintCreamCover(QPainter& painter, QPointF top, double slide, bool peek);

// Drops of cream flying outwards from `centre`, `reach` pixels out.
void PaintDrops(QPainter& painter, QPointF centre, double reach);

// A splash of `colour`, `rx` x `ry` at its heart, spikes and drops reaching out further.
void PaintSplash(QPainter& painter, QPointF centre, double rx, double ry, const QColor& colour);

// A cherry sitting at `at` (the bottom of the fruit), stalk up.
void PaintCherry(QPainter& painter, QPointF at);

}  // namespace drawassets
