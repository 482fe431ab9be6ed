// Finding the rows of uncompressed 24-bit bitmaps from their headers, and refusing every
// other file so that it goes to the general reader; finding bitmaps cut before their pixels end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "pictures/bmplayout.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

void Put(Bytes& bytes, std::size_t at, std::uint32_t value, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// The headers of a bitmap; pixel data starts right behind them.
struct Header {
  std::uint32_t infoSize = 40;
  std::int32_t width = 5;
  std::int32_t height = 3;
  std::uint32_t planes = 1;
  std::uint32_t bits = 24;
  std::uint32_t compression = 0;
  std::int64_t pixelOffsetShift = 0;  // moves the offset field away from the end of the headers

  // Room for the classic fields even when the header claims to be shorter.
  Bytes bytes() const {
    Bytes head(std::max<std::size_t>(14 + infoSize, 54), 0);
    head[0] = 'B';
    head[1] = 'M';
    Put(head, 10, static_cast<std::uint32_t>(std::int64_t(head.size()) + pixelOffsetShift), 4);
    Put(head, 14, infoSize, 4);
    Put(head, 18, static_cast<std::uint32_t>(width), 4);
    Put(head, 22, static_cast<std::uint32_t>(height), 4);
    Put(head, 26, planes, 2);
    Put(head, 28, bits, 2);
    Put(head, 30, compression, 4);
    return head;
  }
};

std::uint64_t Stride(std::int32_t width) { return (3 * std::uint64_t(width) + 3) / 4 * 4; }

std::optional<Bgr24Layout> Find(const Header& header, std::int64_t fileSizeChange = 0, std::uint64_t limit = 0) {
  const Bytes head = header.bytes();
  const std::uint64_t rows = std::uint64_t(header.height < 0 ? -std::int64_t(header.height) : header.height);
  const std::uint64_t size = head.size() + Stride(header.width) * rows;
  return FindBgr24Layout(head, static_cast<std::uint64_t>(std::int64_t(size) + fileSizeChange), limit);
}

}  // namespace

// Bottom-up and top-down files, with each info header the classic fields begin: rows, order,
// offset and the padding to four bytes.
TEST(Bgr24LayoutTest, ReadsRowsOrderAndPadding) {
  struct Case {
    Header header;
    Bgr24Layout expected;  // all rows present
  };
  const Case cases[] = {
      {{.width = 5, .height = 3}, {5, 3, false, 54, 16}},
      {{.width = 4, .height = -2}, {4, 2, true, 54, 12}},
      {{.width = 1, .height = 1}, {1, 1, false, 54, 4}},
      {{.infoSize = 108, .width = 6, .height = 7}, {6, 7, false, 122, 20}},
      {{.infoSize = 124, .width = 7, .height = -1}, {7, 1, true, 138, 24}},
  };
  for (const Case& c : cases) {
    const auto layout = Find(c.header);
    ASSERT_TRUE(layout) << c.header.width << " x " << c.header.height;
    EXPECT_EQ(layout->width, c.expected.width);
    EXPECT_EQ(layout->height, c.expected.height);
    EXPECT_EQ(layout->topDown, c.expected.topDown);
    EXPECT_EQ(layout->pixelOffset, c.expected.pixelOffset);
    EXPECT_EQ(layout->rowStride, c.expected.rowStride);
    EXPECT_EQ(layout->rowsPresent, c.expected.height);
  }
}

// A file cut short holds only the rows that lie whole inside it.
TEST(Bgr24LayoutTest, CountsTheRowsOfAShortFile) {
  const Header header{.width = 5, .height = -4};
  for (const auto& [cut, rows] : {std::pair{0, 4}, {1, 3}, {16, 3}, {17, 2}, {49, 0}, {64, 0}}) {
    const auto layout = Find(header, -cut);
    ASSERT_TRUE(layout) << cut;
    EXPECT_EQ(layout->height, 4);
    EXPECT_EQ(layout->rowsPresent, rows) << cut;
  }
}

