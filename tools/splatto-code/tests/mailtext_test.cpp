// Text from a mail made fit to show: what reaches the table and the report.
#include "mailtext.h"

#include <gtest/gtest.h>

namespace {

TEST(MailText, OneLineWithoutControlOrInvisibleCharacters) {
  struct Case {
    std::string in;
    std::string out;
  };
  const Case cases[] = {
      {"  Jane \t\r\n Doe  ", "Jane Doe"},
      {"\x1b]0;owned\x07Jane", "]0;ownedJane"},
      {"Jane\xe2\x80\xae"
       "eoD",
       "JaneeoD"},                                               // a right-to-left override
      {"Zero\xe2\x80\x8bwidth", "Zerowidth"},                    // a zero-width space
      {"J\xf6rg", "Jörg"},                                       // Latin-1 bytes labelled as UTF-8
      {"\x81\x8d\x8f", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},  // not even Windows-1252
      {"Jörg", "Jörg"},
  };
  for (const Case& c : cases) EXPECT_EQ(CleanLine(c.in, 100), c.out) << c.in;
}

TEST(MailText, CutsAtCharactersNotBytes) {
  EXPECT_EQ(CleanLine("ÄÖÜäöü", 4), "ÄÖÜä");
  EXPECT_EQ(CleanLine("ab cd", 3), "ab");
  EXPECT_EQ(CharacterCount("ÄÖÜ"), 3u);
}

TEST(MailText, FoldedKeysJoinSpellingsOfOneName) {
  EXPECT_EQ(FoldedKey("JANE@Example.ORG"), FoldedKey("jane@example.org"));
  EXPECT_EQ(FoldedKey("STRASSE"), FoldedKey("straße"));
  EXPECT_EQ(FoldedKey("ﬁnn"), FoldedKey("FINN"));  // a ligature
  EXPECT_NE(FoldedKey("Jane"), FoldedKey("Jan"));
}

}  // namespace
