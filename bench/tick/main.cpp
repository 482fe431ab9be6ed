// bench_tick: one Playing tick with ten holes animating, as a share of the 100 ms tick period: the round
// alone; the round with the main window's copies of every frame into its hole surfaces; and the whole
// tick as the player gets it, with the event loop's repaint of the changed holes and the flush of the
// window to the X server. It runs on a private Xvfb when there is one, so that the last figure is real.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <memory>
#include <optional>

#include "app/mainwindow.h"
#include "common/figurereporter.h"
#include "common/platforms.h"
#include "common/userdialogs.h"
#include "displaysync.h"
#include "game/picturebox.h"
#include "nullview.h"
#include "playingtick.h"

namespace {

constexpr double kTickPeriod = 0.1;       // seconds
constexpr double kShareOfPeriod = 0.001;  // a tick may take 0.1 % of its period
constexpr int kRepetitions = 15;

// Counts the paint events of the thirteen holes.
class HolePaints final : public QObject {
 public:
  HolePaints() { QCoreApplication::instance()->installEventFilter(this); }
  ~HolePaints() override { QCoreApplication::instance()->removeEventFilter(this); }
  long count() const { return count_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const auto* box = qobject_cast<PictureBox*>(watched);
    if (event->type() == QEvent::Paint && box && box->tag() != 0) ++count_;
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

// Each tick, then the event loop's processing of it and the X server's drawing of what was flushed.
void PlayingTickOnScreen(benchmark::State& state) {
  ShownWindow shown(state);
  const HolePaints paints;
  BenchPlayingTick(state, shown.window, [] {
    QCoreApplication::processEvents();
    SyncWithDisplay();
  });
  const double perTick = static_cast<double>(paints.count()) / static_cast<double>(state.iterations());
  state.counters["hole paints a tick"] = perTick;
  if (perTick < 1) state.SkipWithError("the ticks repainted no hole");
}

Figure tickFigure(const std::string& name) {
  return {.name = name, .floor = kTickPeriod, .unit = "s", .maxRatio = kShareOfPeriod};
}

}  // namespace

BENCHMARK(PlayingTickNullView)->Unit(benchmark::kNanosecond)->Repetitions(kRepetitions);
BENCHMARK(PlayingTickCopies)->Unit(benchmark::kNanosecond)->Repetitions(kRepetitions);
BENCHMARK(PlayingTickOnScreen)->Unit(benchmark::kNanosecond)->Repetitions(kRepetitions);

int main(int argc, char** argv) {
  std::optional<Platforms> platforms;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    platforms.emplace();
    for (const auto& [name, value] : platforms->all().back().environment) qputenv(name.c_str(), value.c_str());
  }
  const std::string screen = platforms ? platforms->all().back().name : qEnvironmentVariable("QT_QPA_PLATFORM").toStdString();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  FigureReporter reporter;
  reporter.Expect("PlayingTickNullView", tickFigure("Playing tick, ten holes, round alone"));
  reporter.Expect("PlayingTickCopies", tickFigure("Playing tick, ten holes, round and copies, no repaint"));
  reporter.Expect("PlayingTickOnScreen", tickFigure("Playing tick, ten holes, repaint and flush, " + screen));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return reporter.PrintFigures() ? 0 : 1;
}
