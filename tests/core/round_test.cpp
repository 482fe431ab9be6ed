// The round's state machine, driven tick by tick with a recording view.
#include "game/round.h"
#include "game/highestscore.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace {

struct Paint {
  int hole;
  FrameSource source;
  int frame;
  bool operator==(const Paint&) const = default;
};

class RecordingView final : public RoundView {
 public:
  std::vector<Paint> paints;
  std::vector<std::string> events;  // everything but hole paints, in order
  std::int32_t shownScore = -1;
  std::int32_t shownTime = -1;
  std::int32_t timeAtReport = -1;
  bool timerOn = false;

  void paintHole(int hole, FrameSource source, int frame) override { paints.push_back({hole, source, frame}); }
  void paintEndPictures() override { events.push_back("end pictures"); }
  void drawScore(std::int32_t score) override {
    shownScore = score;
    events.push_back("score " + std::to_string(score));
  }
  void drawTime(std::int32_t timeLeft) override {
    shownTime = timeLeft;
    events.push_back("time " + std::to_string(timeLeft));
  }
  void showEndReport(std::int32_t score) override {
    timeAtReport = shownTime;
    events.push_back("report " + std::to_string(score) + (timerOn ? " timer on" : " timer off"));
  }
  void startTimer() override {
    timerOn = true;
    events.push_back("start");
  }
  void stopTimer() override {
    timerOn = false;
    events.push_back("stop");
  }
  void clear() {
    paints.clear();
    events.clear();
  }
};

// Draws from a queue; when it runs dry every draw is 0 (no pop-up).
class ScriptedRandom final : public RandomSource {
 public:
  std::deque<int> draws;
  int drawCount = 0;
  int reseeds = 0;
  int uniform(int n) override {
    EXPECT_EQ(n, 100);
    ++drawCount;
    if (draws.empty()) return 0;
    const int d = draws.front();
    draws.pop_front();
    return d;
  }
  void reseedFromTimeOfDay() override { ++reseeds; }
};

class RoundTest : public ::testing::Test {
 protected:
  RecordingView view_;
  ScriptedRandom random_;
  Round round_{view_, random_};

  void ticks(int n) {
    for (int i = 0; i < n; ++i) round_.tick();
  }
  // Starts a round and runs the 40 countdown ticks.
  void startPlaying() {
    round_.press(kStartHole);
    ticks(40);
    view_.clear();
  }
  // Makes exactly hole `hole` pop up on the next tick (holes are drawn for in order 1..13).
  void popUpOnNextTick(int hole) {
    for (int h = 1; h <= kHoleCount; ++h)
      if (round_.holeState(h) == 0) random_.draws.push_back(h == hole ? 99 : 0);
  }
};

// A click on hole 7 in Idle resets the board, starts the timer and shows the 3 on hole 7 at once.
TEST_F(RoundTest, ClickOnStartHoleStartsCountdownWithTheThree) {
  round_.press(kStartHole);
  EXPECT_EQ(round_.phase(), GamePhase::Countdown);
  EXPECT_TRUE(view_.timerOn);
  EXPECT_EQ(random_.reseeds, 1);
  EXPECT_EQ(view_.shownScore, 0);
  EXPECT_EQ(view_.shownTime, 30);
  ASSERT_EQ(view_.paints.size(), 14u);
  for (int h = 1; h <= kHoleCount; ++h) EXPECT_EQ(view_.paints[h - 1], (Paint{h, FrameSource::EmptyHole, 0}));
  EXPECT_EQ(view_.paints.back(), (Paint{kStartHole, FrameSource::Countdown, 0}));
}

// In Idle only hole 7 starts a round.
TEST_F(RoundTest, ClickOnOtherHoleInIdleDoesNothing) {
  for (int h = 1; h <= kHoleCount; ++h) {
    if (h == kStartHole) continue;
    round_.press(h);
  }
  EXPECT_EQ(round_.phase(), GamePhase::Idle);
  EXPECT_TRUE(view_.paints.empty());
  EXPECT_TRUE(view_.events.empty());
}

