// Decoding and encoding of image set records, and locating the bitmaps of a set file.
#include "imageset/format.h"

#include <algorithm>
#include <ostream>

namespace {

constexpr std::size_t kSizeBytes = 4;

// Fields lie one directly behind the other, so both records are walked field by field.
static_assert(2 * kSizeBytes + 3 * (1 + kTextCapacity) + kCommentCount * (1 + kCommentCapacity) + 1 == kRecordSize);
// The legacy record has no trailing cursor byte: 8 size bytes and 11 texts of 1 + 40 bytes make
// 459.
static_assert(2 * kSizeBytes + (3 + kCommentCount) * (1 + kLegacyTextCapacity) == kLegacyRecordSize);

// Reads fields in order from bytes the caller has checked to hold the whole record.
class FieldReader {
 public:
  // Nothing below checks `pos_` against the view, so the decoders compare the byte count with the
  // record size before they construct a reader.
  explicit FieldReader(ByteView bytes) : bytes_(bytes) {}

  // Builds the value from the lowest byte up, whatever the host's byte order: 00 04 00 00 gives
  // 1024. The bits are gathered unsigned so that the top byte can be shifted into the sign bit; FF
  // FF FF FF comes out as -1, which ReadImageSet rejects.
  std::int32_t size() {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < kSizeBytes; ++i) value |= std::uint32_t{bytes_[pos_ + i]} << (8 * i);
    pos_ += kSizeBytes;
    return static_cast<std::int32_t>(value);
  }

  // A field is a length byte followed by `capacity` bytes, and the position moves past all of them
  // however short the text is. With capacity 200, a length byte of 5 yields 5 characters and one
  // of 250 yields 200; both advance by 201.
  std::string text(std::size_t capacity) {
    const std::size_t length = std::min<std::size_t>(bytes_[pos_], capacity);
    const auto first = bytes_.begin() + static_cast<std::ptrdiff_t>(pos_ + 1);
    std::string result(first, first + static_cast<std::ptrdiff_t>(length));
    pos_ += 1 + capacity;
    return result;
  }

  std::uint8_t byte() { return bytes_[pos_++]; }

 private:
  ByteView bytes_;
  std::size_t pos_ = 0;
};

// Writes fields in order into a zeroed record.
class FieldWriter {
 public:
  // The fixed extent ties the writer to a buffer of exactly one current record, which the field
  // calls in EncodeRecord fill to its last byte.
  explicit FieldWriter(std::span<std::uint8_t, kRecordSize> bytes) : bytes_(bytes) {}

  void size(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < kSizeBytes; ++i) bytes_[pos_ + i] = static_cast<std::uint8_t>(bits >> (8 * i));
    pos_ += kSizeBytes;
  }

  // The length fits its single byte because the capacities passed in are at most 240. Bytes behind
  // a short text are skipped, not cleared, so they are zero only because the buffer started
  // zeroed.
  void text(std::string_view value, std::size_t capacity) {
    const std::size_t length = std::min(value.size(), capacity);
    bytes_[pos_] = static_cast<std::uint8_t>(length);
    std::copy_n(value.begin(), length, bytes_.begin() + static_cast<std::ptrdiff_t>(pos_ + 1));
    pos_ += 1 + capacity;
  }

  void byte(std::uint8_t value) { bytes_[pos_++] = value; }

 private:
  std::span<std::uint8_t, kRecordSize> bytes_;
  std::size_t pos_ = 0;
};

// The size test must come first: std::equal takes its length from the magic and would otherwise
// read past a shorter view.
bool StartsWith(ByteView bytes, std::string_view magic) {
  return bytes.size() >= magic.size() &&
         std::equal(magic.begin(), magic.end(), bytes.begin(),
                    [](char m, std::uint8_t b) { return static_cast<std::uint8_t>(m) == b; });
}

std::string Clip(const std::string& text, std::size_t capacity) { return text.substr(0, capacity); }

}  // namespace

std::optional<SetLayout> RecogniseLayout(ByteView fileStart) {
  if (StartsWith(fileStart, kCurrentMagic)) return SetLayout::Current;
  if (StartsWith(fileStart, kLegacyMagic)) return SetLayout::Legacy;
  return std::nullopt;
}

std::optional<ImageSetRecord> DecodeRecord(ByteView bytes) {
  if (bytes.size() < kRecordSize) return std::nullopt;
  FieldReader in(bytes);
  ImageSetRecord record;
  // Each read advances the shared position, so these statements must stay in the order of the
  // fields in the file.
  record.bitmap1Size = in.size();
  record.bitmap2Size = in.size();
  record.setName = in.text(kTextCapacity);
  record.endMessage1 = in.text(kTextCapacity);
  record.endMessage2 = in.text(kTextCapacity);
  for (auto& comment : record.comments) comment = in.text(kCommentCapacity);
  record.cursorNumber = in.byte();
  return record;
}

