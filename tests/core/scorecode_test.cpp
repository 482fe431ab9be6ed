// Score codes: their shape, their check letters and the verifier's reading of them.
#include <gtest/gtest.h>

#include <deque>
#include <string_view>

#include "buildsettings.h"
#include "gameover/scorecode.h"

namespace {

constexpr std::string_view kAlphabet = settings::kCodeAlphabet;

// Hands out scripted draws and records the ranges asked for.
class ScriptedRandom final : public RandomSource {
 public:
  explicit ScriptedRandom(std::deque<int> draws) : draws_(std::move(draws)) {}
  int uniform(int n) override {
    ranges.push_back(n);
    const int draw = draws_.empty() ? 0 : draws_.front();
    if (!draws_.empty()) draws_.pop_front();
    return draw;
  }
  void reseedFromTimeOfDay() override {}
  std::vector<int> ranges;

 private:
  std::deque<int> draws_;
};

std::string CodeFor(std::int32_t score, int front, int back) {
  ScriptedRandom random({front, back});
  return MakeScoreCode(score, random);
}

// A code built around any text, with correct check letters: what a forger would send.
std::string ForgedCode(std::string_view text) {
  std::string letters = "K";
  letters += ExpandScoreText(text);
  letters += 'D';
  return letters + ScoreCodeCheckLetters(letters);
}

std::string WithCheckLettersRecomputed(std::string code) {
  code.resize(code.size() - 2);
  return code + ScoreCodeCheckLetters(code);
}

bool DefaultConstants() {
  return kAlphabet == "KDGMAPBJNOEHLCFI" && settings::kCodeOddWeight == 3 && settings::kCodeEvenWeight == 1;
}

}  // namespace

// A code has 4 letters per digit plus 4, all from the alphabet, and decodes back to its score.
TEST(ScoreCode, CodesHaveTheirLengthAndVerifyBackToTheScore) {
  const struct {
    std::int32_t score;
    std::size_t length;
  } cases[] = {{0, 8},     {2, 8},     {10, 12},   {38, 12},    {98, 12},         {100, 16}, {999, 16},
               {1000, 20}, {1234, 20}, {9998, 20}, {65536, 24}, {2147483647, 44}, {-5, 12},  {-2147483647 - 1, 48}};
  for (const auto& c : cases) {
    for (int draw = 0; draw < 16; draw += 5) {
      const std::string code = CodeFor(c.score, draw, 15 - draw);
      EXPECT_EQ(code.size(), c.length) << code;
      EXPECT_EQ(code.find_first_not_of("ABCDEFGHIJKLMNOP"), std::string::npos) << code;
      const DecodedScoreCode decoded = DecodeScoreCode(code);
      EXPECT_EQ(decoded.fault, ScoreCodeFault::None) << code;
      EXPECT_EQ(decoded.score, c.score) << code;
    }
  }
}

// Two draws of 0..15: the first letter is the first draw, the letter after the body the second,
// and the body between them is the same in every code for the score.
TEST(ScoreCode, RandomLettersFrameAFixedBody) {
  ScriptedRandom random({3, 12});
  const std::string code = MakeScoreCode(1234, random);
  EXPECT_EQ(random.ranges, (std::vector<int>{16, 16}));
  EXPECT_EQ(code[0], kAlphabet[3]);
  EXPECT_EQ(code[17], kAlphabet[12]);
  for (const auto& [front, back] : {std::pair{0, 0}, {15, 15}, {7, 1}}) {
    EXPECT_EQ(CodeFor(1234, front, back).substr(1, 16), code.substr(1, 16));
  }
}

// Codes worked out by hand for the default alphabet and weights (3 odd, 1 even), among them
// check sums above 255 whose high index keeps only its low four bits (322 -> 'A', 461 -> 'L').
TEST(ScoreCode, DefaultConstantsGiveTheWorkedCodes) {
  if (!DefaultConstants()) GTEST_SKIP() << "built with other score-code constants";
  EXPECT_EQ(CodeFor(38, 0, 13), "KACACACAFCCK");
  EXPECT_EQ(CodeFor(0, 5, 9), "PACAHOJA");
  EXPECT_EQ(CodeFor(1234, 7, 2), "JACAAACAJACACACADGAG");
  EXPECT_EQ(CodeFor(9998, 15, 15), "IACAIACAIACAIACAFILC");
}