// The countdown shows 2, 1, GO at ticks 10, 20, 30 and the empty hole at tick 40, with no hole pass.
TEST_F(RoundTest, CountdownTimeline) {
  round_.press(kStartHole);
  view_.clear();
  for (int tick = 1; tick <= 40; ++tick) {
    round_.tick();
    if (tick == 15) round_.press(kStartHole);  // never restarts the round
    if (tick % 10 != 0) {
      EXPECT_TRUE(view_.paints.empty()) << "tick " << tick;
      continue;
    }
    ASSERT_EQ(view_.paints.size(), 1u) << "tick " << tick;
    const Paint expected = tick == 40 ? Paint{kStartHole, FrameSource::EmptyHole, 0}
                                      : Paint{kStartHole, FrameSource::Countdown, tick / 10};
    EXPECT_EQ(view_.paints[0], expected) << "tick " << tick;
    view_.clear();
  }
  EXPECT_EQ(round_.phase(), GamePhase::Playing);
  EXPECT_EQ(random_.drawCount, 0);
  EXPECT_EQ(random_.reseeds, 1);
}

// A round has exactly 300 Playing ticks; the clock shows 00 when the report opens with the timer off.
TEST_F(RoundTest, RoundLastsThreeHundredTicksAndEndsWithReport) {
  startPlaying();
  int playingTicks = 0;
  while (round_.phase() == GamePhase::Playing) {
    round_.tick();
    ++playingTicks;
    ASSERT_LE(playingTicks, 300);
  }
  EXPECT_EQ(playingTicks, 300);
  EXPECT_EQ(view_.timeAtReport, 0);
  const std::vector<std::string> tail(view_.events.end() - 6, view_.events.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"time 0", "end pictures", "stop", "report 0 timer off", "start",
                                            "end pictures"}));
  EXPECT_EQ(round_.phase(), GamePhase::Ended);
  // The next tick restores the end pictures, goes Idle and stops the timer, with no hole pass.
  view_.clear();
  const int drawsBefore = random_.drawCount;
  round_.tick();
  EXPECT_EQ(view_.events, (std::vector<std::string>{"end pictures", "stop"}));
  EXPECT_EQ(round_.phase(), GamePhase::Idle);
  EXPECT_EQ(random_.drawCount, drawsBefore);
}

// The clock counts down one second every ten Playing ticks.
TEST_F(RoundTest, ClockCountsEveryTenTicks) {
  startPlaying();
  ticks(9);
  EXPECT_EQ(view_.shownTime, 30);
  ticks(1);
  EXPECT_EQ(view_.shownTime, 29);
  ticks(10);
  EXPECT_EQ(view_.shownTime, 28);
}

// A pop-up paints 1..5, nothing, 4..0, nothing, and is freed on the twelfth tick after it started.
TEST_F(RoundTest, PopUpFrameSequence) {
  startPlaying();
  popUpOnNextTick(3);
  std::vector<int> frames;
  for (int t = 0; t <= 12; ++t) {
    view_.clear();
    round_.tick();
    int frame = -1;
    for (const Paint& p : view_.paints)
      if (p.hole == 3) {
        EXPECT_EQ(p.source, FrameSource::PopUp);
        frame = p.frame;
      }
    frames.push_back(frame);
    if (t < 12) {
      EXPECT_EQ(round_.activeCount(), 1) << "tick " << t;
    }
  }
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 5, -1, 4, 3, 2, 1, 0, -1, -1}));
  EXPECT_EQ(round_.holeState(3), 0);
  EXPECT_EQ(round_.activeCount(), 0);
}

// States 1 to 9 can be hit: score +2 and the counter repaints at once; other states score nothing.
TEST_F(RoundTest, HitWindow) {
  startPlaying();
  for (int state = 0; state <= 31; ++state) {
    if (state >= 14 && state <= 19) continue;
    round_.setHoleState(5, static_cast<std::uint8_t>(state));
    const std::int32_t before = round_.playerScore();
    view_.clear();
    round_.press(5);
    const bool hit = state >= 1 && state <= 9;
    EXPECT_EQ(round_.playerScore(), before + (hit ? 2 : 0)) << "state " << state;
    EXPECT_EQ(round_.holeState(5), hit ? 20 : state) << "state " << state;
    EXPECT_EQ(view_.events,
              hit ? std::vector<std::string>{"score " + std::to_string(before + 2)} : std::vector<std::string>{})
        << "state " << state;
  }
}

