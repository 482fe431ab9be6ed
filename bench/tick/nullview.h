// A window that draws nothing: the round's own cost, without the copies into the holes.
#pragma once

#include "game/round.h"

class NullView final : public RoundView {
 public:
  void paintHole(int, FrameSource, int) override {}
  void paintEndPictures() override {}
  void drawScore(std::int32_t) override {}
  void drawTime(std::int32_t) override {}
  void showEndReport(std::int32_t) override {}
  void startTimer() override {}
  void stopTimer() override {}
};
