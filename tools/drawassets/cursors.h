// The seven game cursors, 32 x 32: black, white, transparent and screen-inverting pixels.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace drawassets {

struct CursorPicture {
  QString name;  // file stem: <name>-bits.png and <name>-mask.png
  QImage bits;   // 1-bit, black where the pixel is black or inverts the screen
  QImage mask;   // 1-bit, black where the pixel is black or white (opaque)
};

// Cursors 1 to 7 in order.
std::vector<CursorPicture> GameCursors();

}  // namespace drawassets