// Pixel data may start further on, behind a gap the writer left.
TEST(Bgr24LayoutTest, FollowsAnOffsetBehindTheHeaders) {
  const auto layout = Find({.pixelOffsetShift = 10}, 10);
  ASSERT_TRUE(layout);
  EXPECT_EQ(layout->pixelOffset, 64u);
}

// Any other kind of file, or one whose pixels would start outside it, is not taken.
TEST(Bgr24LayoutTest, RefusesOtherKindsAndShortFiles) {
  struct Case {
    const char* what;
    Header header;
    std::int64_t fileSizeChange = 0;
    std::uint64_t limit = 0;
  };
  const Case cases[] = {
      {"32 bits a pixel", {.bits = 32}},
      {"8 bits a pixel", {.bits = 8}},
      {"run-length compressed", {.compression = 1}},
      {"bit fields", {.compression = 3}},
      {"OS/2 core header", {.infoSize = 12}},
      {"unknown header size", {.infoSize = 64}},
      {"Windows 3 header with colour masks, which the general reader refuses", {.infoSize = 52}},
      {"Windows 3 header with colour and alpha masks", {.infoSize = 56}},
      {"two planes", {.planes = 2}},
      {"no columns", {.width = 0}},
      {"negative width", {.width = -4}},
      {"no rows", {.height = 0}},
      {"most negative height", {.height = INT32_MIN}},
      {"pixels start inside the headers", {.pixelOffsetShift = -1}},
      {"pixels start behind the end", {.pixelOffsetShift = 1000}},
      {"larger than the limit", {.width = 5, .height = 3}, 0, 5 * 3 * 4 - 1},
  };
  for (const Case& c : cases) EXPECT_FALSE(Find(c.header, c.fileSizeChange, c.limit)) << c.what;
  EXPECT_TRUE(Find({.width = 5, .height = 3}, 0, 5 * 3 * 4)) << "exactly at the limit";
}

// Heads too short for their own headers, or not bitmaps at all, are refused without reading past them.
TEST(Bgr24LayoutTest, RefusesCutHeads) {
  Bytes head = Header{.infoSize = 124}.bytes();
  for (std::size_t size : {std::size_t{0}, std::size_t{2}, std::size_t{17}, std::size_t{53}, head.size() - 1})
    EXPECT_FALSE(FindBgr24Layout(std::span(head).first(size), 1 << 20, 0)) << size;
  head[1] = 'A';
  EXPECT_FALSE(FindBgr24Layout(head, 1 << 20, 0));
}

// The largest dimensions stay within the picture limit's arithmetic, and without a limit the
// rows present are counted from the file, not taken from the header.
TEST(Bgr24LayoutTest, HugeDimensionsDoNotWrap) {
  const Header header{.width = INT32_MAX, .height = INT32_MAX};
  EXPECT_FALSE(FindBgr24Layout(header.bytes(), 1 << 30, 256u << 20));
  const auto layout = FindBgr24Layout(header.bytes(), 1 << 30, 0);
  ASSERT_TRUE(layout);
  EXPECT_EQ(layout->rowsPresent, ((1 << 30) - 54) / (3ull * INT32_MAX + 3));
}

// Stored blue, green, red bytes become opaque 0xFFRRGGBB pixels, in order; a row that ends early
// fills only the pixels it holds whole and leaves the rest as they were.
TEST(Bgr24RowTest, WidensBlueGreenRedToOpaquePixels) {
  const Bytes row{0x01, 0x02, 0x03, 0xFF, 0x00, 0x80, 0x10, 0x20};
  std::vector<std::uint32_t> pixels(3, 0x12345678);
  ExpandBgr24Row(row, pixels);
  EXPECT_EQ(pixels, (std::vector<std::uint32_t>{0xFF030201, 0xFF8000FF, 0x12345678}));
  std::vector<std::uint32_t> one(1, 0);
  ExpandBgr24Row(row, one);
  EXPECT_EQ(one, (std::vector<std::uint32_t>{0xFF030201}));
}

