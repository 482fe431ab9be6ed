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
    EXPECT_EQ(check.finding, "valid code, but not a score the game can make (score " + std::to_string(score) + ")");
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

// A code of a length no code has says the rule it breaks: the shape of a length, or the most
// letters a code can have.
TEST(CodeCheck, AWrongLengthSaysWhichRuleItBreaks) {
  const struct {
    std::size_t letters;
    std::string finding;
  } cases[] = {
      {7, "not valid: 7 letters; a code has 8, 12, 16 or another multiple of 4 letters"},
      {254, "not valid: 254 letters; a code has 8, 12, 16 or another multiple of 4 letters"},
      {252, "not valid: the check letters do not match"},
      {256, "not valid: 256 letters; a code has at most 255 letters"},
      {10004, "not valid: 10004 letters; a code has at most 255 letters"},
  };
  for (const auto& c : cases) EXPECT_EQ(CheckCode(std::string(c.letters, 'K')).finding, c.finding) << c.letters;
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
