// Fuzzes the image set reader with whole files: no crash, no read outside the input, and
// every accepted file describes each bitmap inside itself and survives a write and re-read.
#include <cstdint>
#include <cstdlib>

#include "imageset/format.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

bool TextsFit(const ImageSetRecord& record) {
  bool fit = record.setName.size() <= kTextCapacity && record.endMessage1.size() <= kTextCapacity &&
             record.endMessage2.size() <= kTextCapacity;
  for (const auto& comment : record.comments) fit = fit && comment.size() <= kCommentCapacity;
  return fit;
}

void CheckAccepted(const ImageSetFile& file, std::int64_t size) {
  const ImageSetRecord& record = file.record;
  Require(TextsFit(record));
  Require(record.bitmap1Size >= 0 && record.bitmap2Size >= 0);
  // Each section lies inside the file behind the record on its own; the two may overlap.
  Require(file.bitmap1Offset + record.bitmap1Size <= size);
  Require(file.bitmap2Offset >= file.bitmap1Offset);
  Require(file.bitmap2Offset + record.bitmap2Size == size);
  if (file.layout == SetLayout::Legacy) Require(record.cursorNumber == 1);

  const auto header = EncodeHeader(record);
  const auto reread = DecodeRecord(ByteView(header).subspan(kMagicSize));
  Require(reread && *reread == record);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ByteView whole(data, size);
  const auto head = whole.first(size < kHeaderSize ? size : kHeaderSize);
  const auto result = ReadImageSet(head, static_cast<std::int64_t>(size));
  if (result.status == SetFileStatus::Ok) CheckAccepted(result.file, static_cast<std::int64_t>(size));
  Require((result.status == SetFileStatus::NotImageSet) == !RecogniseLayout(whole));

  // The record decoders on their own, given any number of bytes.
  if (size > kMagicSize) {
    const auto rest = whole.subspan(kMagicSize);
    if (const auto record = DecodeRecord(rest)) Require(TextsFit(*record));
    if (const auto legacy = DecodeLegacyRecord(rest)) Require(TextsFit(ConvertLegacyRecord(*legacy)));
  }
  return 0;
}
