// The round's state machine: countdown, clock, pop-ups and pies.
#include "game/round.h"

namespace {
constexpr int kTicksPerStep = 10;       // countdown ticks per picture, Playing ticks per second
constexpr int kLastCountdownStep = 3;   // the GO
constexpr std::uint8_t kMaxActive = 10;
constexpr int kPopUpChance = 90;        // a draw above this starts a pop-up
constexpr std::uint8_t kHit = 20;       // first pie state
constexpr std::uint8_t kPieFreed = 31;
constexpr std::uint8_t kLastPopUpState = 13;

bool hittable(std::uint8_t state) { return state >= 1 && state <= 9; }
}  // namespace

void Round::reset() {
  ActiveCount = 0;
  HoleState.fill(0);
  PlayerScore = 0;
  TimeLeft = kRoundSeconds;
  view_.DrawScore(PlayerScore);
  view_.DrawTime(TimeLeft);
  CountdownTick = 0;
  CountdownStep = 0;
  for (int hole = 1; hole <= kHoleCount; ++hole) view_.PaintHole(hole, FrameSource::EmptyHole, 0);
  TickCount = 0;
  view_.PaintHole(kStartHole, FrameSource::Countdown, 0);
}

void Round::tick() {
  switch (Phase) {
    case GamePhase::Ended:
      view_.PaintEndPictures();
      Phase = GamePhase::Idle;
      view_.StopTimer();
      return;
    case GamePhase::Countdown:
      countdownStep();
      return;
    default:
      playingStep();
      return;
  }
}

void Round::countdownStep() {
  if (++CountdownTick != kTicksPerStep) return;
  if (CountdownStep == kLastCountdownStep) {
    Phase = GamePhase::Playing;
    view_.PaintHole(kStartHole, FrameSource::EmptyHole, 0);
  } else {
    ++CountdownStep;
    view_.PaintHole(kStartHole, FrameSource::Countdown, CountdownStep);
  }
  CountdownTick = 0;
}

void Round::playingStep() {
  if (++TickCount == kTicksPerStep) {
    TickCount = 0;
    --TimeLeft;
    view_.DrawTime(TimeLeft);
    if (TimeLeft == 0) endRound();
  }
  for (int hole = 1; hole <= kHoleCount; ++hole) holeTurn(hole);
}

void Round::endRound() {
  view_.PaintEndPictures();
  view_.StopTimer();
  view_.ShowEndReport(PlayerScore);
  Phase = GamePhase::Ended;
  view_.StartTimer();
  view_.PaintEndPictures();
}

void Round::holeTurn(int hole) {
  std::uint8_t& state = HoleState[static_cast<std::size_t>(hole)];
  if (state == 0) {
    const int draw = random_.Uniform(100);
    if (draw > kPopUpChance && ActiveCount < kMaxActive) {
      state = 1;
      ++ActiveCount;
    }
  }
  if (state == 0) return;

  const std::uint8_t s = state;
  if (s >= 1 && s <= 5) {
    view_.PaintHole(hole, FrameSource::PopUp, s);
  } else if (s >= 7 && s <= 11) {
    view_.PaintHole(hole, FrameSource::PopUp, 11 - s);
  } else if (s >= kHit && s <= 29) {
    view_.PaintHole(hole, FrameSource::Pie, s - kHit);
  } else if (s == 30) {
    view_.PaintHole(hole, FrameSource::PopUp, 0);
  }

  if (s == kLastPopUpState || s >= kPieFreed) {
    state = 0;
    --ActiveCount;
  }
  if (state != 0) ++state;
}

void Round::press(int hole) {
  switch (Phase) {
    case GamePhase::Idle:
      if (hole != kStartHole) return;
      reset();
      view_.StartTimer();
      Phase = GamePhase::Countdown;
      random_.ReseedFromTimeOfDay();
      return;
    case GamePhase::Playing: {
      if (hole < 1 || hole > kHoleCount) return;
      std::uint8_t& state = HoleState[static_cast<std::size_t>(hole)];
      if (!hittable(state)) return;
      state = kHit;
      PlayerScore += 2;
      view_.DrawScore(PlayerScore);
      return;
    }
    default:
      return;
  }
}
