// Cost of moving the wizard's bar gauge from 0 to 1 000 000 in 1024-byte steps, and its repaints.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <cstdint>

#include "controls/bargauge.h"

namespace {

constexpr std::int32_t kTotal = 1000000;
constexpr std::int32_t kBlock = 1024;

// One copy's worth of writes, as the wizard makes them: a block at a time, then the total.
void FullRun(BarGauge& gauge) {
  for (std::int32_t value = 0; value < kTotal; value += kBlock) gauge.setProgress(value);
  gauge.setProgress(kTotal);
}

void BM_FullProgressRun(benchmark::State& state) {
  BarGauge gauge;
  gauge.resize(441, 25);
  gauge.setForeColor(QColor(0x80, 0x00, 0x80));
  gauge.setMaxValue(kTotal);
  gauge.show();
  if (!QTest::qWaitForWindowExposed(&gauge)) {
    state.SkipWithError("the gauge's window was never exposed");
    return;
  }
  int paints = 0;
  for (auto _ : state) {
    state.PauseTiming();
    gauge.setProgress(0);
    const int before = gauge.paintCount();
    state.ResumeTiming();
    FullRun(gauge);
    paints = gauge.paintCount() - before;
  }
  state.counters["repaints"] = paints;
}
BENCHMARK(BM_FullProgressRun)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
