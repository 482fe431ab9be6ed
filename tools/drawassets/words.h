// The lettering on the black panel: the title banner and the words Score: and Time:.
#pragma once

#include <QImage>

namespace drawassets {

QImage bannerPicture();     // 594 x 31: the title
QImage scoreWordPicture();  // 119 x 51: "Score:" in red
QImage timeWordPicture();   // 119 x 51: "Time:" in red

}  // namespace drawassets
