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

  // Clears the board for a new round; leaves the phase and the timer to the caller.
  void reset();
  // One tick of the 100 ms timer.
  void tick();
  // A mouse button pressed on hole 1 to 13; any button throws.
  void press(int hole);

  GamePhase phase = GamePhase::Idle;
  std::int32_t playerScore = 0;
  std::int32_t timeLeft = 0;
  std::int32_t tickCount = 0;
  std::uint8_t activeCount = 0;
  std::uint8_t countdownTick = 0;
  std::uint8_t countdownStep = 0;

  std::uint8_t holeState(int hole) const { return holeState_[static_cast<std::size_t>(hole)]; }
  void setHoleState(int hole, std::uint8_t state) { holeState_[static_cast<std::size_t>(hole)] = state; }

 private:
  void advanceCountdown();
  void advancePlaying();
  void endRound();
  void holeTurn(int hole);

  RoundView& view_;
  RandomSource& random_;
  std::array<std::uint8_t, kHoleCount + 1> holeState_{};  // index 0 unused: holes are numbered 1 to 13
};
