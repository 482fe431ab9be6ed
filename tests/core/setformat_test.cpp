// The bytes of image set files: recognition, the two records, locating the bitmaps, damage.
#include <gtest/gtest.h>

#include <climits>
#include <sstream>

#include "imageset/format.h"
#include "setbytes.h"

using namespace setbytes;

namespace {

ImageSetRecord SampleRecord() {
  ImageSetRecord record;
  record.bitmap1Size = 0x01020304;
  record.bitmap2Size = 77;
  record.setName = "Cats";
  record.endMessage1 = "You threw";
  record.endMessage2 = "pies at the cat.";
  for (std::size_t i = 0; i < kCommentCount; ++i) record.comments[i] = "Comment " + std::to_string(i + 1);
  record.cursorNumber = 5;
  return record;
}

Bytes HeaderBytes(const ImageSetRecord& record) {
  const auto header = EncodeHeader(record);
  return Bytes(header.begin(), header.end());
}

// A current file with bitmap sections of the given sizes (their bytes do not matter here).
Bytes CurrentFile(ImageSetRecord record, std::int32_t size1, std::int32_t size2) {
  record.bitmap1Size = size1;
  record.bitmap2Size = size2;
  Bytes bytes = HeaderBytes(record);
  bytes.resize(bytes.size() + static_cast<std::size_t>(size1) + static_cast<std::size_t>(size2), 0xAB);
  return bytes;
}

SetReadResult Read(const Bytes& file) {
  const auto head = ByteView(file).first(std::min(file.size(), kHeaderSize));
  return ReadImageSet(head, static_cast<std::int64_t>(file.size()));
}

LegacyImageSetRecord SampleLegacyRecord() {
  LegacyImageSetRecord record;
  record.bitmap1Size = 30;
  record.bitmap2Size = 20;
  record.setName = "Old cats";
  record.endMessage1 = "Forty characters fill this field exactly";
  record.endMessage2 = "pies.";
  for (std::size_t i = 0; i < kCommentCount; ++i) record.comments[i] = "Old comment " + std::to_string(i + 1);
  return record;
}

}  // namespace

// Every field of a written record lies at its file offset, sizes least significant byte first.
TEST(SetFormat, WrittenHeaderPlacesEveryFieldAtItsOffset) {
  const ImageSetRecord record = SampleRecord();
  const Bytes bytes = HeaderBytes(record);

  ASSERT_EQ(bytes.size(), 2558u);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 18), "SPLATTO2 Image Set");
  EXPECT_EQ((Bytes{bytes.begin() + 18, bytes.begin() + 26}), (Bytes{0x04, 0x03, 0x02, 0x01, 77, 0, 0, 0}));
  const auto texts = TextsOf(record);
  for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(TextAt(bytes, kTextOffsets[i]), texts[i]) << "field " << i;
  EXPECT_EQ(bytes[kCursorOffset], 5);
}

// The stream writer writes exactly the encoded header and reports a failing stream.
TEST(SetFormat, WriteHeaderStreamsTheHeaderAndReportsFailure) {
  std::ostringstream out;
  ASSERT_TRUE(WriteHeader(out, SampleRecord()));
  const std::string written = out.str();
  EXPECT_EQ(Bytes(written.begin(), written.end()), HeaderBytes(SampleRecord()));

  std::ostringstream broken;
  broken.setstate(std::ios::badbit);
  EXPECT_FALSE(WriteHeader(broken, SampleRecord()));
}

