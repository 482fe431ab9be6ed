// Reading the two headers of a Windows bitmap file, little-endian, within the bytes given, and
// widening its 24-bit rows.
#include "pictures/bmplayout.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;
// The info headers whose first 40 bytes have the classic layout: Windows 3, its variants with
// colour masks (which the general reader refuses), Windows 4 and 5.
struct ClassicHeader {
  std::uint32_t size;
  bool generalReaderTakes;
};
constexpr std::array<ClassicHeader, 5> kClassicHeaders{
    {{40, true}, {52, false}, {56, false}, {108, true}, {124, true}}};
constexpr std::uint32_t kUncompressedRgb = 0;
constexpr std::uint32_t kRle8 = 1;
constexpr std::uint32_t kRle4 = 2;
constexpr std::uint32_t kBitFields = 3;
constexpr std::uint32_t kAlphaBitFields = 6;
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

// What the headers say about the pixel data.
struct PixelData {
  std::uint64_t offset = 0;      // where the file header says the pixels begin
  std::uint64_t headersEnd = 0;  // where the info header ends
  std::uint64_t width = 0;
  std::uint64_t height = 0;
  bool topDown = false;            // rows stored from the top (a negative height in the file)
  bool core = false;               // the OS/2 core header, which has no compression field
  bool generalReaderTakes = true;  // the general reader knows this header
  std::uint32_t planes = 1;
  std::uint32_t bits = 0;
  std::uint32_t compression = kUncompressedRgb;
  // An offset inside the headers is not where any reader starts; the end of the headers is the least.
  std::uint64_t start() const { return std::max(offset, headersEnd); }
};

const ClassicHeader* ClassicHeaderOf(std::uint32_t size) {
  const auto* found = std::find_if(kClassicHeaders.begin(), kClassicHeaders.end(),
                                   [size](const ClassicHeader& header) { return header.size == size; });
  return found == kClassicHeaders.end() ? nullptr : found;
}

// The headers of a core or classic bitmap, from its first bytes; nothing for any other.
std::optional<PixelData> PixelDataOf(std::span<const std::uint8_t> file) {
  if (file.size() < kFileHeaderSize + 4 || file[0] != 'B' || file[1] != 'M') return std::nullopt;
  const std::uint32_t infoSize = U32(file, kFileHeaderSize);
  const bool core = infoSize == kCoreHeaderSize;
  const ClassicHeader* classic = ClassicHeaderOf(infoSize);
  if ((!core && classic == nullptr) || file.size() < kFileHeaderSize + infoSize) return std::nullopt;
  PixelData data;
  data.offset = U32(file, 10);
  data.headersEnd = kFileHeaderSize + infoSize;
  data.core = core;
  if (core) {
    data.width = U16(file, 18);
    data.height = U16(file, 20);
    data.planes = U16(file, 22);
    data.bits = U16(file, 24);
    return data;
  }
  const std::int32_t height = I32(file, 22);
  if (I32(file, 18) <= 0 || height == 0 || height == std::numeric_limits<std::int32_t>::min()) return std::nullopt;
  data.width = std::uint64_t(I32(file, 18));
  data.height = std::uint64_t(height < 0 ? -std::int64_t{height} : height);
  data.topDown = height < 0;
  data.generalReaderTakes = classic->generalReaderTakes;
  data.planes = U16(file, 26);
  data.bits = U16(file, 28);
  data.compression = U32(file, 30);
  return data;
}

bool HoldsAllRows(const PixelData& data, std::uint64_t fileSize) {
  const std::uint64_t stride = (std::uint64_t{data.bits} * data.width + 31) / 32 * 4;
  if (stride == 0) return true;
  return data.start() <= fileSize && (fileSize - data.start()) / stride >= data.height;
}

// Walks the code stream: runs, ends of lines, moves and literal runs padded to two bytes. Complete
// at the end mark, once every line has ended, or with the last line full when the bytes end.
bool HoldsAllCodes(const PixelData& data, std::span<const std::uint8_t> file, bool fourBits) {
  std::uint64_t at = data.start();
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
  // Only the Windows headers the general reader takes as well, so that both read the same files.
  const auto data = PixelDataOf(head);
  if (!data || data->core || !data->generalReaderTakes) return std::nullopt;
  if (data->planes != 1 || data->bits != kBitsPerPixel || data->compression != kUncompressedRgb) return std::nullopt;
  if (maxPictureBytes != 0 && kPictureBytesPerPixel * data->width * data->height > maxPictureBytes) return std::nullopt;
  if (data->offset < data->headersEnd || data->offset > fileSize) return std::nullopt;

  Bgr24Layout layout;
  layout.width = static_cast<std::int32_t>(data->width);
  layout.height = static_cast<std::int32_t>(data->height);
  layout.topDown = data->topDown;
  layout.pixelOffset = data->offset;
  layout.rowStride = (kBytesPerPixel * data->width + 3) / 4 * 4;
  layout.rowsPresent = static_cast<std::int32_t>(std::min(data->height, (fileSize - data->offset) / layout.rowStride));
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
