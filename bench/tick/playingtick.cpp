// The Playing tick benchmark: a round held in Playing with every free place taken at once.
#include "playingtick.h"

namespace {

constexpr int kAnimatingHoles = 10;

// Every draw starts a pop-up, so each place freed is taken again on the next tick.
class EagerRandom final : public RandomSource {
 public:
  int Uniform(int n) override { return n - 1; }
  void ReseedFromTimeOfDay() override {}
};

// Holes 1 to 10 at states 1 to 10, so one tick paints rising and sinking frames alike.
void startTenPopUps(Round& round) {
  round.reset();
  round.Phase = GamePhase::Playing;
  for (int hole = 1; hole <= kAnimatingHoles; ++hole) round.setHoleState(hole, static_cast<std::uint8_t>(hole));
  round.ActiveCount = kAnimatingHoles;
}

}  // namespace

void BenchPlayingTick(benchmark::State& state, RoundView& view, const std::function<void()>& measured,
                      const std::function<void()>& unmeasured) {
  EagerRandom random;
  Round round(view, random);
  startTenPopUps(round);
  for (auto _ : state) {
    round.tick();
    if (measured) measured();
    if (unmeasured) {
      state.PauseTiming();
      unmeasured();
      state.ResumeTiming();
    }
    if (round.TimeLeft == 1) round.TimeLeft = kRoundSeconds;  // the clock never runs out
  }
  if (round.Phase != GamePhase::Playing || round.ActiveCount < kAnimatingHoles - 1)
    state.SkipWithError("the round left Playing or stopped animating ten holes");
}
