// The Playing tick benchmark: a round held in Playing with every free place taken at once.
#include "playingtick.h"

namespace {

constexpr int kAnimatingHoles = 10;
constexpr int kCountdownTicks = 40;

// Every draw starts a pop-up, so each place freed is taken again on the next tick.
class EagerRandom final : public RandomSource {
 public:
  int uniform(int n) override { return n - 1; }
  void reseedFromTimeOfDay() override {}
};

// A fresh round past its countdown, holes 1 to 10 at states 1 to 10, so that one tick paints rising
// and sinking frames alike. The benchmark's loop is the round's timer, so the view's stays off.
void StartTenPopUps(Round& round, RoundView& view) {
  round.stop();
  round.press(kStartHole);
  view.stopTimer();
  for (int tick = 0; tick < kCountdownTicks; ++tick) round.tick();
  for (int hole = 1; hole <= kAnimatingHoles; ++hole) round.setHoleState(hole, static_cast<std::uint8_t>(hole));
}

}  // namespace

void BenchPlayingTick(benchmark::State& state, RoundView& view, const std::function<void()>& measured,
                      const std::function<void()>& unmeasured) {
  const auto settle = [&] {
    if (measured) measured();
    if (unmeasured) unmeasured();
  };
  EagerRandom random;
  Round round(view, random);
  StartTenPopUps(round, view);
  settle();
  for (auto _ : state) {
    round.tick();
    if (measured) measured();
    if (unmeasured) {
      state.PauseTiming();
      unmeasured();
      state.ResumeTiming();
    }
    // The clock never runs out: a fresh round, outside the measured time, before its last second.
    if (round.timeLeft() == 1) {
      state.PauseTiming();
      StartTenPopUps(round, view);
      settle();
      state.ResumeTiming();
    }
  }
  if (round.phase() != GamePhase::Playing || round.activeCount() < kAnimatingHoles - 1)
    state.SkipWithError("the round left Playing or stopped animating ten holes");
}
