// The score bands and the window caption.
#include "game/texts.h"

namespace {

struct Band {
  int from;
  int to;
};

// Bands 1 to 7, both bounds inclusive; any other score gets comment 8.
constexpr std::array<Band, 7> kBands{{{0, 5}, {6, 20}, {21, 40}, {41, 80}, {81, 130}, {131, 190}, {191, 230}}};

}  // namespace

int CommentForScore(std::int32_t score) {
  const int judged = static_cast<std::int16_t>(static_cast<std::uint16_t>(score));
  for (std::size_t i = 0; i < kBands.size(); ++i) {
    if (judged >= kBands[i].from && judged <= kBands[i].to) return static_cast<int>(i) + 1;
  }
  return 8;
}

std::string CaptionFor(const GameTexts& texts) {
  if (texts.setName.empty()) return std::string(kGameTitle);
  return ShortString("[" + texts.setName + "] " + std::string(kGameTitle));
}
