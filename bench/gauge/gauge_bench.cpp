// gauge_bench: moving the wizard's bar gauge from 0 to 1 000 000 in 1024-byte steps, repaints included,
// against the least a gauge can do on the same steps: repaint once a percent, filling its bar.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <cstdint>

#include "common/figurereporter.h"
#include "controls/bargauge.h"

namespace {

constexpr std::int32_t kTotal = 1000000;
constexpr std::int32_t kBlock = 1024;
constexpr QSize kSize{441, 25};
constexpr int kRepetitions = 15;
constexpr double kGoal = 3;  // the gauge draws its border and the percentage too

// The floor: a bar that repaints when its percentage changes and paints one filled rectangle.
class FilledBar final : public QWidget {
 public:
  void setValue(std::int32_t value) {
    const int percent = static_cast<int>(std::int64_t{value} * 100 / kTotal);
    if (percent == percent_) return;
    percent_ = percent;
    repaint();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.fillRect(0, 0, width() * percent_ / 100, height(), QColor(0x80, 0x00, 0x80));
  }

 private:
  int percent_ = -1;
};

// One copy's worth of writes, as the wizard makes them: a block at a time, then the total.
template <typename Bar, typename Set>
void FullRun(Bar& bar, Set set) {
  for (std::int32_t value = 0; value < kTotal; value += kBlock) (bar.*set)(value);
  (bar.*set)(kTotal);
}

template <typename Bar, typename Set>
void BenchBar(benchmark::State& state, Bar& bar, Set set) {
  bar.resize(kSize);
  bar.show();
  if (!QTest::qWaitForWindowExposed(&bar)) {
    state.SkipWithError("the bar's window was never exposed");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    (bar.*set)(0);
    QCoreApplication::processEvents();
    state.ResumeTiming();
    FullRun(bar, set);
    QCoreApplication::processEvents();
  }
}

void BM_FullProgressRun(benchmark::State& state) {
  BarGauge gauge;
  gauge.setForeColor(QColor(0x80, 0x00, 0x80));
  gauge.setMaxValue(kTotal);
  BenchBar(state, gauge, &BarGauge::setProgress);
}

void BM_FilledBar(benchmark::State& state) {
  FilledBar bar;
  BenchBar(state, bar, &FilledBar::setValue);
}

BENCHMARK(BM_FilledBar)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);
BENCHMARK(BM_FullProgressRun)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  FigureReporter reporter;
  reporter.expectAgainst("BM_FullProgressRun", "BM_FilledBar",
                         {.name = "Bar gauge, one full run, against a filled bar", .unit = "s", .maxRatio = kGoal});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return reporter.printFigures() ? 0 : 1;
}
