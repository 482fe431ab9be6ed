// The application icon: a cream pie with a cherry on a round red badge, on a transparent ground.
#pragma once

#include <QByteArray>
#include <QImage>

namespace drawassets {

// The icon drawn afresh at `size` x `size` pixels (not scaled down from a larger one).
QImage IconPicture(int size);

// The same drawing as a scalable picture (SVG) on a 64 x 64 view box.
QByteArray IconSvg();

}  // namespace drawassets
