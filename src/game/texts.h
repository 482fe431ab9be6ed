// The rules the game applies to its texts: the score bands and the window caption.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/gametexts.h"

inline constexpr std::string_view kGameTitle = "Splatto";

// The scores of comments 1 to 7, both bounds inclusive; comment 8 takes every other score.
struct ScoreBand {
  int from;
  int to;
};
inline constexpr std::array<ScoreBand, 7> kScoreBands{
    {{0, 5}, {6, 20}, {21, 40}, {41, 80}, {81, 130}, {131, 190}, {191, 230}}};

// The comment number 1 to 8 for a score, judged on its low 16 bits read as signed.
int CommentForScore(std::int32_t score);

// The main window's caption: the game title, led by "[set name] " while a set is in force.
std::string CaptionFor(const GameTexts& texts);
