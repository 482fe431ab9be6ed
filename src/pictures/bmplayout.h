// Where the pixels of an uncompressed 24-bit Windows bitmap lie, read from its headers, and what
// a stored row of them becomes. The game's own pictures and nearly every image set hold this
// kind, which the game reads itself because it is several times faster than the general reader;
// every other kind goes there. Also whether a bitmap of any common kind holds all its pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

// The file header and the largest info header: all that the layout is read from.
inline constexpr std::size_t kBmpHeadSize = 14 + 124;

struct Bgr24Layout {
  std::int32_t width = 0;
  std::int32_t height = 0;        // the number of rows, always positive
  bool topDown = false;           // rows stored from the top (a negative height in the file)
  std::uint64_t pixelOffset = 0;  // where the first stored row begins
  std::uint64_t rowStride = 0;    // bytes per stored row: 3 a pixel, padded to a multiple of 4
  std::int32_t rowsPresent = 0;   // the rows that lie whole inside the file, at most `height`
};

// The layout of a file whose first bytes are `head` (at most kBmpHeadSize count) and which holds
// `fileSize` bytes. Nothing unless it is an uncompressed 24-bit bitmap with a known info
// header, one plane and its pixels starting inside the file, whose picture at 4 bytes a pixel
// takes at most `maxPictureBytes` (0: no limit). A file cut short holds fewer rows than the
// picture has.
std::optional<Bgr24Layout> FindBgr24Layout(std::span<const std::uint8_t> head, std::uint64_t fileSize,
                                           std::uint64_t maxPictureBytes);

// Widens the first pixels.size() pixels of a stored row (blue, green, red bytes) into 32-bit
// pixels 0xFFRRGGBB; a row too short for them widens only the pixels it holds.
void ExpandBgr24Row(std::span<const std::uint8_t> row, std::span<std::uint32_t> pixels);

// False when `file`, a whole bitmap file, ends before the pixel data its headers announce: an
// uncompressed picture missing rows, or a run-length code stream (8 or 4 bits a pixel) cut off
// before its end mark and its last row. True for every kind or header it does not know, which
// are left to the general reader: this only finds what that reader would silently fill in.
bool HoldsAllPixelData(std::span<const std::uint8_t> file);

// The width and the number of rows that a core or classic bitmap's headers announce.
struct AnnouncedSize {
  std::uint64_t width = 0;
  std::uint64_t height = 0;
};
std::optional<AnnouncedSize> AnnouncedSizeOf(std::span<const std::uint8_t> file);