// A pie paints pie frames 0 to 9, then the empty hole (110-column form), and frees the hole on the twelfth tick.
TEST_F(RoundTest, PieFrameSequence) {
  startPlaying();
  popUpOnNextTick(9);
  round_.tick();
  round_.press(9);
  round_.press(9);  // a second click on a face already hit scores nothing
  EXPECT_EQ(round_.playerScore(), 2);
  std::vector<Paint> painted;
  for (int t = 0; t < 12; ++t) {
    view_.clear();
    round_.tick();
    for (const Paint& p : view_.paints)
      if (p.hole == 9) painted.push_back(p);
  }
  std::vector<Paint> expected;
  for (int f = 0; f <= 9; ++f) expected.push_back({9, FrameSource::Pie, f});
  expected.push_back({9, FrameSource::PopUp, 0});
  EXPECT_EQ(painted, expected);
  EXPECT_EQ(round_.holeState(9), 0);
  EXPECT_EQ(round_.activeCount(), 0);
}

// With ten holes active no pop-up starts, but the draw is still made for every idle hole.
TEST_F(RoundTest, TenHoleCapStillDrawsForEveryIdleHole) {
  startPlaying();
  for (int i = 0; i < kHoleCount; ++i) random_.draws.push_back(99);
  round_.tick();
  EXPECT_EQ(round_.activeCount(), 10);
  for (int h = 1; h <= 10; ++h) EXPECT_EQ(round_.holeState(h), 2) << "hole " << h;
  for (int h = 11; h <= kHoleCount; ++h) EXPECT_EQ(round_.holeState(h), 0) << "hole " << h;
  EXPECT_EQ(random_.drawCount, kHoleCount);
  for (int i = 0; i < 3; ++i) random_.draws.push_back(99);
  round_.tick();
  EXPECT_EQ(random_.drawCount, kHoleCount + 3);
  EXPECT_EQ(round_.activeCount(), 10);
}

// A draw of 91 or more starts a pop-up; 90 does not.
TEST_F(RoundTest, PopUpChanceIsNineInHundred) {
  startPlaying();
  random_.draws = {90, 91};
  round_.tick();
  EXPECT_EQ(round_.holeState(1), 0);
  EXPECT_EQ(round_.holeState(2), 2);
}

// After the dialog is closed the hole pass still paints faces over the end pictures for one tick.
TEST_F(RoundTest, AfterDialogHolePassPaintsOverEndPictures) {
  startPlaying();
  ticks(299);
  round_.setHoleState(4, 3);
  ASSERT_EQ(round_.activeCount(), 1);
  view_.clear();
  round_.tick();
  ASSERT_EQ(round_.phase(), GamePhase::Ended);
  EXPECT_EQ(view_.events.back(), "end pictures");
  bool hole4 = false;
  for (const Paint& p : view_.paints) hole4 = hole4 || (p == Paint{4, FrameSource::PopUp, 3});
  EXPECT_TRUE(hole4);
  // No click counts in Ended, and hole 7 does not restart the round.
  round_.press(4);
  round_.press(kStartHole);
  EXPECT_EQ(round_.playerScore(), 0);
  EXPECT_EQ(round_.phase(), GamePhase::Ended);
}

// A new round after a finished one clears every hole and both counters before the countdown.
TEST_F(RoundTest, NewRoundClearsTheBoard) {
  startPlaying();
  popUpOnNextTick(2);
  round_.tick();
  round_.press(2);
  while (round_.phase() != GamePhase::Idle) round_.tick();
  EXPECT_EQ(round_.playerScore(), 2);
  round_.press(kStartHole);
  EXPECT_EQ(round_.playerScore(), 0);
  EXPECT_EQ(round_.activeCount(), 0);
  for (int h = 1; h <= kHoleCount; ++h) EXPECT_EQ(round_.holeState(h), 0);
  EXPECT_EQ(view_.shownScore, 0);
  EXPECT_EQ(view_.shownTime, 30);
}

