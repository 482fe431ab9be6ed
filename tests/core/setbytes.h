// Test helper: set file bytes placed by hand at the offsets of the file layout, so that the
// tests check the reader and the writer against the layout rather than against each other.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "imageset/format.h"

namespace setbytes {

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::size_t kSize1Offset = 18;
inline constexpr std::size_t kSize2Offset = 22;
inline constexpr std::size_t kCursorOffset = 2557;
// File offsets of the length bytes of SetName, EndMessage1, EndMessage2 and Comments 1 to 8.
inline constexpr std::array<std::size_t, 11> kTextOffsets = {26,   227,  428,  629,  870, 1111,
                                                             1352, 1593, 1834, 2075, 2316};
inline constexpr std::array<std::size_t, 11> kLegacyTextOffsets = {26, 67, 108, 149, 190, 231, 272, 313, 354, 395, 436};

inline void PutInt32(Bytes& bytes, std::size_t at, std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

inline void PutText(Bytes& bytes, std::size_t at, std::string_view text) {
  bytes[at] = static_cast<std::uint8_t>(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) bytes[at + 1 + i] = static_cast<std::uint8_t>(text[i]);
}

inline std::string TextAt(const Bytes& bytes, std::size_t at) {
  return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(at + 1),
                     bytes.begin() + static_cast<std::ptrdiff_t>(at + 1 + bytes[at]));
}

// The eleven texts of a record in file order.
template <class Record>
std::array<std::string, 11> TextsOf(const Record& record) {
  std::array<std::string, 11> texts{record.setName, record.endMessage1, record.endMessage2};
  for (std::size_t i = 0; i < kCommentCount; ++i) texts[3 + i] = record.comments[i];
  return texts;
}

// The legacy magic and record (477 bytes); the bitmaps go behind.
inline Bytes LegacyHeader(const LegacyImageSetRecord& record) {
  Bytes bytes(kLegacyHeaderSize, 0);
  std::copy(kLegacyMagic.begin(), kLegacyMagic.end(), bytes.begin());
  PutInt32(bytes, kSize1Offset, record.bitmap1Size);
  PutInt32(bytes, kSize2Offset, record.bitmap2Size);
  const auto texts = TextsOf(record);
  for (std::size_t i = 0; i < texts.size(); ++i) PutText(bytes, kLegacyTextOffsets[i], texts[i]);
  return bytes;
}

}  // namespace setbytes
