// bench_tick: one Playing tick with ten holes animating, as a share of the 100 ms tick period.
#include <benchmark/benchmark.h>

#include "common/figurereporter.h"
#include "nullview.h"
#include "playingtick.h"

namespace {

constexpr double kTickPeriod = 0.1;       // seconds
constexpr double kShareOfPeriod = 0.001;  // a tick may take 0.1 % of its period
constexpr int kRepetitions = 5;

void PlayingTickNullView(benchmark::State& state) {
  NullView view;
  BenchPlayingTick(state, view);
}

}  // namespace

BENCHMARK(PlayingTickNullView)->Unit(benchmark::kNanosecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  FigureReporter reporter;
  reporter.Expect("PlayingTickNullView", {.name = "Playing tick, ten holes, null view",
                                         .floor = kTickPeriod,
                                         .unit = "s",
                                         .maxRatio = kShareOfPeriod});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return reporter.PrintFigures() ? 0 : 1;
}