// Stopping a round from any phase stops the timer, clears the board and both counters, shows the
// end pictures and leaves the game Idle, where hole 7 starts a fresh round.
TEST_F(RoundTest, StopEndsTheRoundFromEveryPhase) {
  struct Case {
    const char* name;
    int ticksAfterClick;  // -1: no round started
    GamePhase before;
  };
  const Case cases[] = {
      {"idle", -1, GamePhase::Idle},
      {"countdown", 15, GamePhase::Countdown},
      {"playing", 60, GamePhase::Playing},
      {"ended", 340, GamePhase::Ended},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Round round(view_, random_);
    if (c.ticksAfterClick >= 0) {
      round.press(kStartHole);
      for (int t = 0; t < c.ticksAfterClick; ++t) {
        for (int i = 0; i < kHoleCount; ++i) random_.draws.push_back(99);
        round.tick();
        if (round.phase() == GamePhase::Playing) round.press(1);
      }
    }
    ASSERT_EQ(round.phase(), c.before);
    view_.clear();
    round.stop();
    EXPECT_EQ(round.phase(), GamePhase::Idle);
    EXPECT_FALSE(view_.timerOn);
    EXPECT_EQ(view_.events.front(), "stop");
    EXPECT_EQ(view_.events.back(), "end pictures");
    EXPECT_EQ(view_.shownScore, 0);
    EXPECT_EQ(view_.shownTime, 30);
    EXPECT_EQ(round.playerScore(), 0);
    EXPECT_EQ(round.activeCount(), 0);
    for (int h = 1; h <= kHoleCount; ++h) EXPECT_EQ(round.holeState(h), 0) << "hole " << h;
    round.press(kStartHole);
    EXPECT_EQ(round.phase(), GamePhase::Countdown);
    random_.draws.clear();
  }
}

// Start-up's state: Idle, score 0 and a full clock after any round, with nothing painted.
TEST_F(RoundTest, ResetToIdleGivesStartUpsState) {
  startPlaying();
  popUpOnNextTick(6);
  round_.tick();
  round_.press(6);
  ticks(25);
  ASSERT_EQ(round_.playerScore(), 2);
  view_.clear();
  round_.resetToIdle();
  EXPECT_EQ(round_.phase(), GamePhase::Idle);
  EXPECT_EQ(round_.playerScore(), 0);
  EXPECT_EQ(round_.timeLeft(), 30);
  EXPECT_TRUE(view_.paints.empty());
  EXPECT_TRUE(view_.events.empty());
}

// A hole put into a state counts as busy or free, so the ten-hole cap holds; states that never
// occur and holes outside 1 to 13 are refused.
TEST_F(RoundTest, SetHoleStateKeepsTheCountOfBusyHoles) {
  startPlaying();
  for (int h = 1; h <= 9; ++h) round_.setHoleState(h, 12);
  round_.setHoleState(9, 25);  // busy already
  EXPECT_EQ(round_.activeCount(), 9);
  round_.setHoleState(8, 0);
  EXPECT_EQ(round_.activeCount(), 8);
  for (const int state : {14, 19, 32, 255}) round_.setHoleState(10, static_cast<std::uint8_t>(state));
  round_.setHoleState(0, 3);
  round_.setHoleState(kHoleCount + 1, 3);
  EXPECT_EQ(round_.holeState(10), 0);
  EXPECT_EQ(round_.activeCount(), 8);
  // Two places are free: every idle hole draws a pop-up, and only the first two, 8 and 10, start.
  for (int i = 0; i < 5; ++i) random_.draws.push_back(99);
  round_.tick();
  EXPECT_EQ(round_.activeCount(), 10);
  EXPECT_EQ(round_.holeState(8), 2);
  EXPECT_EQ(round_.holeState(10), 2);
  EXPECT_EQ(round_.holeState(11), 0);
}
}  // namespace

// A player who hits every face the moment it shows, in a round where every hole pops up as soon
// as the rules let it, scores 480: ten holes busy at once, each free again 13 ticks after its face
// rose, over 300 ticks. No score code above it can come from the game.
TEST(HighestRoundScore, IsTheBestPossibleRound) { EXPECT_EQ(HighestRoundScore(), 480); }
