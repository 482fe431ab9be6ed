// The score code: the score twice expanded into alphabet letters, two random letters and a
// two-letter check. The game makes codes; the author's verifier decodes the ones mailed in.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/randomsource.h"

// A fresh code for the score; draws two letters from the random source, the front one first.
std::string MakeScoreCode(std::int32_t score, RandomSource& random);

// The two passes that turn a text into alphabet letters: each byte becomes its high and low
// four bits as two letters, and the letters of the first pass go through the same again.
std::string ExpandScoreText(std::string_view text);

// The two check letters that follow the given letters in a code.
std::string ScoreCodeCheckLetters(std::string_view letters);

// A code as a player pastes it: surrounding blanks dropped, letters in upper case.
std::string NormaliseScoreCode(std::string_view code);

enum class ScoreCodeFault {
  None,
  WrongLength,    // not 8, 12, 16, ... letters
  ForeignLetter,  // a character outside the alphabet
  CheckMismatch,  // the check letters do not belong to the rest
  NotANumber,     // the body does not decode to a score
};

struct DecodedScoreCode {
  ScoreCodeFault fault = ScoreCodeFault::None;
  std::int32_t score = 0;    // the encoded score when fault is None
  std::size_t position = 0;  // the 1-based position of a foreign letter
};

// Reads a code the way the verifier does; accepts blanks around it and lower case.
DecodedScoreCode DecodeScoreCode(std::string_view code);

// One line for the verifier's output: the score, or why the code is not valid.
std::string DescribeScoreCode(std::string_view code, const DecodedScoreCode& decoded);