// Rows of every length up to a few groups of four pixels widen like the byte-at-a-time rule.
TEST(Bgr24RowTest, WideRowsWidenEveryPixel) {
  for (std::size_t count = 1; count <= 13; ++count) {
    Bytes row(3 * count);
    for (std::size_t i = 0; i < row.size(); ++i) row[i] = static_cast<std::uint8_t>(i * 37 + 5);
    std::vector<std::uint32_t> pixels(count, 0);
    ExpandBgr24Row(row, pixels);
    for (std::size_t x = 0; x < count; ++x)
      EXPECT_EQ(pixels[x],
                0xFF000000u | row[3 * x] | std::uint32_t{row[3 * x + 1]} << 8 | std::uint32_t{row[3 * x + 2]} << 16)
          << count << " pixels, pixel " << x;
  }
}

namespace {

// A whole file: the headers, then `pixels` as the pixel data.
Bytes FileOf(const Header& header, const Bytes& pixels) {
  Bytes file = header.bytes();
  file.insert(file.end(), pixels.begin(), pixels.end());
  return file;
}

Bytes Cut(Bytes bytes, std::size_t drop) {
  bytes.resize(bytes.size() - std::min(drop, bytes.size()));
  return bytes;
}

// Run-length codes of a 5 x 3 picture, 8 bits a pixel: a run, a literal run of three with its
// padding byte, ends of lines, a move, and the end mark.
const Bytes kRle8Codes = {2, 7, 0, 3, 1, 2, 3, 0, 0, 0,  // line 1: two 7s, then 1 2 3, padded
                          5, 9, 0, 0,                    // line 2: five 9s
                          0, 2, 1, 0,                    // a move of one column
                          4, 4, 0, 0, 0, 1};             // line 3: four 4s; the end mark

}  // namespace

