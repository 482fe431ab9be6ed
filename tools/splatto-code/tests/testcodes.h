// Score codes for the tests, made by the game's own routine from a fixed seed.
#pragma once

#include <cstdint>
#include <string>

#include "game/randomsource.h"
#include "gameover/scorecode.h"

// A code for the score; another seed gives other random letters (mostly another code).
inline std::string CodeFor(std::int32_t score, std::uint32_t seed = 1) {
  ClockRandomSource random(seed);
  return MakeScoreCode(score, random);
}
