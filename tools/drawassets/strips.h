// The hole pictures: the pop-up, pie and countdown strips, the start-again and game-over pictures, the rim.
#pragma once

#include <QImage>

namespace drawassets {

QImage PopUpStrip();    // 559 x 107: the empty hole, then the tycoon rising in four steps
QImage PieStrip();      // 1007 x 106: nine frames of a pie hitting him and his sinking away
QImage CountStrip();    // 444 x 107: 3, 2, 1, GO above the hole
QImage AgainPicture();  // 111 x 107: click here to start
QImage OverPicture();   // 111 x 107: GAME OVER
QImage FootPicture();   // 111 x 24: the lower rim

}  // namespace drawassets