// A file holds all its pixel data when every row of an uncompressed picture lies inside it, or
// when its code stream reaches its end mark or its last line; kinds it does not know are left
// to the general reader.
TEST(PixelDataTest, FindsEveryFileCutBeforeItsPixelsEnd) {
  Header rgb24;
  Header rgb8;
  rgb8.bits = 8;
  Header bitFields32;
  bitFields32.bits = 32;
  bitFields32.compression = 3;
  bitFields32.infoSize = 56;
  Header topDown;
  topDown.height = -3;
  Header rle8;
  rle8.bits = 8;
  rle8.compression = 1;
  Header rle4;
  rle4.bits = 4;
  rle4.compression = 2;
  Header jpeg;
  jpeg.compression = 4;
  Header offsetBehind;
  offsetBehind.pixelOffsetShift = 100;
  const Bytes rows24(Stride(5) * 3, 0x55);
  const Bytes rows8(8 * 3, 1);
  const Bytes rows32(20 * 3, 2);
  const Bytes rle4Codes = {5, 0x12, 0, 0, 0, 3, 0x12, 0x30, 0, 0, 5, 0x44, 0, 1};  // 5 wide, literal of 3 padded
  Bytes core(14 + 12, 0);
  core[0] = 'B';
  core[1] = 'M';
  Put(core, 10, 26, 4);
  Put(core, 14, 12, 4);
  Put(core, 18, 4, 2);  // 4 x 2, 24 bits: rows of 12 bytes
  Put(core, 20, 2, 2);
  Put(core, 22, 1, 2);
  Put(core, 24, 24, 2);
  Bytes coreWhole = core;
  coreWhole.resize(core.size() + 24, 0);
  Bytes withoutEndMark = Cut(FileOf(rle8, kRle8Codes), 2);
  Bytes lastLineFull = FileOf(rle8, {5, 1, 0, 0, 5, 1, 0, 0, 5, 1});

  struct Case {
    const char* name;
    Bytes file;
    bool whole;
  };
  const Case cases[] = {
      {"24-bit whole", FileOf(rgb24, rows24), true},
      {"24-bit one byte short", Cut(FileOf(rgb24, rows24), 1), false},
      {"24-bit headers only", FileOf(rgb24, {}), false},
      {"top-down one row short", Cut(FileOf(topDown, rows24), Stride(5)), false},
      {"8-bit whole", FileOf(rgb8, rows8), true},
      {"8-bit one byte short", Cut(FileOf(rgb8, rows8), 1), false},
      {"32-bit bit fields whole", FileOf(bitFields32, rows32), true},
      {"32-bit bit fields cut by a third", Cut(FileOf(bitFields32, rows32), 20), false},
      {"offset behind the headers, whole", FileOf(offsetBehind, Bytes(100 + rows24.size(), 0)), true},
      {"offset beyond the end of the file", FileOf(offsetBehind, rows24), false},
      {"core header whole", coreWhole, true},
      {"core header cut", Cut(coreWhole, 1), false},
      {"RLE8 whole", FileOf(rle8, kRle8Codes), true},
      {"RLE8 without its end mark, every line ended", withoutEndMark, true},
      {"RLE8 cut in half", Cut(FileOf(rle8, kRle8Codes), kRle8Codes.size() / 2), false},
      {"RLE8 cut inside a literal run", Cut(FileOf(rle8, kRle8Codes), kRle8Codes.size() - 5), false},
      {"RLE8 cut inside a move", Cut(FileOf(rle8, Bytes(kRle8Codes.begin(), kRle8Codes.begin() + 17)), 0), false},
      {"RLE8 ending with its last line full", lastLineFull, true},
      {"RLE8 ending inside its last line", Cut(lastLineFull, 2), false},
      {"RLE8 headers only", FileOf(rle8, {}), false},
      {"RLE4 whole", FileOf(rle4, rle4Codes), true},
      {"RLE4 cut in half", Cut(FileOf(rle4, rle4Codes), 7), false},
      {"unknown compression", FileOf(jpeg, {}), true},
      {"no bitmap", Bytes{'P', 'N', 'G', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, true},
      {"empty", {}, true},
  };
  for (const auto& c : cases) EXPECT_EQ(HoldsAllPixelData(c.file), c.whole) << c.name;
}

// A literal run takes its pixels' bytes (one a pixel, or two pixels a byte) padded to a whole
// word, whatever the pad byte holds. Each stream here ends with the end mark right behind such a
// run, in a picture of two lines of which only the first is reached: a reader that skips one
// byte too few or too many lands elsewhere, runs out of bytes before the second line and calls
// the file cut short.
TEST(PixelDataTest, LiteralRunsArePaddedToAWord) {
  Header rle8;
  rle8.bits = 8;
  rle8.compression = 1;
  rle8.width = 20;
  rle8.height = 2;
  Header rle4 = rle8;
  rle4.bits = 4;
  rle4.compression = 2;
  struct Case {
    const char* name;
    Header header;
    Bytes codes;
  };
  const Case cases[] = {
      {"RLE8, three pixels and a pad byte", rle8, {0, 3, 7, 8, 0, 0xFF, 0, 1}},
      {"RLE8, five pixels and a pad byte", rle8, {0, 5, 7, 8, 9, 10, 0, 0xFF, 0, 1}},
      {"RLE8, four pixels, no pad byte", rle8, {0, 4, 7, 8, 9, 10, 0, 1}},
      {"RLE4, five pixels in three bytes and a pad byte", rle4, {0, 5, 0x12, 0x34, 0x00, 0xFF, 0, 1}},
      {"RLE4, six pixels in three bytes and a pad byte", rle4, {0, 6, 0x12, 0x34, 0x00, 0xFF, 0, 1}},
      {"RLE4, three pixels in two bytes, no pad byte", rle4, {0, 3, 0x12, 0x30, 0, 1}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(HoldsAllPixelData(FileOf(c.header, c.codes))) << c.name;
    // Without its end mark the stream stops inside the first line.
    EXPECT_FALSE(HoldsAllPixelData(Cut(FileOf(c.header, c.codes), 2))) << c.name << ", no end mark";
  }
}
