// The verdict on one pasted score code, as `verify` prints it and `table` applies it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

enum class CodeVerdict {
  Valid,      // a code the game can have made
  NotValid,   // not a code at all: wrong length, foreign letter, check or body broken
  NotAScore,  // a well-formed code for a score no round gives: odd, negative or above the best round
};

struct CodeCheck {
  CodeVerdict verdict = CodeVerdict::NotValid;
  std::int32_t score = 0;  // the encoded score unless NotValid
  std::string code;        // the code as pasted, without blanks, ASCII letters in upper case
  std::string finding;     // "score 234" or why the code does not count
};

// Checks a code pasted as UTF-8: lengths and positions count characters, not bytes.
CodeCheck CheckCode(std::string_view pasted);

// One line of `verify`: the code and the finding.
std::string VerifyLine(const CodeCheck& check);
