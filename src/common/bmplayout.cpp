// Reading the two headers of a Windows bitmap file, little-endian, within the bytes given, and
// widening its 24-bit rows.
#include "common/bmplayout.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

constexpr std::size_t kFileHeaderSize = 14;
// The info headers whose first 40 bytes have the classic layout: Windows 3, 4 and 5.
constexpr std::array<std::uint32_t, 3> kInfoHeaderSizes{40, 108, 124};
constexpr std::uint16_t kUncompressedRgb = 0;
constexpr std::uint16_t kBitsPerPixel = 24;
constexpr std::uint64_t kBytesPerPixel = 3;
constexpr std::uint64_t kPictureBytesPerPixel = 4;

std::uint32_t Le(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t count) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < count; ++i) value |= std::uint32_t{bytes[at + i]} << (8 * i);
  return value;
}

std::uint32_t U32(std::span<const std::uint8_t> bytes, std::size_t at) { return Le(bytes, at, 4); }
std::uint16_t U16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(Le(bytes, at, 2));
}
std::int32_t I32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::int32_t>(U32(bytes, at));
}

bool KnownInfoHeader(std::uint32_t size) {
  for (const std::uint32_t known : kInfoHeaderSizes)
    if (size == known) return true;
  return false;
}

}  // namespace

std::optional<Bgr24Layout> FindBgr24Layout(std::span<const std::uint8_t> head, std::uint64_t fileSize,
                                           std::uint64_t maxPictureBytes) {
  if (head.size() < kFileHeaderSize + 4 || head[0] != 'B' || head[1] != 'M') return std::nullopt;
  const std::uint32_t infoSize = U32(head, kFileHeaderSize);
  if (!KnownInfoHeader(infoSize) || head.size() < kFileHeaderSize + infoSize) return std::nullopt;

  const std::int32_t width = I32(head, 18);
  const std::int32_t storedHeight = I32(head, 22);
  if (U16(head, 26) != 1 || U16(head, 28) != kBitsPerPixel || U32(head, 30) != kUncompressedRgb) return std::nullopt;
  if (width <= 0 || storedHeight == 0 || storedHeight == std::numeric_limits<std::int32_t>::min()) return std::nullopt;

  Bgr24Layout layout;
  layout.width = width;
  layout.height = storedHeight < 0 ? -storedHeight : storedHeight;
  layout.topDown = storedHeight < 0;
  layout.pixelOffset = U32(head, 10);
  layout.rowStride = (kBytesPerPixel * std::uint64_t(width) + 3) / 4 * 4;

  const std::uint64_t rows = std::uint64_t(layout.height);
  const std::uint64_t pictureBytes = kPictureBytesPerPixel * std::uint64_t(width) * rows;
  if (maxPictureBytes != 0 && pictureBytes > maxPictureBytes) return std::nullopt;
  if (layout.pixelOffset < kFileHeaderSize + infoSize || layout.pixelOffset > fileSize) return std::nullopt;
  layout.rowsPresent = static_cast<std::int32_t>(std::min(rows, (fileSize - layout.pixelOffset) / layout.rowStride));
  return layout;
}

void ExpandBgr24Row(std::span<const std::uint8_t> row, std::span<std::uint32_t> pixels) {
  const std::size_t count = std::min(pixels.size(), row.size() / kBytesPerPixel);
  const std::uint8_t* bgr = row.data();
  for (std::size_t x = 0; x < count; ++x, bgr += kBytesPerPixel)
    pixels[x] = 0xFF000000u | bgr[0] | std::uint32_t{bgr[1]} << 8 | std::uint32_t{bgr[2]} << 16;
}
