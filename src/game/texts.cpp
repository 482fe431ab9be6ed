// The score bands and the window caption.
#include "game/texts.h"

// Turns a score into a comment number and a set name into a caption. Score 65536 is judged as 0
// and gets comment 1; 231 or -1 fits no band and gets 8.
int CommentForScore(std::int32_t score) {
  const int judged = static_cast<std::int16_t>(static_cast<std::uint16_t>(score));
  for (std::size_t i = 0; i < kScoreBands.size(); ++i) {
    if (judged >= kScoreBands[i].from && judged <= kScoreBands[i].to) return static_cast<int>(i) + 1;
  }
  return 8;
}

std::string CaptionFor(const GameTexts& texts) {
  if (texts.setName.empty()) return std::string(kGameTitle);
  return ShortString("[" + texts.setName + "] " + std::string(kGameTitle));
}
