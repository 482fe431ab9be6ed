// The counters' digits: ten seven-segment LED cells of 30 x 51, lit segments over dimmed ones.
#pragma once

#include <QImage>

namespace drawassets {

QImage NumbersStrip();  // 300 x 51, digit d in the cell at column 30 d

}  // namespace drawassets
