// The game's replaceable words: set name, end message halves and score-band comments, shared by
// the round's report, the set loader, the set builder and the tools.
// Single-byte texts (Windows-1252) of at most 255 characters.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::size_t kShortStringMax = 255;

// A text cut to the 255 characters a short string holds.
inline std::string ShortString(std::string_view text) { return std::string(text.substr(0, kShortStringMax)); }

struct GameTexts {
  std::string setName;
  std::string endMessage1;
  std::string endMessage2;
  std::array<std::string, 8> comments;  // bands 1 to 8 at indexes 0 to 7
};

// The built-in texts: no set name, the default end message and comments.
// The game cursor is the window's to set afterwards.
void LoadDefaultTexts(GameTexts& texts);