// Changing one random letter breaks the check, unless the check letters are made anew.
TEST(ScoreCode, AChangedRandomLetterIsRejectedUntilItsCheckIsRecomputed) {
  const std::string code = CodeFor(98, 2, 9);
  for (const std::size_t place : {std::size_t{0}, code.size() - 3}) {
    for (const char other : kAlphabet) {
      if (other == code[place]) continue;
      std::string changed = code;
      changed[place] = other;
      EXPECT_EQ(DecodeScoreCode(changed).fault, ScoreCodeFault::CheckMismatch) << changed;
      const DecodedScoreCode recomputed = DecodeScoreCode(WithCheckLettersRecomputed(changed));
      EXPECT_EQ(recomputed.fault, ScoreCodeFault::None) << changed;
      EXPECT_EQ(recomputed.score, 98);
    }
  }
}

// Any one changed body letter breaks the check.
TEST(ScoreCode, AChangedBodyLetterIsRejected) {
  const std::string code = CodeFor(1234, 4, 11);
  for (std::size_t place = 1; place <= 16; ++place) {
    std::string changed = code;
    changed[place] = changed[place] == kAlphabet[0] ? kAlphabet[1] : kAlphabet[0];
    EXPECT_EQ(DecodeScoreCode(changed).fault, ScoreCodeFault::CheckMismatch) << changed;
  }
}

// With matching check letters, a body must still decode to a score as the game writes it.
TEST(ScoreCode, ForgedBodiesThatAreNoScoreAreRejected) {
  for (const std::string_view text :
       {"007", "00", "+5", "-0", "-", "1a", " 5", "5 ", "2147483648", "-2147483649", "99999999999", "1.5"}) {
    EXPECT_EQ(DecodeScoreCode(ForgedCode(text)).fault, ScoreCodeFault::NotANumber) << text;
  }
  // Letter pairs that decode to a byte outside the alphabet.
  const std::string letters = std::string("K") + std::string(4, kAlphabet[0]) + "D";
  EXPECT_EQ(DecodeScoreCode(letters + ScoreCodeCheckLetters(letters)).fault, ScoreCodeFault::NotANumber);
  EXPECT_EQ(DecodeScoreCode(ForgedCode("42")).score, 42);
}

// Codes are read as a player pastes them: any case, blanks around; anything else is refused
// with the reason.
TEST(ScoreCode, PastedCodesAreNormalisedAndFaultsNamed) {
  const std::string code = CodeFor(38, 6, 1);
  std::string lower = code;
  for (char& c : lower) c = static_cast<char>(c - 'A' + 'a');
  EXPECT_EQ(DecodeScoreCode(" \t" + lower + "\r\n").score, 38);

  const struct {
    std::string code;
    ScoreCodeFault fault;
    std::size_t position;
  } cases[] = {
      {"", ScoreCodeFault::WrongLength, 0},
      {code.substr(0, 11), ScoreCodeFault::WrongLength, 0},
      {code + "K", ScoreCodeFault::WrongLength, 0},
      {code + "KD", ScoreCodeFault::WrongLength, 0},
      {std::string(256, 'K'), ScoreCodeFault::WrongLength, 0},
      {code.substr(0, 4) + " " + code.substr(5), ScoreCodeFault::ForeignLetter, 5},
      {code.substr(0, 11) + "Q", ScoreCodeFault::ForeignLetter, 12},
      {"KDGM1PBJ", ScoreCodeFault::ForeignLetter, 5},
      {std::string("KDGM\xC4PBJ"), ScoreCodeFault::ForeignLetter, 5},
  };
  for (const auto& c : cases) {
    const DecodedScoreCode decoded = DecodeScoreCode(c.code);
    EXPECT_EQ(decoded.fault, c.fault) << c.code;
    EXPECT_EQ(decoded.position, c.position) << c.code;
  }
}
