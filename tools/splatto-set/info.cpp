// splatto-set info: what a set holds, and whether the game can show its two pictures.
#include <QBuffer>
#include <QImage>
#include <iostream>
#include <string>

#include "cli/commandwords.h"
#include "commands.h"
#include "game/singlebyte.h"
#include "imageset/cursorcaptions.h"
#include "pictures/bitmapfile.h"
#include "setfile.h"
#include "stripcheck.h"

namespace {

// A set's text in quotes for the terminal: a control character, which could steer the terminal,
// and the backslash that starts such an escape, as C escapes (\x1b, \\).
std::string Quoted(const std::string& text) {
  std::string shown = "\"";
  for (const char byte : text) {
    if (byte == '\\') {
      // Doubled, so that a text holding the four characters \x1b shows as \\x1b and cannot be
      // mistaken for an escaped control byte.
      shown += "\\\\";
    } else if (IsControlByte(byte)) {
      constexpr char kDigits[] = "0123456789abcdef";
      // Plain char may be signed, and a negative value would index outside the digits.
      const auto value = static_cast<unsigned char>(byte);
      // High half first: byte 27 gives 27 >> 4 = 1 and 27 & 15 = 11, shown as \x1b.
      shown += {'\\', 'x', kDigits[value >> 4U], kDigits[value & 15U]};
    } else {
      shown += FromSingleByte(std::string_view(&byte, 1)).toStdString();
    }
  }
  return shown + '"';
}

void PrintLayout(const ImageSetFile& set) {
  const bool current = set.layout == SetLayout::Current;
  std::cout << "Layout:       " << (current ? "current" : "legacy") << " (\""
            << (current ? kCurrentMagic : kLegacyMagic) << "\", record " << (current ? kRecordSize : kLegacyRecordSize)
            << " bytes)\n";
  std::cout << "Size:         " << set.fileSize << " bytes\n";
  // With the first bitmap at 1000, 500 bytes long, and the second at 1600, the gap is 100. Zero or
  // less prints nothing.
  const std::int64_t gap = set.bitmap2Offset - (set.bitmap1Offset + set.record.bitmap1Size);
  if (gap > 0) std::cout << "              " << gap << " bytes between the bitmaps are not used\n";
}

void PrintTexts(const ImageSetRecord& record) {
  // A missing name appears without quotes, which tells it from a set really named "(none)".
  std::cout << "Set name:     " << (record.setName.empty() ? "(none)" : Quoted(record.setName)) << '\n';
  std::cout << "End message:  " << Quoted(record.endMessage1) << " <pies> " << Quoted(record.endMessage2)
            << " <score>\n";
  for (std::size_t i = 0; i < kCommentCount; ++i) {
    std::cout << "Comment " << i + 1 << ":    " << Quoted(record.comments[i]) << '\n';
  }
  // Cast to print a number; a byte-sized integer would go out as a character.
  std::cout << "Cursor:       " << int(record.cursorNumber);
  // The number comes from the file and may be anything, so it is checked before it serves as an
  // index; 0 minus 1u would wrap around to a huge one.
  if (record.cursorNumber >= 1 && record.cursorNumber <= kCursorCaptions.size()) {
    std::cout << " (" << kCursorCaptions[record.cursorNumber - 1u] << ")\n";
  } else {
    std::cout << " (not one of the game's cursors 1 to " << kCursorCaptions.size() << ")\n";
  }
}

// A bitmap section decoded as the game decodes it: a null picture, and the reason, when it cannot.
BitmapRead Decode(const QByteArray& bytes) {
  QBuffer buffer;
  // Must precede open, as QBuffer ignores setData while it is open.
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  return ReadBitmap(buffer);
}

// One line on a bitmap section and its warnings; false when the game could not decode it.
bool PrintBitmap(int number, Strip kind, std::int64_t offset, const QByteArray& bytes, const BitmapRead& read,
                 const std::vector<std::string>& warnings) {
  const StripShape& shape = ShapeOf(kind);
  std::cout << "Bitmap " << number << ":     " << shape.role << ", " << bytes.size() << " bytes at offset " << offset
            << ": ";
  const QImage& picture = read.image;
  // Without a picture there is no size to judge, so the line ends with the decoder's reason and
  // the warnings are left out.
  if (picture.isNull()) {
    std::cout << "does not decode as a bitmap (" << read.error.toStdString() << ")\n";
    return false;
  }
  std::cout << picture.width() << " x " << picture.height();
  // The verdict only changes the wording. A strip of an odd size still counts as shown, so it does
  // not make the command fail.
  switch (SizeVerdict(kind, picture.width(), picture.height())) {
    case StripSizeVerdict::Ok:
      std::cout << ", strip size ok\n";
      break;
    case StripSizeVerdict::Smaller:
      // The size named is that of the strip with the first of the shape's frame counts.
      std::cout << ", smaller than the " << StripWidth(shape.frameCounts[0]) << " x " << shape.frameHeight
                << " strip the game expects\n";
      break;
    case StripSizeVerdict::OtherSize:
      std::cout << ", not a size the game shows as drawn\n";
      break;
  }
  for (const std::string& line : warnings) std::cout << "              " << line << '\n';
  return true;
}

int Run(const CommandLine& line) {
  if (const auto problem = OperandCountProblem(line, 1, 1, "info needs exactly one set file"))
    return UsageError(*problem);
  auto read = ReadSetFile(PathOfOperand(line.operands.front()));
  if (const auto* problem = std::get_if<std::string>(&read)) return Fail(*problem);
  const OpenedSet& set = std::get<OpenedSet>(read);
  PrintLayout(set.file);
  PrintTexts(set.file.record);
  // Both are decoded before either is printed, because WarningLines looks at the two pictures
  // together and returns lines for each strip as well as for the pair.
  const BitmapRead popUp = Decode(set.bitmap1);
  const BitmapRead pie = Decode(set.bitmap2);
  const StripWarnings warnings = WarningLines(popUp.image, pie.image);
  const bool first = PrintBitmap(1, Strip::PopUp, set.file.bitmap1Offset, set.bitmap1, popUp, warnings.perStrip[0]);
  // Kept in its own variable: joining the two calls with && would skip the second bitmap's line
  // when the first does not decode.
  const bool second = PrintBitmap(2, Strip::Pie, set.file.bitmap2Offset, set.bitmap2, pie, warnings.perStrip[1]);
  for (const std::string& line : warnings.pair) std::cout << "Strips:       " << line << '\n';
  // Comes last, so the full report is printed even for a set that fails.
  if (!first || !second) return Fail("the game cannot show the pictures of this set");
  return 0;
}

}  // namespace

// Takes no options, hence the empty option help and the empty list.
const ToolCommand kInfoCommand{"info",
                               "info FILE",
                               "  info     show a set's layout, texts, cursor and sizes, and whether each bitmap\n"
                               "           decodes and has the strip size the game expects; control characters in\n"
                               "           its texts show as escapes (\\x1b)\n",
                               "",
                               {},
                               Run};
