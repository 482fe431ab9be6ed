// Verdicts on pasted codes: what `verify` prints and what the table accepts.
#include "codecheck.h"

#include <gtest/gtest.h>

#include "testcodes.h"

namespace {

TEST(CodeCheck, APlayableScoreIsValidAlsoPastedInLowerCaseWithBlanks) {
  const std::string code = CodeFor(234);
  std::string lower = code;
  for (char& c : lower) c = static_cast<char>(c - 'A' + 'a');
  const CodeCheck check = CheckCode(" \t" + lower + "\r\n");
  EXPECT_EQ(check.verdict, CodeVerdict::Valid);
  EXPECT_EQ(check.score, 234);
  EXPECT_EQ(VerifyLine(check), code + ": score 234");
}

TEST(CodeCheck, OddAndNegativeScoresAreValidCodesThatNoRoundGives) {
  for (const std::int32_t score : {1, 233, -2, -7}) {
    const CodeCheck check = CheckCode(CodeFor(score));
    EXPECT_EQ(check.verdict, CodeVerdict::NotAScore) << score;
    EXPECT_EQ(check.finding,
              "valid code, but not a score the game can make (score " + std::to_string(score) + ")");
  }
  EXPECT_EQ(CheckCode(CodeFor(0)).verdict, CodeVerdict::Valid);
}

// The best possible round gives 480; a code for more, or for a number the counter could never
// show, comes from no round.
TEST(CodeCheck, ScoresAboveTheBestRoundAreValidCodesThatNoRoundGives) {
  EXPECT_EQ(CheckCode(CodeFor(480)).verdict, CodeVerdict::Valid);
  for (const std::int32_t score : {482, 483, 1234, 99998, 2147483646}) {
    EXPECT_EQ(CheckCode(CodeFor(score)).verdict, CodeVerdict::NotAScore) << score;
    EXPECT_EQ(CheckCode(CodeFor(score)).finding, "valid code, but not a score the game can make (score " +
                                                     std::to_string(score) + "; the best possible round gives 480)");
  }
}

// Lengths and positions count characters as the player sees them, not UTF-8 bytes.
TEST(CodeCheck, CountsCharactersNotBytes) {
  struct Case {
    std::string pasted;
    std::string line;
  };
  const Case cases[] = {
      {"ÄKDGMAPB", "ÄKDGMAPB: not valid: character 1 is not a letter of the code alphabet"},
      {"KDGMÄAPB", "KDGMÄAPB: not valid: character 5 is not a letter of the code alphabet"},
      {"KDGMAPBÄ1", "KDGMAPBÄ1: not valid: 9 letters; a code has 8, 12, 16 or another multiple of 4 letters"},
      {"KDGMAP€Z", "KDGMAP€Z: not valid: character 7 is not a letter of the code alphabet"},
      {"KDGMAPB\xff", "KDGMAPB\xff: not valid: character 8 is not a letter of the code alphabet"},
      {"KZGMAPBJ", "KZGMAPBJ: not valid: character 2 ('Z') is not a letter of the code alphabet"},
  };
  for (const Case& c : cases) {
    const CodeCheck check = CheckCode(c.pasted);
    EXPECT_EQ(check.verdict, CodeVerdict::NotValid) << c.pasted;
    EXPECT_EQ(VerifyLine(check), c.line);
  }
}

}  // namespace
