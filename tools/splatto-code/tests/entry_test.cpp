// Finding the code and the name in what a player wrote.
#include "entry.h"

#include <gtest/gtest.h>

namespace {

// Pins down how a code and a name are picked out of mail bodies and list lines, and which name
// wins for a player. The body tests compare both results of FindBodyEntry with what a table of
// texts expects, and the PlayerName tests pass in such a result with the display name and the
// address as fallbacks. Whether a code is valid is not checked here, so code-shaped text such as
// ABCDEFGH serves as well.
constexpr std::string_view kCode = "KDGMAPBJ";

struct BodyCase {
  std::string body;
  std::optional<std::string> code;
  std::optional<std::string> name;
};

// A run of nine code letters is still taken, so a typo is handed on, while a run glued to X, Q, 9
// or Ä is not. The first run wins, except that a quoted line gives way to the player's own.
// Greetings, thanks, links, addresses and long sentences next to the code are not names.
TEST(BodyEntry, FindsTheFirstCodeShapedTokenAndANameOnALineNextToIt) {
  const std::string code(kCode);
  const BodyCase cases[] = {
      {"Hello,\n" + code + "\nJane Doe\n", code, "Jane Doe"},
      {"Jane Doe\r\n" + code + "\r\n", code, "Jane Doe"},
      {"Jane Doe\n\n" + code + "\n\nGrüße\n", code, std::nullopt},
      {"Hi there!\nCode: " + code + "\nName: Jane\n\nThanks\n", code, "Jane"},
      {"name = Big Jim\nmy code is " + code + ", see you", code, "Big Jim"},
      {"Here is my score:\n" + code + "\nThanks!\n", code, std::nullopt},
      {"Hello,\n" + code + "\nCheers\n", code, std::nullopt},
      {"Hallo,\n" + code + "\nGRÜSSE\n", code, std::nullopt},
      {"My code is " + code + " and it is great", code, std::nullopt},
      {"first ABCDEFGH then " + code, "ABCDEFGH", std::nullopt},
      {"> " + code + "\nold mail quoted, mine is\nKDGMAPBIAAAA\n", "KDGMAPBIAAAA", std::nullopt},
      {"Lower case is prose: " + std::string("kdgmapbj") + "\n", std::nullopt, std::nullopt},
      {"Too short ABCDEFG, glued X" + code + ", " + code + "Q and " + code + "9\n", std::nullopt, std::nullopt},
      {"ÄKDGMAPBJ is glued to a letter\n", std::nullopt, std::nullopt},
      {"A typo: KDGMAPBJA\nJane\n", "KDGMAPBJA", "Jane"},
      {code + "\nsee https://example.org\n", code, std::nullopt},
      {code + "\njane@example.org\n", code, std::nullopt},
      {code + "\n-- \nJane\n", code, std::nullopt},
      {code + "\nthis line is a whole sentence of many words\n", code, std::nullopt},
      {"Name: \x1b\n" + code + "\n", code, std::nullopt},
      {"Name: \xe3\x85\xa4\n" + code + "\nJane\n", code, "Jane"},
      {"", std::nullopt, std::nullopt},
  };
  for (const BodyCase& c : cases) {
    const BodyEntry entry = FindBodyEntry(c.body);
    EXPECT_EQ(entry.code, c.code) << c.body;
    EXPECT_EQ(entry.name, c.name) << c.body;
  }
}

TEST(BodyEntry, ANameLineIsCleanedAndCut) {
  // Only the escape bytes and the direction mark go; the printable rest of a sequence, such as
  // [31m, stays, and the tab with its blanks becomes one blank.
  const BodyEntry entry = FindBodyEntry("Name:  \x1b[31mRed\x1b[0m\t  Baron \xe2\x80\xae!\n" + std::string(kCode));
  EXPECT_EQ(entry.name, "[31mRed[0m Baron !");
  const BodyEntry longName = FindBodyEntry("Name: " + std::string(300, 'x') + "\n" + std::string(kCode));
  EXPECT_EQ(longName.name, std::string(kMaxNameCharacters, 'x'));
}

TEST(PlayerName, TheBodyNameThenTheDisplayNameThenTheAddressBeforeTheAt) {
  EXPECT_EQ(PlayerName({std::nullopt, "Body Name"}, "Shown", "a@b"), "Body Name");
  EXPECT_EQ(PlayerName({}, "  Shown\r\nName ", "a@b"), "Shown Name");
  EXPECT_EQ(PlayerName({}, "", "jane.doe@example.org"), "jane.doe");
  EXPECT_EQ(PlayerName({}, "", ""), "");
}

// A name that shows nothing once cleaned (controls, formatting characters, lone combining
// marks, blank fillers) counts as no name.
TEST(PlayerName, ANameThatShowsNothingCountsAsNone) {
  for (const std::string blank : {"\x1b\x07", "\xe2\x80\x8b\xe2\x80\xae", "\xcc\x81\xcc\x81", "\xe3\x85\xa4",
                                  "\xe1\x85\x9f \xef\xbe\xa0", "\xe2\xa0\x80", "\xc2\xa0"}) {
    // Each blank is tried in the three places a name can come from; after the address there is
    // nothing left to fall back on, so the result is empty.
    EXPECT_EQ(PlayerName({}, blank, "jane.doe@example.org"), "jane.doe") << blank;
    EXPECT_EQ(PlayerName({std::nullopt, blank}, "Shown", "a@b"), "Shown") << blank;
    EXPECT_EQ(PlayerName({}, "", blank + "@example.org"), "") << blank;
  }
  EXPECT_EQ(PlayerName({}, "e\xcc\x81", "a@b"), "e\xcc\x81");
  EXPECT_EQ(PlayerName({}, "\xe5\xb1\xb1", "a@b"), "\xe5\xb1\xb1");
}

TEST(EntryLine, NameTabCode) {
  // Unlike in a mail's body, lower case is taken as a code here, and handed on unchanged.
  const auto entry = ParseEntryLine("Jane Doe\t kdgmapbj \r\n");
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->name, "Jane Doe");
  EXPECT_EQ(entry->code, "kdgmapbj");
  // Without a tab the line is still an entry, a name with no code, whereas the blank line and the
  // # line below give none.
  const auto noCode = ParseEntryLine("Just a name\n");
  ASSERT_TRUE(noCode);
  EXPECT_EQ(noCode->name, "Just a name");
  EXPECT_FALSE(noCode->code);
  EXPECT_FALSE(ParseEntryLine("   \r\n"));
  EXPECT_FALSE(ParseEntryLine("# name<TAB>code\n"));
}

}  // namespace
