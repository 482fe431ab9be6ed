// The round: phase, holes, clock and score, advanced one timer tick at a time.
// Plain C++; it reaches the window only through RoundView and draws nothing itself.
#pragma once

#include <array>
#include <cstdint>

#include "game/randomsource.h"

enum class GamePhase : std::uint8_t { Idle = 0, Playing = 1, Countdown = 2, Ended = 4 };

// The named frames the round asks the playfield to copy into a hole.
enum class FrameSource : std::uint8_t {
  PopUp,      // pop-up strip frame f, 110 columns stretched to 111
  EmptyHole,  // pop-up strip frame 0, all 111 columns
  Pie,        // pie strip frame f
  Countdown,  // countdown strip frame f: 0 the 3, 1 the 2, 2 the 1, 3 the GO
};

inline constexpr int kHoleCount = 13;
inline constexpr int kStartHole = 7;
inline constexpr int kRoundSeconds = 30;

// What the round needs from its window.
class RoundView {
 public:
  virtual ~RoundView() = default;
  virtual void paintHole(int hole, FrameSource source, int frame) = 0;
  virtual void paintEndPictures() = 0;
  virtual void drawScore(std::int32_t score) = 0;
  virtual void drawTime(std::int32_t timeLeft) = 0;
  // Shows the game-over dialog modally and returns when the player has closed it.
  virtual void showEndReport(std::int32_t score) = 0;
  virtual void startTimer() = 0;
  virtual void stopTimer() = 0;
};

class Round {
 public:
  Round(RoundView& view, RandomSource& random) : view_(view), random_(random) {}

  // One tick of the 100 ms timer.
  void tick();
  // A mouse button pressed on hole 1 to 13; any button throws.
  void press(int hole);
  // The state the first showing of the window gives the game: Idle, score 0 and a full clock.
  // Paints nothing; the window prepares the counters from these values.
  void resetToIdle();
  // Ends whatever the round is doing, without a report, before a command replaces the pictures:
  // the timer stopped, the board cleared, Idle, and the end pictures in the holes.
  void stop();

  GamePhase phase() const { return phase_; }
  std::int32_t playerScore() const { return playerScore_; }
  std::int32_t timeLeft() const { return timeLeft_; }
  // The holes whose state is not free; a pop-up starts only while fewer than ten are.
  std::uint8_t activeCount() const { return activeCount_; }
  // Where hole 1 to 13 is in its animation: 0 free, 1 to 13 the face rising and sinking, 20 to 31
  // the pie.
  std::uint8_t holeState(int hole) const { return holeState_[static_cast<std::size_t>(hole)]; }
  // Puts hole 1 to 13 into one of those states, as a round in progress would have it, and counts it
  // busy or free: a board in mid-round for tests and benchmarks. Other holes and states are ignored.
  void setHoleState(int hole, std::uint8_t state);

 private:
  // Clears the board for a new round; leaves the phase and the timer to the caller.
  void reset();
  void advanceCountdown();
  void advancePlaying();
  void endRound();
  void holeTurn(int hole);

  RoundView& view_;
  RandomSource& random_;
  GamePhase phase_ = GamePhase::Idle;
  std::int32_t playerScore_ = 0;
  std::int32_t timeLeft_ = 0;
  std::int32_t tickCount_ = 0;
  std::uint8_t activeCount_ = 0;
  std::uint8_t countdownTick_ = 0;
  std::uint8_t countdownStep_ = 0;
  std::array<std::uint8_t, kHoleCount + 1> holeState_{};  // index 0 unused: holes are numbered 1 to 13
};
