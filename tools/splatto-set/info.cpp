// splatto-set info: what a set holds, and whether the game can show its two pictures.
#include <QBuffer>
#include <QImage>
#include <iostream>
#include <string>

#include "commands.h"
#include "files/standardoutput.h"
#include "pictures/bitmapfile.h"
#include "game/singlebyte.h"
#include "imageset/cursorcaptions.h"
#include "setfile.h"
#include "stripcheck.h"

namespace {

std::string Quoted(const std::string& text) { return '"' + FromSingleByte(text).toStdString() + '"'; }

void PrintLayout(const ImageSetFile& set) {
  const bool current = set.layout == SetLayout::Current;
  std::cout << "Layout:       " << (current ? "current" : "legacy") << " (\""
            << (current ? kCurrentMagic : kLegacyMagic) << "\", record " << (current ? kRecordSize : kLegacyRecordSize)
            << " bytes)\n";
  std::cout << "Size:         " << set.fileSize << " bytes\n";
  const std::int64_t gap = set.bitmap2Offset - (set.bitmap1Offset + set.record.bitmap1Size);
  if (gap > 0) std::cout << "              " << gap << " bytes between the bitmaps are not used\n";
}

void PrintTexts(const ImageSetRecord& record) {
  std::cout << "Set name:     " << (record.setName.empty() ? "(none)" : Quoted(record.setName)) << '\n';
  std::cout << "End message:  " << Quoted(record.endMessage1) << " <pies> " << Quoted(record.endMessage2)
            << " <score>\n";
  for (std::size_t i = 0; i < kCommentCount; ++i) {
    std::cout << "Comment " << i + 1 << ":    " << Quoted(record.comments[i]) << '\n';
  }
  std::cout << "Cursor:       " << int(record.cursorNumber);
  if (record.cursorNumber >= 1 && record.cursorNumber <= kCursorCaptions.size()) {
    std::cout << " (" << kCursorCaptions[record.cursorNumber - 1u] << ")\n";
  } else {
    std::cout << " (not one of the game's cursors 1 to " << kCursorCaptions.size() << ")\n";
  }
}

// One line on a bitmap section; false when the game could not decode it.
bool PrintBitmap(int number, Strip kind, std::int64_t offset, const QByteArray& bytes) {
  const StripShape& shape = ShapeOf(kind);
  const int width = StripWidth(shape.frameCounts[0]);
  std::cout << "Bitmap " << number << ":     " << shape.role << ", " << bytes.size() << " bytes at offset " << offset
            << ": ";
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  const BitmapRead read = ReadBitmap(buffer);
  const QImage& picture = read.image;
  if (picture.isNull()) {
    std::cout << "does not decode as a bitmap (" << read.error.toStdString() << ")\n";
    return false;
  }
  std::cout << picture.width() << " x " << picture.height();
  const auto warnings = SizeWarningLines(kind, picture.width(), picture.height());
  if (warnings.empty()) {
    std::cout << ", strip size ok\n";
  } else if (picture.width() < width || picture.height() < shape.frameHeight) {
    std::cout << ", smaller than the " << width << " x " << shape.frameHeight << " strip the game expects\n";
  } else {
    std::cout << ", not a size the game shows as drawn\n";
  }
  for (const std::string& line : warnings) std::cout << "              " << line << '\n';
  return true;
}

}  // namespace

int RunInfo(const Arguments& operands) {
  if (operands.size() != 1) return UsageError("info needs exactly one set file");
  auto read = ReadSetFile(operands.front());
  if (const auto* problem = std::get_if<std::string>(&read)) return Fail(*problem);
  const OpenedSet& set = std::get<OpenedSet>(read);
  PrintLayout(set.file);
  PrintTexts(set.file.record);
  const bool first = PrintBitmap(1, Strip::PopUp, set.file.bitmap1Offset, set.bitmap1);
  const bool second = PrintBitmap(2, Strip::Pie, set.file.bitmap2Offset, set.bitmap2);
  if (const std::error_code error = FlushStandardOutput()) return Fail("standard output: " + error.message());
  if (!first || !second) return Fail("the game cannot show the pictures of this set");
  return 0;
}
