// The Playing tick benchmark, run against whichever view carries out the round's paints.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>

#include "game/round.h"

// Ticks a round that stays in Playing with ten holes animating; `view` gets every paint of every tick.
// After each tick `measured` runs inside the measured time, then `unmeasured` outside it.
void BenchPlayingTick(benchmark::State& state, RoundView& view, const std::function<void()>& measured = {},
                      const std::function<void()>& unmeasured = {});
