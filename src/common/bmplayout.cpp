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

constexpr std::uint32_t kCoreHeaderSize = 12;
// Info headers with the classic first 40 bytes, the Windows 3 variants with colour masks included.
constexpr std::array<std::uint32_t, 5> kClassicHeaderSizes{40, 52, 56, 108, 124};
constexpr std::uint32_t kRle8 = 1;
constexpr std::uint32_t kRle4 = 2;
constexpr std::uint32_t kBitFields = 3;
constexpr std::uint32_t kAlphaBitFields = 6;

// What the headers say about the pixel data, for the kinds whose size the file must hold.
struct PixelData {
  std::uint64_t start = 0;  // no earlier than the end of the headers
  std::uint64_t width = 0;
  std::uint64_t height = 0;
  std::uint32_t bits = 0;
  std::uint32_t compression = kUncompressedRgb;
};

std::optional<PixelData> PixelDataOf(std::span<const std::uint8_t> file) {
  if (file.size() < kFileHeaderSize + 4 || file[0] != 'B' || file[1] != 'M') return std::nullopt;
  const std::uint32_t infoSize = U32(file, kFileHeaderSize);
  const bool core = infoSize == kCoreHeaderSize;
  const bool classic = std::find(kClassicHeaderSizes.begin(), kClassicHeaderSizes.end(), infoSize) != kClassicHeaderSizes.end();
  if ((!core && !classic) || file.size() < kFileHeaderSize + infoSize) return std::nullopt;
  PixelData data;
  // An offset inside the headers is not where any reader starts; the end of the headers is the least.
  data.start = std::max<std::uint64_t>(U32(file, 10), kFileHeaderSize + infoSize);
  if (core) {
    data.width = U16(file, 18);
    data.height = U16(file, 20);
    data.bits = U16(file, 24);
    return data;
  }
  const std::int32_t height = I32(file, 22);
  if (I32(file, 18) <= 0 || height == 0 || height == std::numeric_limits<std::int32_t>::min()) return std::nullopt;
  data.width = std::uint64_t(I32(file, 18));
  data.height = std::uint64_t(height < 0 ? -std::int64_t{height} : height);
  data.bits = U16(file, 28);
  data.compression = U32(file, 30);
  return data;
}

bool HoldsAllRows(const PixelData& data, std::uint64_t fileSize) {
  const std::uint64_t stride = (std::uint64_t{data.bits} * data.width + 31) / 32 * 4;
  if (stride == 0) return true;
  return data.start <= fileSize && (fileSize - data.start) / stride >= data.height;
}

// Walks the code stream: runs, ends of lines, moves and literal runs padded to two bytes. Complete
// at the end mark, once every line has ended, or with the last line full when the bytes end.
bool HoldsAllCodes(const PixelData& data, std::span<const std::uint8_t> file, bool fourBits) {
  std::uint64_t at = data.start;
  std::uint64_t x = 0;
  std::uint64_t y = 0;
  const auto have = [&](std::uint64_t count) { return at <= file.size() && file.size() - at >= count; };
  while (y < data.height) {
    if (!have(2)) return y + 1 == data.height && x >= data.width;
    const std::uint8_t count = file[at];
    const std::uint8_t code = file[at + 1];
    at += 2;
    if (count != 0) {
      x += count;
    } else if (code == 0) {
      x = 0;
      ++y;
    } else if (code == 1) {
      return true;
    } else if (code == 2) {
      if (!have(2)) return false;
      x += file[at];
      y += file[at + 1];
      at += 2;
    } else {
      const std::uint64_t bytes = fourBits ? (code + 1u) / 2 : code;
      const std::uint64_t padded = (bytes + 1) / 2 * 2;
      if (!have(bytes)) return false;
      at += std::min<std::uint64_t>(padded, file.size() - at);
      x += code;
    }
  }
  return true;
}

constexpr std::uint32_t kOpaque = 0xFF000000u;

// Three little-endian words of stored bytes, b0 g0 r0 b1 | g1 r1 b2 g2 | r2 b3 g3 r3.
std::uint32_t Word(const std::uint8_t* bytes) {
  return bytes[0] | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 | std::uint32_t{bytes[3]} << 24;
}

// Four pixels from twelve bytes, a word at a time: one pass over the row instead of a byte at a time.
void ExpandFour(const std::uint8_t* bgr, std::uint32_t* out) {
  const std::uint32_t w0 = Word(bgr);
  const std::uint32_t w1 = Word(bgr + 4);
  const std::uint32_t w2 = Word(bgr + 8);
  out[0] = kOpaque | (w0 & 0xFFFFFFu);
  out[1] = kOpaque | w0 >> 24 | (w1 & 0xFFFFu) << 8;
  out[2] = kOpaque | w1 >> 16 | (w2 & 0xFFu) << 16;
  out[3] = kOpaque | w2 >> 8;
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
  std::size_t x = 0;
  for (; x + 4 <= count; x += 4, bgr += 4 * kBytesPerPixel) ExpandFour(bgr, &pixels[x]);
  for (; x < count; ++x, bgr += kBytesPerPixel)
    pixels[x] = kOpaque | bgr[0] | std::uint32_t{bgr[1]} << 8 | std::uint32_t{bgr[2]} << 16;
}

bool HoldsAllPixelData(std::span<const std::uint8_t> file) {
  const auto data = PixelDataOf(file);
  if (!data) return true;
  switch (data->compression) {
    case kUncompressedRgb:
    case kBitFields:
    case kAlphaBitFields:
      return HoldsAllRows(*data, file.size());
    case kRle8:
      return data->bits != 8 || HoldsAllCodes(*data, file, false);
    case kRle4:
      return data->bits != 4 || HoldsAllCodes(*data, file, true);
    default:
      return true;
  }
}
