// bench_tick: one Playing tick with ten holes animating, ticks back to back, as a share of the 100 ms
// tick period, without goals (bench_roundtick judges the tick at its real cadence against its floor):
// the round alone; the round with the main window's copies of every frame into its hole surfaces; the
// whole tick with the event loop's repaint of the changed holes and the flush of the window to the X
// server; the same until the X server has drawn it; and one round trip to the X server alone. It runs
// on a private Xvfb when there is one, so that the last figures are real.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <limits>
#include <memory>
#include <optional>

#include "app/mainwindow.h"
#include "common/figurereporter.h"
#include "common/platforms.h"
#include "desktop/userdialogs.h"
#include "displaysync.h"
#include "game/holeview.h"
#include "nullview.h"
#include "playingtick.h"

namespace {

constexpr double kTickPeriod = 0.1;  // seconds
constexpr int kRepetitions = 15;

// Counts the paint events of the thirteen holes.
class HolePaints final : public QObject {
 public:
  HolePaints() { QCoreApplication::instance()->installEventFilter(this); }
  ~HolePaints() override { QCoreApplication::instance()->removeEventFilter(this); }
  long count() const { return count_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const auto* box = qobject_cast<HoleView*>(watched);
    if (event->type() == QEvent::Paint && box) ++count_;
    return false;
  }

 private:
  long count_ = 0;
};

struct ShownWindow {
  QtUserDialogs dialogs;
  MainWindow window{dialogs, {}};

  // The window as the game shows it; no dialog opens, since the round never ends.
  explicit ShownWindow(benchmark::State& state) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) state.SkipWithError("the window was never exposed");
    QCoreApplication::processEvents();
  }
};

void PlayingTickNullView(benchmark::State& state) {
  NullView view;
  BenchPlayingTick(state, view);
}

// The copies into the hole surfaces; the repaints they ask for are left to after the measurement.
void PlayingTickCopies(benchmark::State& state) {
  ShownWindow shown(state);
  BenchPlayingTick(state, shown.window);
  QCoreApplication::processEvents();
}

// Each tick, then the event loop's processing of it: the repaint, and the flush, which hands the pixels
// to the X server; when `drawn`, also the wait until the server has drawn them. Without it the server
// draws outside the measured time, as it does in the 100 ms between two ticks of the game, so that the
// next tick finds it idle.
void BenchOnScreen(benchmark::State& state, bool drawn) {
  ShownWindow shown(state);
  const HolePaints paints;
  const auto process = [] { QCoreApplication::processEvents(); };
  if (drawn) {
    BenchPlayingTick(state, shown.window, [&process] {
      process();
      SyncWithDisplay();
    });
  } else {
    BenchPlayingTick(state, shown.window, process, SyncWithDisplay);
  }
  const double perTick = static_cast<double>(paints.count()) / static_cast<double>(state.iterations());
  state.counters["hole paints a tick"] = perTick;
  if (perTick < 1) state.SkipWithError("the ticks repainted no hole");
}

void PlayingTickOnScreen(benchmark::State& state) { BenchOnScreen(state, false); }

// What the on-screen figure cannot go below: an event loop pass with nothing to do and one round trip
// to the X server, as Qt makes before it paints over pixels it has flushed but the server may not yet
// have read.
void DisplayRoundTrip(benchmark::State& state) {
  ShownWindow shown(state);
  for (auto _ : state) {
    QCoreApplication::processEvents();
    SyncWithDisplay();
  }
}

void PlayingTickDrawn(benchmark::State& state) { BenchOnScreen(state, true); }

Figure TickFigure(const std::string& name) { return {.name = name, .floor = kTickPeriod, .unit = "s"}; }

}  // namespace

BENCHMARK(PlayingTickNullView)->Unit(benchmark::kNanosecond)->Repetitions(kRepetitions);
BENCHMARK(PlayingTickCopies)->Unit(benchmark::kNanosecond)->Repetitions(kRepetitions);
BENCHMARK(PlayingTickOnScreen)->Unit(benchmark::kNanosecond)->Repetitions(kRepetitions);
BENCHMARK(PlayingTickDrawn)->Unit(benchmark::kNanosecond)->Repetitions(kRepetitions);
BENCHMARK(DisplayRoundTrip)->Unit(benchmark::kNanosecond)->Repetitions(kRepetitions);

int main(int argc, char** argv) {
  std::optional<Platforms> platforms;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    platforms.emplace();
    for (const auto& [name, value] : platforms->all().back().environment) qputenv(name.c_str(), value.c_str());
  }
  const std::string screen =
      platforms ? platforms->all().back().name : qEnvironmentVariable("QT_QPA_PLATFORM").toStdString();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  FigureReporter reporter;
  reporter.expect("PlayingTickNullView", TickFigure("Playing tick, ten holes, round alone"));
  reporter.expect("PlayingTickCopies", TickFigure("Playing tick, ten holes, round and copies, no repaint"));
  reporter.expect("PlayingTickOnScreen", TickFigure("Playing tick, ten holes, repaint and flush, " + screen));
  Figure drawn = TickFigure("Playing tick, ten holes, until the X server has drawn it, " + screen);
  reporter.expect("PlayingTickDrawn", drawn);
  Figure roundTrip = drawn;
  roundTrip.name = "One event loop pass and X round trip, nothing drawn, " + screen;
  reporter.expect("DisplayRoundTrip", roundTrip);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return reporter.printFigures() ? 0 : 1;
}
