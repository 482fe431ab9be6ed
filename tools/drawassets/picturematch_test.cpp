// What the comparison of redrawn pictures lets through: the same picture, shading that a rasteriser
// change brings, a few stray pixels; and what it catches: a feature moved by one pixel, a new size.
#include "picturematch.h"

#include <gtest/gtest.h>
#include <QPainter>
#include <functional>

namespace {

using drawassets::LooksAlike;

QImage Committed(const char* name) {
  const QString path = QStringLiteral(SPLATTO_PICTURES "/") + QString::fromLatin1(name);
  return QImage(path).convertToFormat(QImage::Format_RGB32);
}

// The picture with every edge a quarter pixel further to the right: each pixel takes a quarter of
// its left neighbour, as a rasteriser that spreads coverage a little differently would draw it.
QImage ShiftedAQuarterPixel(const QImage& picture) {
  QImage shifted = picture.copy();
  const auto mix = [](int own, int left) { return (3 * own + left + 2) / 4; };
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 1; x < picture.width(); ++x) {
      const QRgb own = picture.pixel(x, y);
      const QRgb left = picture.pixel(x - 1, y);
      shifted.setPixel(x, y,
                       qRgb(mix(qRed(own), qRed(left)), mix(qGreen(own), qGreen(left)), mix(qBlue(own), qBlue(left))));
    }
  }
  return shifted;
}

// The picture with `feature` moved by (dx, dy) pixels over what lay beside it.
QImage WithFeatureMoved(const QImage& picture, const QRect& feature, int dx, int dy) {
  QImage moved = picture.copy();
  QPainter painter(&moved);
  painter.drawImage(feature.topLeft() + QPoint(dx, dy), picture.copy(feature));
  return moved;
}

// The picture with `count` pixels spread over it turned to their opposite colour.
QImage WithStrayPixels(const QImage& picture, int count) {
  QImage stray = picture.copy();
  for (int i = 0; i < count; ++i) {
    const QPoint at((i * 97 + 13) % stray.width(), (i * 31 + 7) % stray.height());
    stray.setPixel(at, stray.pixel(at) ^ 0x00FFFFFF);
  }
  return stray;
}

struct Case {
  const char* what;
  const char* picture;
  std::function<QImage(const QImage&)> change;
  bool alike;
};

// Places in the committed pictures: the pop-up strip's last frame begins at column 448.
const QRect kLeftLens(476, 30, 24, 24);
const QRect kNose(495, 44, 16, 15);
const QRect kDigitSeven(210, 0, 30, 51);

const Case kCases[] = {
    {"the same picture", "popup.bmp", [](const QImage& p) { return p; }, true},
    {"edges a quarter pixel further", "popup.bmp", ShiftedAQuarterPixel, true},
    {"lettering a quarter pixel further", "banner.bmp", ShiftedAQuarterPixel, true},
    {"a few stray pixels", "popup.bmp", [](const QImage& p) { return WithStrayPixels(p, 4); }, true},
    {"the left lens one pixel to the right", "popup.bmp",
     [](const QImage& p) { return WithFeatureMoved(p, kLeftLens, 1, 0); }, false},
    {"the nose one pixel down", "popup.bmp", [](const QImage& p) { return WithFeatureMoved(p, kNose, 0, 1); }, false},
    {"the seven one pixel to the left", "numbers.bmp",
     [](const QImage& p) { return WithFeatureMoved(p, kDigitSeven, -1, 0); }, false},
    {"one column less", "popup.bmp", [](const QImage& p) { return p.copy(0, 0, p.width() - 1, p.height()); }, false},
};

TEST(PictureMatch, LetsShadingThroughAndCatchesMovedFeatures) {
  for (const Case& c : kCases) {
    const QImage original = Committed(c.picture);
    ASSERT_FALSE(original.isNull()) << c.picture;
    const drawassets::PictureDifference difference = drawassets::ComparePictures(c.change(original), original);
    EXPECT_EQ(LooksAlike(c.change(original), original), c.alike)
        << c.what << ": " << difference.differingPixels << " pixels differ, up to " << difference.largestDifference;
  }
}

}  // namespace
