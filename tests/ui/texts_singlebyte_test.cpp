// Windows-1252 bytes as Qt strings and back.
#include <gtest/gtest.h>

#include "game/singlebyte.h"

// Every byte stands for one character and comes back as the same byte.
TEST(SingleByte, EveryByteSurvivesTheRoundTrip) {
  std::string bytes;
  for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
  const QString text = FromSingleByte(bytes);
  EXPECT_EQ(text.size(), 256);
  EXPECT_EQ(ToSingleByte(text), bytes);
}

// The bytes 0x80 to 0x9F are the code page's own characters, not Latin-1 control codes.
TEST(SingleByte, TheHighRangeReadsAsWindows1252) {
  const struct {
    const char* bytes;
    const char* utf8;
  } cases[] = {
      {"\x80", "€"}, {"\x85", "…"},      {"\x8a", "Š"},      {"\x93", "“"}, {"\x94", "”"}, {"\x99", "™"},
      {"\x9f", "Ÿ"}, {"\x81", "\u0081"}, {"\xa0", "\u00a0"}, {"\xe9", "é"}, {"\xff", "ÿ"}, {"Abc", "Abc"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FromSingleByte(c.bytes), QString::fromUtf8(c.utf8)) << c.utf8;
    EXPECT_EQ(ToSingleByte(QString::fromUtf8(c.utf8)), c.bytes) << c.utf8;
  }
}

// A character the code page cannot hold becomes one '?', a pair of surrogates included.
TEST(SingleByte, ForeignCharactersBecomeQuestionMarks) {
  EXPECT_EQ(ToSingleByte(QString::fromUtf8("a中b")), "a?b");
  EXPECT_EQ(ToSingleByte(QString::fromUtf8("x😀y")), "x?y");
  EXPECT_EQ(ToSingleByte(QString::fromUtf8("\u0100\u2000")), "??");
}