// The layout is recognised by an exact comparison of the first 18 bytes.
TEST(SetFormat, RecognitionComparesTheMagicExactly) {
  struct Case {
    std::string start;
    std::optional<SetLayout> layout;
  };
  const Case cases[] = {
      {"SPLATTO2 Image Set", SetLayout::Current},
      {"SPLATTOS Image Set", SetLayout::Legacy},
      {"SPLATTO2 Image Set and more", SetLayout::Current},
      {"SPLATTO2 Image SeT", std::nullopt},
      {"Splattos Image Set", std::nullopt},
      {" SPLATTO2 Image Set", std::nullopt},
      {"SPLATTO2 Image Se", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    const Bytes bytes(c.start.begin(), c.start.end());
    EXPECT_EQ(RecogniseLayout(bytes), c.layout) << '"' << c.start << '"';
  }
}

// A legacy file is read with its 459-byte record, texts unchanged and cursor number 1.
TEST(SetFormat, LegacyFileConvertsToCurrentRecordWithCursorOne) {
  const LegacyImageSetRecord legacy = SampleLegacyRecord();
  Bytes file = LegacyHeader(legacy);
  file.resize(file.size() + 50, 0);

  const auto result = Read(file);

  ASSERT_EQ(result.status, SetFileStatus::Ok);
  EXPECT_EQ(result.file.layout, SetLayout::Legacy);
  EXPECT_EQ(result.file.bitmap1Offset, 477);
  EXPECT_EQ(result.file.bitmap2Offset, 477 + 30);
  EXPECT_EQ(result.file.record.bitmap1Size, 30);
  EXPECT_EQ(result.file.record.bitmap2Size, 20);
  EXPECT_EQ(TextsOf(result.file.record), TextsOf(legacy));
  EXPECT_EQ(result.file.record.cursorNumber, 1);
}

// Empty texts and texts of the full 200 and 240 characters are written and read back whole;
// longer texts are cut to their field's capacity by the writer.
TEST(SetFormat, TextsRoundTripUpToTheirCapacity) {
  ImageSetRecord record = SampleRecord();
  record.setName = std::string(200, 'N');
  record.endMessage1 = "";
  record.endMessage2 = std::string(200, '\xE9');
  record.comments[0] = "";
  record.comments[7] = std::string(240, 'C');
  const auto whole = DecodeRecord(EncodeRecord(record));
  ASSERT_TRUE(whole);
  EXPECT_EQ(*whole, record);

  ImageSetRecord tooLong = record;
  tooLong.setName = std::string(201, 'L');
  tooLong.comments[3] = std::string(300, 'M');
  const auto cut = DecodeRecord(EncodeRecord(tooLong));
  ASSERT_TRUE(cut);
  EXPECT_EQ(cut->setName, std::string(200, 'L'));
  EXPECT_EQ(cut->comments[3], std::string(240, 'M'));
}

// A length byte beyond its field's capacity is clipped to the capacity; the reader takes only
// bytes of that field.
TEST(SetFormat, OverlongLengthBytesAreClippedToTheirField) {
  struct Case {
    bool legacy;
    std::size_t field;
    std::uint8_t length;
    std::size_t capacity;
  };
  const Case cases[] = {
      {false, 0, 201, 200},  {false, 2, 255, 200}, {false, 3, 241, 240},
      {false, 10, 255, 240}, {true, 0, 41, 40},    {true, 10, 255, 40},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.legacy ? "legacy" : "current") << " field " << c.field);
    Bytes file = c.legacy ? LegacyHeader(SampleLegacyRecord()) : HeaderBytes(SampleRecord());
    file.push_back(0);  // room for the byte behind the last field
    const std::size_t at = (c.legacy ? kLegacyTextOffsets : kTextOffsets)[c.field];
    for (std::size_t i = 0; i < c.capacity; ++i) file[at + 1 + i] = static_cast<std::uint8_t>('a' + i % 26);
    file[at + 1 + c.capacity] = 'Z';  // first byte of the next field
    file[at] = c.length;
    PutInt32(file, kSize1Offset, 0);
    PutInt32(file, kSize2Offset, 0);

    const auto result = Read(file);

    ASSERT_EQ(result.status, SetFileStatus::Ok);
    const std::string text = TextsOf(result.file.record)[c.field];
    ASSERT_EQ(text.size(), c.capacity);
    EXPECT_EQ(text.back(), static_cast<char>('a' + (c.capacity - 1) % 26));
  }
}

// Bitmap 1 starts behind the record; bitmap 2 is found from the end of the file, so bytes
// appended behind it shift it and a short Bitmap1Size does not move it.
TEST(SetFormat, BitmapsAreLocatedFromRecordAndFileEnd) {
  struct Case {
    const char* name;
    std::int32_t size1;
    std::int32_t size2;
    std::size_t appended;  // bytes behind bitmap 2
    std::int32_t claimedSize1;
    std::int64_t bitmap2Offset;
  };
  const Case cases[] = {
      {"well-formed", 100, 60, 0, 100, 2558 + 100},
      {"extra bytes behind bitmap 2", 100, 60, 7, 100, 2558 + 100 + 7},
      {"small Bitmap1Size", 100, 60, 0, 40, 2558 + 100},
      {"Bitmap1Size reaching into bitmap 2", 100, 60, 0, 130, 2558 + 100},
      {"empty bitmaps", 0, 0, 0, 0, 2558},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes file = CurrentFile(SampleRecord(), c.size1, c.size2);
    file.resize(file.size() + c.appended, 0);
    PutInt32(file, kSize1Offset, c.claimedSize1);

    const auto result = Read(file);

    ASSERT_EQ(result.status, SetFileStatus::Ok);
    EXPECT_EQ(result.file.fileSize, static_cast<std::int64_t>(file.size()));
    EXPECT_EQ(result.file.bitmap1Offset, 2558);
    EXPECT_EQ(result.file.record.bitmap1Size, c.claimedSize1);
    EXPECT_EQ(result.file.bitmap2Offset, c.bitmap2Offset);
  }
}

