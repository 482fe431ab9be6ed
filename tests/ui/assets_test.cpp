// The built-in pictures, cursors and icon: sizes, frame layout, hot spots and pixel kinds.
#include "desktop/gamecursors.h"

#include <gtest/gtest.h>
#include <QBitmap>
#include <QImage>
#include <map>

namespace {

struct PictureCase {
  const char* path;
  int width;
  int height;
};

constexpr PictureCase kPictures[] = {
    {":/pictures/popup.bmp", 559, 107},   {":/pictures/pie.bmp", 1007, 106},  {":/pictures/count.bmp", 444, 107},
    {":/pictures/numbers.bmp", 300, 51},  {":/pictures/again.bmp", 111, 107}, {":/pictures/over.bmp", 111, 107},
    {":/pictures/foot.bmp", 111, 24},     {":/pictures/banner.bmp", 594, 31}, {":/pictures/scoreword.bmp", 119, 51},
    {":/pictures/timeword.bmp", 119, 51},
};

QImage Picture(const char* path) { return QImage(QString::fromLatin1(path)).convertToFormat(QImage::Format_RGB32); }

bool ColumnIsBlack(const QImage& image, int x) {
  for (int y = 0; y < image.height(); ++y) {
    if (image.pixel(x, y) != qRgb(0, 0, 0)) return false;
  }
  return true;
}

// The row of one 111-column frame starting at column `left`.
std::vector<QRgb> FrameRow(const QImage& image, int left, int y) {
  std::vector<QRgb> row;
  for (int x = left; x < left + 111; ++x) row.push_back(image.pixel(x, y));
  return row;
}

enum class Kind { Black, White, Clear, Invert };

// The kind of every pixel of a cursor, row by row.
struct CursorKinds {
  QImage bits;
  QImage mask;
  explicit CursorKinds(const QCursor& cursor)
      : bits(cursor.bitmap().toImage().convertToFormat(QImage::Format_RGB32)),
        mask(cursor.mask().toImage().convertToFormat(QImage::Format_RGB32)) {}
  Kind at(QPoint point) const {
    const bool bit = bits.pixel(point) == qRgb(0, 0, 0);
    const bool opaque = mask.pixel(point) == qRgb(0, 0, 0);
    if (opaque) return bit ? Kind::Black : Kind::White;
    return bit ? Kind::Invert : Kind::Clear;
  }
};

Kind KindAt(const QCursor& cursor, QPoint at) { return CursorKinds(cursor).at(at); }

}  // namespace

// Every built-in picture is embedded and has the size the playfield copies from.
TEST(Assets, EveryPictureHasItsSize) {
  for (const PictureCase& c : kPictures) {
    const QImage image = Picture(c.path);
    ASSERT_FALSE(image.isNull()) << c.path;
    EXPECT_EQ(image.size(), QSize(c.width, c.height)) << c.path;
  }
}

// The pop-up and pie strips hold frames 112 columns apart with a black column between two frames.
TEST(Assets, StripsHaveBlackSeparatorColumns) {
  for (const auto& [path, frames] : {std::pair{":/pictures/popup.bmp", 5}, std::pair{":/pictures/pie.bmp", 9}}) {
    const QImage strip = Picture(path);
    for (int f = 0; f + 1 < frames; ++f) {
      EXPECT_TRUE(ColumnIsBlack(strip, 112 * f + 111)) << path << " after frame " << f;
      EXPECT_FALSE(ColumnIsBlack(strip, 112 * f + 110)) << path << " last column of frame " << f;
      EXPECT_FALSE(ColumnIsBlack(strip, 112 * (f + 1))) << path << " first column of frame " << f + 1;
    }
  }
}

// Every frame that fills a hole ends in the same rim row, so the rim below never shows a seam that moves.
TEST(Assets, HoleFramesEndInTheSameRimRow) {
  const QImage popUp = Picture(":/pictures/popup.bmp");
  const QImage count = Picture(":/pictures/count.bmp");
  const std::vector<QRgb> rim = FrameRow(popUp, 0, 106);
  for (int f = 1; f < 5; ++f) EXPECT_EQ(FrameRow(popUp, 112 * f, 106), rim) << "pop-up frame " << f;
  for (int f = 0; f < 4; ++f) EXPECT_EQ(FrameRow(count, 111 * f, 106), rim) << "countdown frame " << f;
  EXPECT_EQ(FrameRow(Picture(":/pictures/again.bmp"), 0, 106), rim);
  EXPECT_EQ(FrameRow(Picture(":/pictures/over.bmp"), 0, 106), rim);
}