std::optional<LegacyImageSetRecord> DecodeLegacyRecord(ByteView bytes) {
  if (bytes.size() < kLegacyRecordSize) return std::nullopt;
  FieldReader in(bytes);
  LegacyImageSetRecord record;
  record.bitmap1Size = in.size();
  record.bitmap2Size = in.size();
  record.setName = in.text(kLegacyTextCapacity);
  record.endMessage1 = in.text(kLegacyTextCapacity);
  record.endMessage2 = in.text(kLegacyTextCapacity);
  for (auto& comment : record.comments) comment = in.text(kLegacyTextCapacity);
  return record;
}

ImageSetRecord ConvertLegacyRecord(const LegacyImageSetRecord& legacy) {
  ImageSetRecord record;
  record.bitmap1Size = legacy.bitmap1Size;
  record.bitmap2Size = legacy.bitmap2Size;
  record.setName = Clip(legacy.setName, kTextCapacity);
  record.endMessage1 = Clip(legacy.endMessage1, kTextCapacity);
  record.endMessage2 = Clip(legacy.endMessage2, kTextCapacity);
  for (std::size_t i = 0; i < kCommentCount; ++i) record.comments[i] = Clip(legacy.comments[i], kCommentCapacity);
  record.cursorNumber = 1;
  return record;
}

namespace {

// The record behind the magic, converted to the current form; nothing when it is cut short.
std::optional<ImageSetRecord> RecordOf(SetLayout layout, ByteView behindMagic) {
  if (layout == SetLayout::Current) return DecodeRecord(behindMagic);
  const auto legacy = DecodeLegacyRecord(behindMagic);
  if (!legacy) return std::nullopt;
  return ConvertLegacyRecord(*legacy);
}

}  // namespace

SetReadResult ReadImageSet(ByteView head, std::int64_t fileSize) {
  const auto layout = RecogniseLayout(head);
  if (!layout) return {SetFileStatus::NotImageSet, {}};
  const auto damaged = SetReadResult{SetFileStatus::Damaged, {}};

  // 2558 for the current layout, 18 + 459 = 477 for the legacy one.
  const auto recordEnd = static_cast<std::int64_t>(*layout == SetLayout::Current ? kHeaderSize : kLegacyHeaderSize);
  if (fileSize < recordEnd) return damaged;
  // The subspan is within bounds because a recognised layout means that `head` holds at least the
  // 18 magic bytes. The record is still checked against `head` itself, which may be shorter than
  // `fileSize` claims.
  auto record = RecordOf(*layout, head.subspan(kMagicSize));
  if (!record) return damaged;

  // Each bitmap is read on its own, bitmap 1 from behind the record and bitmap 2 from the end
  // of the file, so each size is checked on its own against the bytes behind the record.
  const std::int64_t present = fileSize - recordEnd;
  const std::int64_t size1 = record->bitmap1Size;
  const std::int64_t size2 = record->bitmap2Size;
  // With 1000 bytes behind the record, sizes 600 and 700 both pass although they total 1300; 1001
  // for either is damage. The bound also keeps bitmap 2's offset from falling inside the header.
  if (size1 < 0 || size2 < 0 || size1 > present || size2 > present) return damaged;

  ImageSetFile file;
  file.layout = *layout;
  file.record = std::move(*record);
  file.fileSize = fileSize;
  file.bitmap1Offset = recordEnd;
  // An empty bitmap 2 gets the offset `fileSize`, the end of the file.
  file.bitmap2Offset = fileSize - size2;
  return {SetFileStatus::Ok, std::move(file)};
}

std::array<std::uint8_t, kRecordSize> EncodeRecord(const ImageSetRecord& record) {
  // The zero fill is what makes unused text bytes zero, so equal records encode to equal bytes.
  std::array<std::uint8_t, kRecordSize> bytes{};
  FieldWriter out(bytes);
  out.size(record.bitmap1Size);
  out.size(record.bitmap2Size);
  out.text(record.setName, kTextCapacity);
  out.text(record.endMessage1, kTextCapacity);
  out.text(record.endMessage2, kTextCapacity);
  for (const auto& comment : record.comments) out.text(comment, kCommentCapacity);
  out.byte(record.cursorNumber);
  return bytes;
}

std::array<std::uint8_t, kHeaderSize> EncodeHeader(const ImageSetRecord& record) {
  std::array<std::uint8_t, kHeaderSize> bytes{};
  std::copy(kCurrentMagic.begin(), kCurrentMagic.end(), bytes.begin());
  const auto encoded = EncodeRecord(record);
  std::copy(encoded.begin(), encoded.end(), bytes.begin() + kMagicSize);
  return bytes;
}

// The bytes are binary, so the stream should be opened in binary mode; a text stream on Windows
// would expand each 0A byte and shift everything behind it. True means only that the stream
// accepted the bytes, as buffered ones can still fail at a later flush.
bool WriteHeader(std::ostream& out, const ImageSetRecord& record) {
  const auto bytes = EncodeHeader(record);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}
