// Making and reading score codes on the alphabet and weights of the build settings.
#include "gameover/scorecode.h"

#include <array>
#include <charconv>
#include <optional>

#include "buildsettings.h"

namespace {

constexpr std::string_view kAlphabet = settings::kCodeAlphabet;
constexpr int kOddWeight = settings::kCodeOddWeight;
constexpr int kEvenWeight = settings::kCodeEvenWeight;
constexpr std::size_t kMaxCodeLength = 255;

// The alphabet must hold each of the letters A to P exactly once.
constexpr bool IsLetterPermutation(std::string_view letters) {
  if (letters.size() != 16) return false;
  for (char wanted = 'A'; wanted <= 'P'; ++wanted) {
    if (letters.find(wanted) == std::string_view::npos) return false;
  }
  return true;
}
static_assert(IsLetterPermutation(kAlphabet), "SPLATTO_CODE_ALPHABET must be a permutation of A to P");
static_assert(kOddWeight > 0 && kOddWeight < 256 && kEvenWeight > 0 && kEvenWeight < 256,
              "the score-code weights must be small positive numbers");

// A letter's position in the alphabet counted from 1, or 0 when it is not there.
int AlphabetPosition(char letter) {
  const auto found = kAlphabet.find(letter);
  return found == std::string_view::npos ? 0 : static_cast<int>(found) + 1;
}

char Letter(unsigned index) { return kAlphabet[index & 15U]; }

std::string ExpandOnce(std::string_view text) {
  std::string letters;
  letters.reserve(text.size() * 2);
  for (const char c : text) {
    const auto code = static_cast<unsigned char>(c);
    letters += Letter(code >> 4U);
    letters += Letter(code & 15U);
  }
  return letters;
}

// Undoes one expansion; nothing when a letter pair is not made of alphabet letters.
std::optional<std::string> CollapseOnce(std::string_view letters) {
  std::string text;
  for (std::size_t i = 0; i + 1 < letters.size(); i += 2) {
    const int high = AlphabetPosition(letters[i]);
    const int low = AlphabetPosition(letters[i + 1]);
    if (high == 0 || low == 0) return std::nullopt;
    text += static_cast<char>(((high - 1) << 4) | (low - 1));
  }
  return text;
}

// The score a decimal text stands for, written as MakeScoreCode writes it: no leading zeros,
// no plus sign, no "-0", within 32 bits.
std::optional<std::int32_t> ParseScoreText(std::string_view text) {
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (std::to_string(value) != text) return std::nullopt;
  return value;
}

std::optional<std::int32_t> DecodeBody(std::string_view body) {
  const auto firstPass = CollapseOnce(body);
  if (!firstPass) return std::nullopt;
  const auto text = CollapseOnce(*firstPass);
  if (!text) return std::nullopt;
  return ParseScoreText(*text);
}

// The character at a 1-based position in quotes when it is printable, for messages.
std::string Quoted(std::string_view text, std::size_t position) {
  if (position == 0 || position > text.size()) return {};
  const char c = text[position - 1];
  if (c < '!' || c > '~') return {};
  return std::string(" ('") + c + "')";
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

// The rule a code of this many letters breaks: longer than any code, or not a length codes have.
std::string LengthRule(std::size_t letters) {
  if (letters > kMaxCodeLength) return "a code has at most " + std::to_string(kMaxCodeLength) + " letters";
  return "a code has 8, 12, 16 or another multiple of 4 letters";
}

}  // namespace

std::string ExpandScoreText(std::string_view text) { return ExpandOnce(ExpandOnce(text)); }

// The check sum runs over every letter, the random ones too: odd positions (counted from 1)
// weigh kOddWeight, even ones kEvenWeight. The high check letter is Sum shifted right by four
// bits; when Sum exceeds 255 that index is reduced to its low four bits, and the verifier
// applies the same rule. The low check letter is Sum AND 15.
std::string ScoreCodeCheckLetters(std::string_view letters) {
  std::int32_t sum = 0;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const int weight = (i % 2 == 0) ? kOddWeight : kEvenWeight;  // index 0 is position 1
    sum += AlphabetPosition(letters[i]) * weight;
  }
  const auto unsignedSum = static_cast<unsigned>(sum);
  return {Letter(unsignedSum >> 4U), Letter(unsignedSum)};
}

std::string MakeScoreCode(std::int32_t score, RandomSource& random) {
  const char front = Letter(static_cast<unsigned>(random.uniform(16)));
  const char back = Letter(static_cast<unsigned>(random.uniform(16)));
  const std::string letters = front + ExpandScoreText(std::to_string(score)) + back;
  return letters + ScoreCodeCheckLetters(letters);
}

std::string NormaliseScoreCode(std::string_view code) {
  while (!code.empty() && IsBlank(code.front())) code.remove_prefix(1);
  while (!code.empty() && IsBlank(code.back())) code.remove_suffix(1);
  std::string upper(code);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

DecodedScoreCode DecodeScoreCode(std::string_view pasted) {
  const std::string code = NormaliseScoreCode(pasted);
  if (code.size() < 8 || code.size() > kMaxCodeLength || code.size() % 4 != 0) {
    return {ScoreCodeFault::WrongLength};
  }
  for (std::size_t i = 0; i < code.size(); ++i) {
    if (AlphabetPosition(code[i]) == 0) return {ScoreCodeFault::ForeignLetter, 0, i + 1};
  }
  const std::string_view letters = std::string_view(code).substr(0, code.size() - 2);
  if (ScoreCodeCheckLetters(letters) != code.substr(code.size() - 2)) return {ScoreCodeFault::CheckMismatch};
  const auto score = DecodeBody(letters.substr(1, letters.size() - 2));
  if (!score) return {ScoreCodeFault::NotANumber};
  return {ScoreCodeFault::None, *score};
}

std::string DescribeScoreCode(std::string_view code, const DecodedScoreCode& decoded) {
  const std::string shown = NormaliseScoreCode(code);
  switch (decoded.fault) {
    case ScoreCodeFault::None:
      return shown + ": score " + std::to_string(decoded.score);
    case ScoreCodeFault::WrongLength:
      return shown + ": not valid: " + std::to_string(shown.size()) + " letters; " + LengthRule(shown.size());
    case ScoreCodeFault::ForeignLetter:
      return shown + ": not valid: character " + std::to_string(decoded.position) + Quoted(shown, decoded.position) +
             " is not a letter of the code alphabet";
    case ScoreCodeFault::CheckMismatch:
      return shown + ": not valid: the check letters do not match";
    case ScoreCodeFault::NotANumber:
      return shown + ": not valid: the letters do not decode to a score";
  }
  return shown + ": not valid";
}
