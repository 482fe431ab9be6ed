// Plays that best possible round on the round's own rules, so the limit follows them.
#include "game/highestscore.h"

#include "game/round.h"

namespace {

// Every draw is the highest, so a face pops up in every hole that may have one.
class AlwaysPopUp final : public RandomSource {
 public:
  int Uniform(int n) override { return n - 1; }
  void ReseedFromTimeOfDay() override {}
};

// Watches for the end of the round and draws nothing.
class EndWatcher final : public RoundView {
 public:
  void PaintHole(int, FrameSource, int) override {}
  void PaintEndPictures() override {}
  void DrawScore(std::int32_t) override {}
  void DrawTime(std::int32_t) override {}
  void ShowEndReport(std::int32_t) override { ended = true; }
  void StartTimer() override {}
  void StopTimer() override {}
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
    if (round.Phase != GamePhase::Playing) continue;
    for (int hole = 1; hole <= kHoleCount; ++hole) round.press(hole);
  }
  return round.PlayerScore;
}
