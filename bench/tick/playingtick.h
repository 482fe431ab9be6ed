// The Playing tick benchmark, run against whichever view carries out the round's paints.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>

#include "game/round.h"

// Ticks a round that stays in Playing with ten holes animating; `view` gets every paint of every tick,
// and `afterTick` runs after each tick inside the measured time.
void BenchPlayingTick(benchmark::State& state, RoundView& view, const std::function<void()>& afterTick = {});
