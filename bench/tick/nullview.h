// A window that draws nothing: the round's own cost, without the copies into the holes.
#pragma once

#include "game/round.h"

class NullView final : public RoundView {
 public:
  void PaintHole(int, FrameSource, int) override {}
  void PaintEndPictures() override {}
  void DrawScore(std::int32_t) override {}
  void DrawTime(std::int32_t) override {}
  void ShowEndReport(std::int32_t) override {}
  void StartTimer() override {}
  void StopTimer() override {}
};