// Cursors 1 to 7 load as 32 x 32 cursors with the hot spots of the cursor table.
TEST(Assets, GameCursorsHaveTheirHotSpots) {
  const QPoint hotSpots[] = {{16, 16}, {7, 3}, {15, 14}, {10, 0}, {15, 15}, {15, 15}, {13, 4}};
  for (int number = 1; number <= 7; ++number) {
    const std::optional<QCursor> cursor = LoadGameCursor(number);
    ASSERT_TRUE(cursor.has_value()) << number;
    EXPECT_EQ(cursor->shape(), Qt::BitmapCursor) << number;
    EXPECT_EQ(cursor->hotSpot(), hotSpots[number - 1]) << number;
    EXPECT_EQ(cursor->bitmap().size(), QSize(32, 32)) << number;
    EXPECT_EQ(cursor->mask().size(), QSize(32, 32)) << number;
  }
}

namespace {

// Pixels of the game cursors and the kind each one has.
struct CursorPixelCase {
  int number;
  QPoint at;
  Kind kind;
};
const CursorPixelCase kCursorPixels[] = {
    {1, {16, 16}, Kind::Black},                              // the cross at the pie's centre
    {1, {16, 10}, Kind::White},                              // cream
    {1, {0, 0}, Kind::Clear},    {2, {7, 3}, Kind::White},   // the finger tip
    {3, {15, 14}, Kind::Clear},                              // the gap at the centre of the cross hair
    {3, {15, 5}, Kind::Black},   {4, {10, 0}, Kind::Black},  // the muzzles' tip
    {5, {15, 15}, Kind::Invert},                             // the centre dot
    {5, {15, 8}, Kind::White},   {5, {15, 5}, Kind::Black},
    {6, {15, 15}, Kind::Invert}, {6, {15, 1}, Kind::White},  // the outer ring
    {7, {13, 4}, Kind::Black},                               // the apex
};

}  // namespace

// The cursors use all four kinds of pixel where their pictures need them.
TEST(Assets, CursorPixelsHaveTheirKinds) {
  for (const CursorPixelCase& c : kCursorPixels) {
    const std::optional<QCursor> cursor = LoadGameCursor(c.number);
    ASSERT_TRUE(cursor.has_value()) << c.number;
    EXPECT_EQ(KindAt(*cursor, c.at), c.kind) << "cursor " << c.number << " at " << c.at.x() << "," << c.at.y();
  }
}

// As the one picture Wayland takes, every cursor keeps its black, white and clear pixels, and
// its inverting pixels show black.
TEST(Assets, CursorPicturesKeepEveryVisiblePixel) {
  const std::map<Kind, QRgb> shown = {{Kind::Black, qRgb(0, 0, 0)},
                                      {Kind::White, qRgb(255, 255, 255)},
                                      {Kind::Clear, qRgba(0, 0, 0, 0)},
                                      {Kind::Invert, qRgb(0, 0, 0)}};
  for (const CursorPixelCase& c : kCursorPixels) {
    const std::optional<QCursor> cursor = LoadGameCursor(c.number, 1);
    ASSERT_TRUE(cursor.has_value()) << c.number;
    const QImage picture = CursorPicture(cursor->bitmap(), cursor->mask());
    ASSERT_EQ(picture.size(), QSize(32, 32)) << c.number;
    EXPECT_EQ(picture.pixel(c.at), shown.at(c.kind)) << "cursor " << c.number << " at " << c.at.x() << "," << c.at.y();
  }
}

// At a device pixel ratio of 2 every cursor is 64 x 64 device pixels, each pixel a sharp 2 x 2
// block of the same kind, and the hot spot lies on the block of the hot pixel.
TEST(Assets, CursorsScaleWithTheDevicePixelRatio) {
  constexpr int kScale = 2;
  for (int number = 1; number <= 7; ++number) {
    const std::optional<QCursor> plain = LoadGameCursor(number, 1);
    const std::optional<QCursor> scaled = LoadGameCursor(number, kScale);
    ASSERT_TRUE(plain && scaled) << number;
    EXPECT_EQ(scaled->bitmap().size(), QSize(64, 64)) << number;
    EXPECT_EQ(scaled->mask().size(), QSize(64, 64)) << number;
    EXPECT_EQ(scaled->hotSpot(), plain->hotSpot() * kScale) << number;
    const CursorKinds big(*scaled);
    const CursorKinds original(*plain);
    int differing = 0;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x)
        if (big.at({x, y}) != original.at({x / kScale, y / kScale})) ++differing;
    EXPECT_EQ(differing, 0) << "cursor " << number;
  }
}

// Numbers outside 1 to 7 name no game cursor.
TEST(Assets, UnknownCursorNumbersGiveNothing) {
  for (const int number : {-1, 0, 8, 255, 256}) EXPECT_FALSE(LoadGameCursor(number).has_value()) << number;
}

// The window icon offers the sizes window managers show, each drawn at that size.
TEST(Assets, IconHasEveryWindowManagerSize) {
  const QIcon icon = ApplicationIcon();
  EXPECT_EQ(icon.availableSizes().size(), 7);
  for (const int size : {16, 22, 24, 32, 48, 64, 128}) {
    EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
    const QImage image = icon.pixmap(QSize(size, size)).toImage();
    EXPECT_EQ(image.size(), QSize(size, size)) << size;
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << size << ": the corner is transparent";
    EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255) << size << ": the middle is solid";
  }
}
