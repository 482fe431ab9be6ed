// The hole every picture sits in: a dark opening in a red rim, drawn on the whole 111 x 131 hole surface.
#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <functional>

class QPainter;

namespace drawassets {

// The hole surface: rows 0-106 are the frame area, rows 107-130 the rim picture below it.
inline constexpr int kHoleWidth = 111;
inline constexpr int kHoleHeight = 131;
inline constexpr int kFrameHeight = 107;
inline constexpr int kFootHeight = 24;

// Where things lie on the surface. The opening ends above row 106, so that row is rim everywhere:
// a pie frame, one row short, leaves it as the frame before drew it.
inline constexpr double kCentreX = 55.5;
inline const QRectF kOpening(kCentreX - 41, 77, 82, 28);  // the dark mouth of the hole
inline const QRectF kRimTop(kCentreX - 53, 70, 106, 48);  // the rim's upper face
inline constexpr double kRimDepth = 6;                    // the rim's front face below it
inline constexpr double kFigureFloor = 106;               // nothing that rises out reaches this row

// Draws one hole surface: white ground, the rim and the opening, then `figure` (whatever rises out of
// the hole, may be empty), then the front lip of the rim over the figure's lower part.
QImage DrawHole(const std::function<void(QPainter&)>& figure);

// The frame area (rows 0-106) of a hole surface, `rows` rows of it.
QImage FrameOf(const QImage& surface, int rows = kFrameHeight);

// The rim picture: the 24 rows below the frame area of the empty hole.
QImage FootOf(const QImage& surface);

}  // namespace drawassets
