// Soak of the round: thousands of rounds with random clicks, the board's invariants checked after every step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "game/highestscore.h"
#include "game/round.h"

namespace {

constexpr int kRounds = 10'000;
constexpr int kCountdownTicks = 40;
constexpr int kPlayingTicks = 300;
constexpr int kMaxActive = 10;
constexpr int kTickLimit = 1'000;  // far beyond a round's 341 ticks: a longer round is stuck

// Every draw of the round comes from the soak's one engine, so one seed replays a whole run.
// A floor under the draws makes pop-ups likelier; high floors keep pressing on the ten-hole cap.
class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(std::mt19937& engine) : engine_(engine) {}
  void setFloor(int floor) { floor_ = floor; }
  int uniform(int n) override { return std::uniform_int_distribution<int>(std::min(floor_, n - 1), n - 1)(engine_); }
  void reseedFromTimeOfDay() override {}

 private:
  std::mt19937& engine_;
  int floor_ = 0;
};

// What one round showed the player; the dialog closes the moment it opens.
struct Shown {
  bool timerOn = false;
  std::int32_t score = 0;
  int piesLanded = 0;  // first pie frames painted: one per hit
  int reports = 0;
  std::int32_t reportedScore = -1;
};

class RecordingView final : public RoundView {
 public:
  void paintHole(int, FrameSource source, int frame) override {
    if (source == FrameSource::Pie && frame == 0) ++shown.piesLanded;
  }
  void paintEndPictures() override {}
  void drawScore(std::int32_t score) override { shown.score = score; }
  void drawTime(std::int32_t) override {}
  void showEndReport(std::int32_t score) override {
    ++shown.reports;
    shown.reportedScore = score;
  }
  void startTimer() override { shown.timerOn = true; }
  void stopTimer() override { shown.timerOn = false; }

  Shown shown;
};

bool ValidState(int state) { return state <= 13 || (state >= 20 && state <= 31); }

// Empty when the board is consistent, else what is wrong with it.
std::string BoardFault(const Round& round, const Shown& shown, int hits) {
  int busy = 0;
  for (int hole = 1; hole <= kHoleCount; ++hole) {
    const int state = round.holeState(hole);
    if (!ValidState(state)) return "hole " + std::to_string(hole) + " in state " + std::to_string(state);
    if (state != 0) ++busy;
  }
  if (round.activeCount() != busy)
    return "ActiveCount " + std::to_string(round.activeCount()) + " with " + std::to_string(busy) + " busy holes";
  if (busy > kMaxActive) return std::to_string(busy) + " holes busy at once";
  if (round.playerScore() != 2 * hits)
    return "score " + std::to_string(round.playerScore()) + " after " + std::to_string(hits) + " hits";
  if (shown.score != round.playerScore())
    return "counter shows " + std::to_string(shown.score) + ", score is " + std::to_string(round.playerScore());
  return {};
}

// A fresh seed on every run, or the one named in SPLATTO_SOAK_SEED to replay a failure.
std::uint32_t SoakSeed() {
  const char* text = std::getenv("SPLATTO_SOAK_SEED");
  if (text == nullptr) return std::random_device{}();
  return static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10));
}

class RoundSoak : public ::testing::Test {
 protected:
  // Plays one round from the click on hole 7 until the timer stops; empty when nothing went wrong.
  std::string playRound() {
    random_.setFloor(std::bernoulli_distribution(0.5)(engine_) ? 0 : pick(0, 95));
    const int maxClicksPerTick = pick(0, 3);
    view_.shown = {};
    hits_ = 0;

    round_.press(kStartHole);
    if (round_.phase() != GamePhase::Countdown || !view_.shown.timerOn) return "a click on hole 7 did not start";

    int countdownTicks = 0;
    int playingTicks = 0;
    for (int tick = 1; view_.shown.timerOn; ++tick) {
      if (tick > kTickLimit) return "the round never ended";
      for (int clicks = pick(0, maxClicksPerTick); clicks > 0; --clicks) {
        if (std::string fault = click(pick(1, kHoleCount)); !fault.empty()) return fault;
      }
      countdownTicks += round_.phase() == GamePhase::Countdown;
      playingTicks += round_.phase() == GamePhase::Playing;
      round_.tick();
      if (std::string fault = BoardFault(round_, view_.shown, hits_); !fault.empty())
        return "tick " + std::to_string(tick) + ": " + fault;
      ticksAtCap_ += round_.activeCount() == kMaxActive;
    }
    return roundEndFault(countdownTicks, playingTicks);
  }

  const std::uint32_t seed_ = SoakSeed();
  int ticksAtCap_ = 0;  // ticks that ended with every free place taken

 private:
  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }

  // Clicks a hole; a click may only turn a face shown in Playing (state 1 to 9) into a pie.
  std::string click(int hole) {
    const GamePhase phase = round_.phase();
    const int before = round_.holeState(hole);
    round_.press(hole);
    const int after = round_.holeState(hole);
    if (round_.phase() != phase) return "a click on hole " + std::to_string(hole) + " changed the phase";
    if (after != before) {
      const bool hit = phase == GamePhase::Playing && before >= 1 && before <= 9 && after == 20;
      if (!hit)
        return "a click turned hole " + std::to_string(hole) + " from " + std::to_string(before) + " to " +
               std::to_string(after);
      ++hits_;
    }
    return BoardFault(round_, view_.shown, hits_);
  }

  std::string roundEndFault(int countdownTicks, int playingTicks) const {
    const Shown& shown = view_.shown;
    if (round_.phase() != GamePhase::Idle) return "the timer stopped outside Idle";
    if (countdownTicks != kCountdownTicks) return std::to_string(countdownTicks) + " countdown ticks";
    if (playingTicks != kPlayingTicks) return std::to_string(playingTicks) + " Playing ticks";
    if (shown.reports != 1) return std::to_string(shown.reports) + " end reports";
    if (shown.reportedScore != 2 * hits_)
      return "report shows " + std::to_string(shown.reportedScore) + " after " + std::to_string(hits_) + " hits";
    if (shown.reportedScore > HighestRoundScore())
      return "report shows " + std::to_string(shown.reportedScore) + ", above the highest score a round gives";
    if (shown.piesLanded != hits_)
      return std::to_string(shown.piesLanded) + " pies landed after " + std::to_string(hits_) + " hits";
    return {};
  }

  std::mt19937 engine_{seed_};
  SeededRandom random_{engine_};
  RecordingView view_;
  Round round_{view_, random_};
  int hits_ = 0;
};

// Over many rounds every hole stays in a known state, ActiveCount counts the busy holes and never passes 10,
// the score is twice the hits and never above the best possible round's, and each round has 40
// countdown and 300 Playing ticks.
TEST_F(RoundSoak, RandomClicksKeepTheBoardConsistent) {
  SCOPED_TRACE("seed " + std::to_string(seed_) + " (replay with SPLATTO_SOAK_SEED=" + std::to_string(seed_) + ")");
  for (int round = 1; round <= kRounds; ++round) {
    ASSERT_EQ(playRound(), "") << "in round " << round;
  }
  EXPECT_GT(ticksAtCap_, 0) << "no round filled all ten places, so the cap went untested";
}

}  // namespace
