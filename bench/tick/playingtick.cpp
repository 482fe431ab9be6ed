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

// Hands every paint to the view under test; the timer is the benchmark's own loop, so the view's
// timer stays off.
class TickedByHand final : public RoundView {
 public:
  explicit TickedByHand(RoundView& view) : view_(view) {}
  void paintHole(int hole, FrameSource source, int frame) override { view_.paintHole(hole, source, frame); }
  void paintEndPictures() override { view_.paintEndPictures(); }
  void drawScore(std::int32_t score) override { view_.drawScore(score); }
  void drawTime(std::int32_t timeLeft) override { view_.drawTime(timeLeft); }
  void showEndReport(std::int32_t score) override { view_.showEndReport(score); }
  void startTimer() override {}
  void stopTimer() override {}

 private:
  RoundView& view_;
};

// A fresh round past its countdown, holes 1 to 10 at states 1 to 10, so that one tick paints rising
// and sinking frames alike.
void StartTenPopUps(Round& round) {
  round.stop();
  round.press(kStartHole);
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
  TickedByHand byHand(view);
  Round round(byHand, random);
  StartTenPopUps(round);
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
      StartTenPopUps(round);
      settle();
      state.ResumeTiming();
    }
  }
  if (round.phase() != GamePhase::Playing || round.activeCount() < kAnimatingHoles - 1)
    state.SkipWithError("the round left Playing or stopped animating ten holes");
}
