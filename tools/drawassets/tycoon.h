// The target: a cartoon tycoon of our own, bald with a grey fringe, round glasses, a big grin, collar and tie.
#pragma once

#include <QPainterPath>
#include <QPointF>

class QPainter;

namespace drawassets {

enum class Mood {
  Smug,      // half-closed eyes and a wide grin
  Startled,  // eyes wide open, mouth an O
  Dazed,     // eyes screwed shut, mouth a wobbly line
};

// Size of the drawing in its own units: the head is 62 wide and 76 high, the suit reaches far below.
inline constexpr double kHeadHeight = 76;

// Paints the tycoon with the top of his bald head at `top`, in the painter's current coordinates.
void PaintTycoon(QPainter& painter, QPointF top, Mood mood);

// The outline of his head alone (without ears), with the top at (0, 0).
QPainterPath HeadOutline();

}  // namespace drawassets
