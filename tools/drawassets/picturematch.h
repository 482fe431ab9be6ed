// Whether a redrawn picture still looks like its committed copy: the small shading changes that a
// new rasteriser or font release brings pass, a moved or changed feature does not.
#pragma once

#include <QImage>

namespace drawassets {

struct PictureDifference {
  bool sameSize = true;
  int differingPixels = 0;    // pixels whose difference exceeds kPixelBound
  int largestDifference = 0;  // of any channel, alpha included, 0 to 255
};

// A pixel differs when one of its channels moves by more than this: a quarter-pixel shift of an
// edge changes it by up to a quarter of the edge's contrast, a whole pixel by all of it.
inline constexpr int kPixelBound = 96;

PictureDifference ComparePictures(const QImage& fresh, const QImage& committed);

// The number of differing pixels a picture may have: a few, and one in 5000 on large pictures.
int AllowedDifferingPixels(const QImage& picture);

bool LooksAlike(const QImage& fresh, const QImage& committed);

}  // namespace drawassets
