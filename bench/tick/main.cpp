// bench_tick: one Playing tick with ten holes animating, as a share of the 100 ms tick period, once for
// the round alone and once with the main window copying every frame into its hole surface.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/mainwindow.h"
#include "common/figurereporter.h"
#include "common/userdialogs.h"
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

// The window as the game shows it; no dialog opens, since the round never ends.
void PlayingTickMainWindow(benchmark::State& state) {
  QtUserDialogs dialogs;
  MainWindow window(dialogs, {});
  window.show();
  QCoreApplication::processEvents();
  BenchPlayingTick(state, window);
  QCoreApplication::processEvents();
}

Figure tickFigure(const char* name) {
  return {.name = name, .floor = kTickPeriod, .unit = "s", .maxRatio = kShareOfPeriod};
}

}  // namespace

BENCHMARK(PlayingTickNullView)->Unit(benchmark::kNanosecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(PlayingTickMainWindow)->Unit(benchmark::kNanosecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  FigureReporter reporter;
  reporter.Expect("PlayingTickNullView", tickFigure("Playing tick, ten holes, round alone"));
  reporter.Expect("PlayingTickMainWindow", tickFigure("Playing tick, ten holes, into the window"));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return reporter.PrintFigures() ? 0 : 1;
}
