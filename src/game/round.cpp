// The round's state machine: countdown, clock, pop-ups and pies.
#include "game/round.h"

namespace {
constexpr int kTicksPerStep = 10;      // countdown ticks per picture, Playing ticks per second
constexpr int kLastCountdownStep = 3;  // the GO
constexpr std::uint8_t kMaxActive = 10;
constexpr int kDrawRange = 100;   // each draw is 0 to 99
constexpr int kPopUpChance = 90;  // a draw above this starts a pop-up
constexpr std::int32_t kPointsPerPie = 2;
constexpr int kEmptyFrame = 0;  // pop-up frame 0 is the empty hole

// A hole's state, and what its turn in a Playing tick does with it: states 1 to 5 paint pop-up
// frames 1 to 5, 6 keeps the picture, 7 to 11 paint frames 4 to 0, 12 paints nothing and 13 frees
// the hole; a pie paints pie frames 0 to 9 in states 20 to 29, the empty hole in 30, and 31 frees it.
constexpr std::uint8_t kFree = 0;
constexpr std::uint8_t kFirstRising = 1;
constexpr std::uint8_t kLastRising = 5;
constexpr std::uint8_t kFirstSinking = 7;
constexpr std::uint8_t kLastSinking = 11;  // paints frame kLastSinking - state
constexpr std::uint8_t kLastHittable = 9;  // a face can be hit until frame 2 of the way down shows
constexpr std::uint8_t kPopUpFreed = 13;
constexpr std::uint8_t kHit = 20;  // the first pie frame
constexpr std::uint8_t kLastPie = 29;
constexpr std::uint8_t kPieEmptyHole = 30;
constexpr std::uint8_t kPieFreed = 31;

bool Hittable(std::uint8_t state) { return state >= kFirstRising && state <= kLastHittable; }
bool Occurs(std::uint8_t state) { return state <= kPopUpFreed || (state >= kHit && state <= kPieFreed); }
}  // namespace

void Round::reset() {
  activeCount_ = 0;
  holeState_.fill(kFree);
  playerScore_ = 0;
  timeLeft_ = kRoundSeconds;
  view_.drawScore(playerScore_);
  view_.drawTime(timeLeft_);
  countdownTick_ = 0;
  countdownStep_ = 0;
  for (int hole = 1; hole <= kHoleCount; ++hole) view_.paintHole(hole, FrameSource::EmptyHole, kEmptyFrame);
  tickCount_ = 0;
  view_.paintHole(kStartHole, FrameSource::Countdown, countdownStep_);
}

void Round::resetToIdle() {
  phase_ = GamePhase::Idle;
  playerScore_ = 0;
  timeLeft_ = kRoundSeconds;
}

void Round::stop() {
  view_.stopTimer();
  reset();
  phase_ = GamePhase::Idle;
  view_.paintEndPictures();
}

void Round::setHoleState(int hole, std::uint8_t state) {
  if (hole < 1 || hole > kHoleCount || !Occurs(state)) return;
  std::uint8_t& current = holeState_[static_cast<std::size_t>(hole)];
  if (current == kFree && state != kFree) ++activeCount_;
  if (current != kFree && state == kFree) --activeCount_;
  current = state;
}

void Round::tick() {
  switch (phase_) {
    case GamePhase::Ended:
      view_.paintEndPictures();
      phase_ = GamePhase::Idle;
      view_.stopTimer();
      return;
    case GamePhase::Countdown:
      advanceCountdown();
      return;
    case GamePhase::Playing:
      advancePlaying();
      return;
    case GamePhase::Idle:
      // The timer is off in Idle, so no tick comes; the Playing step is what every phase but
      // Ended and Countdown runs.
      advancePlaying();
      return;
  }
}

void Round::advanceCountdown() {
  if (++countdownTick_ != kTicksPerStep) return;
  if (countdownStep_ == kLastCountdownStep) {
    phase_ = GamePhase::Playing;
    view_.paintHole(kStartHole, FrameSource::EmptyHole, kEmptyFrame);
  } else {
    ++countdownStep_;
    view_.paintHole(kStartHole, FrameSource::Countdown, countdownStep_);
  }
  countdownTick_ = 0;
}

void Round::advancePlaying() {
  if (++tickCount_ == kTicksPerStep) {
    tickCount_ = 0;
    --timeLeft_;
    view_.drawTime(timeLeft_);
    if (timeLeft_ == 0) endRound();
  }
  for (int hole = 1; hole <= kHoleCount; ++hole) holeTurn(hole);
}

void Round::endRound() {
  view_.paintEndPictures();
  view_.stopTimer();
  view_.showEndReport(playerScore_);
  phase_ = GamePhase::Ended;
  view_.startTimer();
  view_.paintEndPictures();
}

void Round::holeTurn(int hole) {
  std::uint8_t& state = holeState_[static_cast<std::size_t>(hole)];
  if (state == kFree) {
    const int draw = random_.uniform(kDrawRange);
    if (draw > kPopUpChance && activeCount_ < kMaxActive) {
      state = kFirstRising;
      ++activeCount_;
    }
  }
  if (state == kFree) return;

  const std::uint8_t s = state;
  if (s >= kFirstRising && s <= kLastRising) {
    view_.paintHole(hole, FrameSource::PopUp, s);
  } else if (s >= kFirstSinking && s <= kLastSinking) {
    view_.paintHole(hole, FrameSource::PopUp, kLastSinking - s);
  } else if (s >= kHit && s <= kLastPie) {
    view_.paintHole(hole, FrameSource::Pie, s - kHit);
  } else if (s == kPieEmptyHole) {
    view_.paintHole(hole, FrameSource::PopUp, kEmptyFrame);
  }

  if (s == kPopUpFreed || s >= kPieFreed) {
    state = kFree;
    --activeCount_;
  }
  if (state != kFree) ++state;
}

void Round::press(int hole) {
  switch (phase_) {
    case GamePhase::Idle:
      if (hole != kStartHole) return;
      reset();
      view_.startTimer();
      phase_ = GamePhase::Countdown;
      random_.reseedFromTimeOfDay();
      return;
    case GamePhase::Playing: {
      if (hole < 1 || hole > kHoleCount) return;
      std::uint8_t& state = holeState_[static_cast<std::size_t>(hole)];
      if (!Hittable(state)) return;
      state = kHit;
      playerScore_ += kPointsPerPie;
      view_.drawScore(playerScore_);
      return;
    }
    case GamePhase::Countdown:
    case GamePhase::Ended:
      return;  // no click counts until the round runs or after it has ended
  }
}
