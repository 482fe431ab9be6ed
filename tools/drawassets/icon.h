// The application icon: a cream pie with a cherry on a round red badge, on a transparent ground.
#pragma once

#include <QImage>

namespace drawassets {

// The icon drawn afresh at `size` x `size` pixels (not scaled down from a larger one).
QImage IconPicture(int size);

}  // namespace drawassets
