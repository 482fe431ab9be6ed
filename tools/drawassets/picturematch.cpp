// Whether a redrawn picture still looks like its committed copy.
#include "picturematch.h"

#include <algorithm>
#include <cstdlib>

namespace drawassets {
namespace {

// The largest change of one channel between two pixels; two fully transparent pixels are equal
// whatever colour they carry.
int PixelDifference(QRgb a, QRgb b) {
  if (qAlpha(a) == 0 && qAlpha(b) == 0) return 0;
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
                   std::abs(qAlpha(a) - qAlpha(b))});
}

}  // namespace

PictureDifference ComparePictures(const QImage& fresh, const QImage& committed) {
  PictureDifference difference;
  if (fresh.size() != committed.size()) {
    difference.sameSize = false;
    return difference;
  }
  const QImage a = fresh.convertToFormat(QImage::Format_ARGB32);
  const QImage b = committed.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < a.height(); ++y) {
    const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) {
      const int change = PixelDifference(rowA[x], rowB[x]);
      difference.largestDifference = std::max(difference.largestDifference, change);
      if (change > kPixelBound) ++difference.differingPixels;
    }
  }
  return difference;
}

int AllowedDifferingPixels(const QImage& picture) { return 4 + picture.width() * picture.height() / 5000; }

bool LooksAlike(const QImage& fresh, const QImage& committed) {
  const PictureDifference difference = ComparePictures(fresh, committed);
  return difference.sameSize && difference.differingPixels <= AllowedDifferingPixels(committed);
}

}  // namespace drawassets
