// The Playing tick benchmark: a round held in Playing with every free place taken at once.
#include "playingtick.h"

namespace {

constexpr int kAnimatingHoles = 10;

// Every draw starts a pop-up, so each place freed is taken again on the next tick.
class EagerRandom final : public RandomSource {
 public:
  int uniform(int n) override { return n - 1; }
  void reseedFromTimeOfDay() override {}
};

// Holes 1 to 10 at states 1 to 10, so one tick paints rising and sinking frames alike.
void StartTenPopUps(Round& round) {
  round.reset();
  round.phase = GamePhase::Playing;
  for (int hole = 1; hole <= kAnimatingHoles; ++hole) round.setHoleState(hole, static_cast<std::uint8_t>(hole));
  round.activeCount = kAnimatingHoles;
}

}  // namespace

void BenchPlayingTick(benchmark::State& state, RoundView& view, const std::function<void()>& measured,
                      const std::function<void()>& unmeasured) {
  EagerRandom random;
  Round round(view, random);
  StartTenPopUps(round);
  for (auto _ : state) {
    round.tick();
    if (measured) measured();
    if (unmeasured) {
      state.PauseTiming();
      unmeasured();
      state.ResumeTiming();
    }
    if (round.timeLeft == 1) round.timeLeft = kRoundSeconds;  // the clock never runs out
  }
  if (round.phase != GamePhase::Playing || round.activeCount < kAnimatingHoles - 1)
    state.SkipWithError("the round left Playing or stopped animating ten holes");
}