// A recognised file whose record is cut short, or one of whose sizes is negative or alone needs
// more bytes than lie behind the record, is damaged; one shorter than a magic is no set file.
// Sizes that fit each on its own are read, however much the two sections overlap.
TEST(SetFormat, DamagedFilesAreRejected) {
  const Bytes good = CurrentFile(SampleRecord(), 100, 60);
  Bytes legacy = LegacyHeader(SampleLegacyRecord());
  legacy.resize(legacy.size() + 50, 0);
  const auto cut = [](Bytes bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
  };
  const auto withSizes = [&good](std::int32_t size1, std::int32_t size2) {
    Bytes bytes = good;
    PutInt32(bytes, kSize1Offset, size1);
    PutInt32(bytes, kSize2Offset, size2);
    return bytes;
  };
  struct Case {
    const char* name;
    Bytes file;
    SetFileStatus status;
  };
  const Case cases[] = {
      {"empty file", {}, SetFileStatus::NotImageSet},
      {"inside the magic", cut(good, 17), SetFileStatus::NotImageSet},
      {"magic only", cut(good, 18), SetFileStatus::Damaged},
      {"inside the record", cut(good, 1000), SetFileStatus::Damaged},
      {"one byte short of the record", cut(good, 2557), SetFileStatus::Damaged},
      {"record without bitmaps", cut(good, 2558), SetFileStatus::Damaged},
      {"inside bitmap 1", cut(good, 2600), SetFileStatus::Damaged},
      {"one byte short of bitmap 1", cut(good, 2657), SetFileStatus::Damaged},
      {"end of bitmap 1, bitmap 2 read from its last bytes", cut(good, 2658), SetFileStatus::Ok},
      {"one byte short of the end", cut(good, good.size() - 1), SetFileStatus::Ok},
      {"legacy inside the record", cut(legacy, 476), SetFileStatus::Damaged},
      {"legacy inside bitmap 1", cut(legacy, 477 + 29), SetFileStatus::Damaged},
      {"legacy one byte short of the end", cut(legacy, legacy.size() - 1), SetFileStatus::Ok},
      {"negative Bitmap1Size", withSizes(-1, 60), SetFileStatus::Damaged},
      {"negative Bitmap2Size", withSizes(100, -1), SetFileStatus::Damaged},
      {"most negative sizes", withSizes(INT32_MIN, INT32_MIN), SetFileStatus::Damaged},
      {"huge Bitmap1Size", withSizes(INT32_MAX, 60), SetFileStatus::Damaged},
      {"huge Bitmap2Size", withSizes(100, INT32_MAX), SetFileStatus::Damaged},
      {"Bitmap1Size one byte more than the file holds", withSizes(161, 0), SetFileStatus::Damaged},
      {"Bitmap2Size one byte more than the file holds", withSizes(0, 161), SetFileStatus::Damaged},
      {"sizes together one byte more than the file", withSizes(101, 60), SetFileStatus::Ok},
      {"each size all the bytes behind the record", withSizes(160, 160), SetFileStatus::Ok},
      {"sizes exactly the file", withSizes(40, 120), SetFileStatus::Ok},
  };
  for (const auto& c : cases) EXPECT_EQ(Read(c.file).status, c.status) << c.name;
}

// The reader takes the record only from the bytes it is given, whatever size the file claims.
TEST(SetFormat, ReaderNeverReadsBeyondTheGivenBytes) {
  const Bytes good = CurrentFile(SampleRecord(), 100, 60);
  const auto head = ByteView(good).first(2000);
  EXPECT_EQ(ReadImageSet(head, static_cast<std::int64_t>(good.size())).status, SetFileStatus::Damaged);
}
