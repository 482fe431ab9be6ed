// The stretching copy takes, for each destination pixel, the source pixel under its centre.
#include <gtest/gtest.h>
#include <QImage>
#include <vector>

#include "game/framecopy.h"

namespace {

// Every pixel names itself: red is its column, green its row.
QImage CoordinateCoded(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x, y, 0));
  return image;
}

// The pop-up frame's stretch, 110 columns to 111: the middle column, 55, shows twice.
std::vector<int> PopUpColumns() {
  std::vector<int> columns;
  for (int x = 0; x < 111; ++x) columns.push_back(x <= 55 ? x : x - 1);
  return columns;
}

}  // namespace

// Stretches and squeezes where the pixel under a destination pixel's centre differs from the one
// under its left or top edge, along each axis and from a rectangle that does not start at 0.
TEST(CopyRectTest, SamplesTheSourceAtPixelCentres) {
  struct Case {
    const char* name;
    QRect from;
    int count;  // destination columns, or rows when `vertical`
    bool vertical;
    std::vector<int> sampled;  // the source column, or row, each destination pixel shows
  };
  const Case cases[] = {
      {"2 columns to 3", QRect(0, 0, 2, 1), 3, false, {0, 1, 1}},
      {"3 columns to 2", QRect(0, 0, 3, 1), 2, false, {0, 2}},
      {"4 columns to 7", QRect(0, 0, 4, 1), 7, false, {0, 0, 1, 2, 2, 3, 3}},
      {"columns 5 and 6 to 3", QRect(5, 0, 2, 1), 3, false, {5, 6, 6}},
      {"110 columns to 111", QRect(0, 0, 110, 1), 111, false, PopUpColumns()},
      {"2 rows to 3", QRect(0, 0, 1, 2), 3, true, {0, 1, 1}},
      {"24 rows to 23, from row 3", QRect(0, 3, 1, 24), 23, true, {3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 15,
                                                                   16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26}},
  };
  const QImage source = CoordinateCoded(200, 40);
  for (const Case& c : cases) {
    const QRect to = c.vertical ? QRect(0, 0, 1, c.count) : QRect(0, 0, c.count, 1);
    QImage dest(to.size(), QImage::Format_RGB32);
    dest.fill(qRgb(255, 255, 255));
    CopyRect(dest, to, source, c.from);
    std::vector<int> sampled;
    for (int i = 0; i < c.count; ++i) {
      const QRgb pixel = c.vertical ? dest.pixel(0, i) : dest.pixel(i, 0);
      sampled.push_back(c.vertical ? qGreen(pixel) : qRed(pixel));
    }
    EXPECT_EQ(sampled, c.sampled) << c.name;
  }
}

// A copy limited to a clip sets exactly the pixels a whole copy sets inside the clip, stretched,
// squeezed or unscaled, and leaves every pixel outside it as it was.
TEST(CopyRectWithinTest, SetsWhatAWholeCopySetsInsideTheClipAndNothingElse) {
  struct Case {
    QRect to;
    QRect from;
    QRect clip;
  };
  const Case cases[] = {
      {{0, 0, 111, 107}, {112, 0, 110, 107}, {40, 10, 30, 50}},    // stretched, clip across the doubled column
      {{0, 0, 111, 107}, {0, 0, 111, 107}, {0, 0, 111, 107}},      // unscaled, whole area
      {{5, 5, 50, 40}, {10, 20, 100, 80}, {0, 0, 30, 200}},        // squeezed, clip beyond the area
      {{0, 0, 111, 107}, {300, 0, 111, 107}, {100, 100, 40, 40}},  // clip past the picture's corner
      {{0, 0, 111, 107}, {0, 0, 111, 107}, {}},                    // empty clip
  };
  const QImage source = CoordinateCoded(250, 120);
  for (const Case& c : cases) {
    QImage before(111, 131, QImage::Format_RGB32);
    before.fill(Qt::blue);
    QImage whole = before.copy();
    CopyRect(whole, c.to, source, c.from);
    QImage clipped = before.copy();
    CopyRectWithin(clipped, c.to, source, c.from, c.clip);
    for (int y = 0; y < before.height(); ++y) {
      for (int x = 0; x < before.width(); ++x) {
        const QRgb expected = c.clip.contains(x, y) ? whole.pixel(x, y) : before.pixel(x, y);
        ASSERT_EQ(clipped.pixel(x, y), expected) << "pixel " << x << "," << y << " of clip " << c.clip.x() << ","
                                                 << c.clip.y() << " " << c.clip.width() << "x" << c.clip.height();
      }
    }
  }
}
