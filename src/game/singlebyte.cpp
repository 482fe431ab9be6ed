// Windows-1252 conversion by table. Qt 6.4 knows this code page only through ICU, which not
// every Qt build carries, and its encoder writes 0x1A for characters the page lacks; the
// page differs from Latin-1 only in 0x80 to 0x9F, so that range is tabled here.
#include "game/singlebyte.h"

#include <array>

namespace {

// 0x80 to 0x9F; the five bytes the code page leaves unassigned map to the same control codes.
constexpr std::array<char16_t, 32> kHighControls{
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

QChar FromByte(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return QChar(kHighControls[byte - 0x80U]);
  return QChar(static_cast<char16_t>(byte));
}

char ToByte(char16_t unit) {
  if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) return static_cast<char>(unit);
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == unit) return static_cast<char>(0x80 + i);
  }
  return '?';
}

}  // namespace

QString FromSingleByte(std::string_view bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (const char byte : bytes) text += FromByte(static_cast<unsigned char>(byte));
  return text;
}

bool IsControlByte(char byte) { return FromByte(static_cast<unsigned char>(byte)).category() == QChar::Other_Control; }

QString DisplayText(std::string_view bytes) {
  QString text = FromSingleByte(bytes);
  for (QChar& unit : text) {
    if (unit.category() == QChar::Other_Control) unit = QChar::ReplacementCharacter;
  }
  return text;
}

std::string ToSingleByte(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar unit = text.at(i);
    if (unit.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
      ++i;  // one character, one '?'
    bytes += ToByte(unit.unicode());
  }
  return bytes;
}
