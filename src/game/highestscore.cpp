// Plays that best possible round on the round's own rules, so the limit follows them.
#include "game/highestscore.h"

#include "game/round.h"

namespace {

// Every draw is the highest, so a face pops up in every hole that may have one.
class AlwaysPopUp final : public RandomSource {
 public:
  int uniform(int n) override { return n - 1; }
  void reseedFromTimeOfDay() override {}
};

// Watches for the end of the round and draws nothing.
class EndWatcher final : public RoundView {
 public:
  void paintHole(int, FrameSource, int) override {}
  void paintEndPictures() override {}
  void drawScore(std::int32_t) override {}
  void drawTime(std::int32_t) override {}
  void showEndReport(std::int32_t) override { ended = true; }
  void startTimer() override {}
  void stopTimer() override {}
  bool ended = false;
};

}  // namespace

std::int32_t HighestRoundScore() {
  AlwaysPopUp random;
  EndWatcher view;
  Round round(view, random);
  round.press(kStartHole);
  while (!view.ended) {
    round.tick();
    if (round.phase() != GamePhase::Playing) continue;
    for (int hole = 1; hole <= kHoleCount; ++hole) round.press(hole);
  }
  return round.playerScore();
}
