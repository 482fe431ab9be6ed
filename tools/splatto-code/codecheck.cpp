// Checking pasted codes: the core reads a code byte by byte, as the game writes it; a pasted
// code is UTF-8, so each of its characters stands in as one byte before the core reads it.
#include "codecheck.h"

#include "game/highestscore.h"
#include "gameover/scorecode.h"
#include "utf8sequence.h"

namespace {

// A byte that is neither a blank nor printable nor in the alphabet: the core counts it as one
// character that is not a letter of the code, and does not quote it.
constexpr char kOtherCharacter = '\x01';

// ASCII as it is, every other character (or stray byte) as kOtherCharacter.
std::string OneBytePerCharacter(std::string_view text) {
  std::string bytes;
  for (std::size_t at = 0; at < text.size(); at += Utf8SequenceLength(text, at)) {
    const auto c = static_cast<unsigned char>(text[at]);
    bytes += c < 0x80 ? static_cast<char>(c) : kOtherCharacter;
  }
  return bytes;
}

std::int32_t Highest() {
  static const std::int32_t highest = HighestRoundScore();
  return highest;
}

// Every pie scores 2, and no round gives more than the best possible one.
bool IsPlayable(std::int32_t score) { return score >= 0 && score % 2 == 0 && score <= Highest(); }

}  // namespace

CodeCheck CheckCode(std::string_view pasted) {
  const std::string stand = OneBytePerCharacter(pasted);
  const DecodedScoreCode decoded = DecodeScoreCode(stand);
  CodeCheck check;
  check.score = decoded.score;
  check.code = NormaliseScoreCode(pasted);
  // The core's line starts with the code it read and ": ".
  check.finding = DescribeScoreCode(stand, decoded).substr(NormaliseScoreCode(stand).size() + 2);
  if (decoded.fault != ScoreCodeFault::None) return check;
  if (IsPlayable(decoded.score)) {
    check.verdict = CodeVerdict::Valid;
  } else {
    check.verdict = CodeVerdict::NotAScore;
    const std::string beyond =
        decoded.score > Highest() ? "; the best possible round gives " + std::to_string(Highest()) : "";
    check.finding = "valid code, but not a score the game can make (" + check.finding + beyond + ")";
  }
  return check;
}

std::string VerifyLine(const CodeCheck& check) { return check.code + ": " + check.finding; }
