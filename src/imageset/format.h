// The bytes of an image set file (.SET): magics, records, recognition, reading and writing.
//
// A file is the 18-byte magic, the record, bitmap 1 and bitmap 2, one behind the other.
// The reader decodes the current and the legacy layout; the writer writes the current one.
// Neither looks inside the bitmap bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>

using ByteView = std::span<const std::uint8_t>;

inline constexpr std::size_t kMagicSize = 18;
inline constexpr std::string_view kCurrentMagic = "SPLATTO2 Image Set";
inline constexpr std::string_view kLegacyMagic = "SPLATTOS Image Set";

inline constexpr std::size_t kRecordSize = 2540;
inline constexpr std::size_t kLegacyRecordSize = 459;
// Magic and record: where bitmap 1 starts.
inline constexpr std::size_t kHeaderSize = kMagicSize + kRecordSize;
inline constexpr std::size_t kLegacyHeaderSize = kMagicSize + kLegacyRecordSize;

// Capacities of the text fields, in characters.
inline constexpr std::size_t kTextCapacity = 200;     // SetName, EndMessage1, EndMessage2
inline constexpr std::size_t kCommentCapacity = 240;  // Comments 1 to 8
inline constexpr std::size_t kLegacyTextCapacity = 40;

inline constexpr std::size_t kCommentCount = 8;

enum class SetLayout : std::uint8_t { Current, Legacy };

// The current record. Texts are single-byte characters; a decoded text never exceeds its
// field's capacity, and the encoder cuts a longer one to it.
struct ImageSetRecord {
  std::int32_t bitmap1Size = 0;
  std::int32_t bitmap2Size = 0;
  std::string setName;
  std::string endMessage1;
  std::string endMessage2;
  std::array<std::string, kCommentCount> comments;  // bands 1 to 8 at indexes 0 to 7
  std::uint8_t cursorNumber = 1;

  bool operator==(const ImageSetRecord&) const = default;
};

// The legacy record: the same fields with texts of capacity 40, and no cursor number.
struct LegacyImageSetRecord {
  std::int32_t bitmap1Size = 0;
  std::int32_t bitmap2Size = 0;
  std::string setName;
  std::string endMessage1;
  std::string endMessage2;
  std::array<std::string, kCommentCount> comments;
};

// The layout named by the file's first 18 bytes, compared exactly; nothing when neither
// magic matches or fewer than 18 bytes are given.
std::optional<SetLayout> RecogniseLayout(ByteView fileStart);

// Decode a record from the bytes that hold it; nothing when there are fewer bytes than the
// record's size. A length byte beyond its field's capacity is clipped to the capacity.
std::optional<ImageSetRecord> DecodeRecord(ByteView bytes);
std::optional<LegacyImageSetRecord> DecodeLegacyRecord(ByteView bytes);

// A legacy record in the current form, with cursor number 1.
ImageSetRecord ConvertLegacyRecord(const LegacyImageSetRecord& legacy);

// A recognised, undamaged file: its record (legacy ones converted) and where its bitmaps lie.
struct ImageSetFile {
  SetLayout layout = SetLayout::Current;
  ImageSetRecord record;
  std::int64_t fileSize = 0;
  std::int64_t bitmap1Offset = 0;  // directly behind the record, record.Bitmap1Size bytes
  std::int64_t bitmap2Offset = 0;  // fileSize - record.Bitmap2Size, running to the end
};

enum class SetFileStatus : std::uint8_t { Ok, NotImageSet, Damaged };

struct SetReadResult {
  SetFileStatus status = SetFileStatus::NotImageSet;
  ImageSetFile file;  // meaningful only when status is Ok
};

// Reads a set file from its first bytes (kHeaderSize of them, or the whole file when it is
// shorter) and its size. Damaged: the record is cut short, or a size is negative or alone
// larger than the bytes behind the record. The two sections may overlap, since bitmap 2 is
// found from the end of the file. Reads nothing outside `head`.
SetReadResult ReadImageSet(ByteView head, std::int64_t fileSize);

// The record's 2540 bytes; unused text bytes are zero.
std::array<std::uint8_t, kRecordSize> EncodeRecord(const ImageSetRecord& record);
// The current magic followed by the record: the first 2558 bytes of a set file.
std::array<std::uint8_t, kHeaderSize> EncodeHeader(const ImageSetRecord& record);
// Writes EncodeHeader's bytes; false when the stream fails.
bool WriteHeader(std::ostream& out, const ImageSetRecord& record);
