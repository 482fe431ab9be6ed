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

bool Hittable(std::uint8_t state) { return state >= 1 && state <= 9; }
}  // namespace

void Round::reset() {
  activeCount = 0;
  holeState_.fill(0);
  playerScore = 0;
  timeLeft = kRoundSeconds;
  view_.drawScore(playerScore);
  view_.drawTime(timeLeft);
  countdownTick = 0;
  countdownStep = 0;
  for (int hole = 1; hole <= kHoleCount; ++hole) view_.paintHole(hole, FrameSource::EmptyHole, 0);
  tickCount = 0;
  view_.paintHole(kStartHole, FrameSource::Countdown, 0);
}

void Round::tick() {
  switch (phase) {
    case GamePhase::Ended:
      view_.paintEndPictures();
      phase = GamePhase::Idle;
      view_.stopTimer();
      return;
    case GamePhase::Countdown:
      advanceCountdown();
      return;
    default:
      advancePlaying();
      return;
  }
}

void Round::advanceCountdown() {
  if (++countdownTick != kTicksPerStep) return;
  if (countdownStep == kLastCountdownStep) {
    phase = GamePhase::Playing;
    view_.paintHole(kStartHole, FrameSource::EmptyHole, 0);
  } else {
    ++countdownStep;
    view_.paintHole(kStartHole, FrameSource::Countdown, countdownStep);
  }
  countdownTick = 0;
}

void Round::advancePlaying() {
  if (++tickCount == kTicksPerStep) {
    tickCount = 0;
    --timeLeft;
    view_.drawTime(timeLeft);
    if (timeLeft == 0) endRound();
  }
  for (int hole = 1; hole <= kHoleCount; ++hole) holeTurn(hole);
}

void Round::endRound() {
  view_.paintEndPictures();
  view_.stopTimer();
  view_.showEndReport(playerScore);
  phase = GamePhase::Ended;
  view_.startTimer();
  view_.paintEndPictures();
}

void Round::holeTurn(int hole) {
  std::uint8_t& state = holeState_[static_cast<std::size_t>(hole)];
  if (state == 0) {
    const int draw = random_.uniform(100);
    if (draw > kPopUpChance && activeCount < kMaxActive) {
      state = 1;
      ++activeCount;
    }
  }
  if (state == 0) return;

  const std::uint8_t s = state;
  if (s >= 1 && s <= 5) {
    view_.paintHole(hole, FrameSource::PopUp, s);
  } else if (s >= 7 && s <= 11) {
    view_.paintHole(hole, FrameSource::PopUp, 11 - s);
  } else if (s >= kHit && s <= 29) {
    view_.paintHole(hole, FrameSource::Pie, s - kHit);
  } else if (s == 30) {
    view_.paintHole(hole, FrameSource::PopUp, 0);
  }

  if (s == kLastPopUpState || s >= kPieFreed) {
    state = 0;
    --activeCount;
  }
  if (state != 0) ++state;
}

void Round::press(int hole) {
  switch (phase) {
    case GamePhase::Idle:
      if (hole != kStartHole) return;
      reset();
      view_.startTimer();
      phase = GamePhase::Countdown;
      random_.reseedFromTimeOfDay();
      return;
    case GamePhase::Playing: {
      if (hole < 1 || hole > kHoleCount) return;
      std::uint8_t& state = holeState_[static_cast<std::size_t>(hole)];
      if (!Hittable(state)) return;
      state = kHit;
      playerScore += 2;
      view_.drawScore(playerScore);
      return;
    }
    default:
      return;
  }
}
