// The lettering on the black panel: the title banner and the words Score: and Time:.
#pragma once

#include <QImage>

namespace drawassets {

QImage BannerPicture();     // 594 x 31: the title
QImage ScoreWordPicture();  // 119 x 51: "Score:" in red
QImage TimeWordPicture();   // 119 x 51: "Time:" in red

}  // namespace drawassets
