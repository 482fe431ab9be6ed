// The Playing tick benchmark, run against whichever view carries out the round's paints.
#pragma once

#include <benchmark/benchmark.h>

#include "game/round.h"

// Ticks a round that stays in Playing with ten holes animating; `view` gets every paint of every tick.
void BenchPlayingTick(benchmark::State& state, RoundView& view);
