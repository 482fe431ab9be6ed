// A Google Benchmark reporter that turns the median of chosen benchmarks into figures for bench/report.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "common/figure.h"

class FigureReporter final : public benchmark::ConsoleReporter {
 public:
  FigureReporter() : ConsoleReporter(OO_Tabular) {}

  // `figure` names the benchmark whose median real time per iteration, in seconds, becomes its value.
  void Expect(const std::string& benchmark, Figure figure) { expected_[benchmark] = std::move(figure); }

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) take(run);
  }

  // Prints the figures; false when one of them was not measured or its benchmark failed.
  bool PrintFigures() const {
    bool complete = failed_.empty();
    for (const std::string& name : failed_) std::cerr << "bench: " << name << " failed\n";
    for (const auto& [benchmark, figure] : expected_) {
      const auto measured = measured_.find(benchmark);
      if (measured == measured_.end()) {
        std::cerr << "bench: no result for " << benchmark << '\n';
        complete = false;
      } else {
        PrintFigure(measured->second);
      }
    }
    return complete;
  }

 private:
  void take(const Run& run) {
    const std::string name = run.run_name.function_name;
    const auto expected = expected_.find(name);
    if (expected == expected_.end()) return;
    if (run.error_occurred) {
      failed_.push_back(name);
      return;
    }
    const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
    const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
    if (!median && !single) return;
    Figure figure = expected->second;
    figure.value = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    measured_[name] = figure;
  }

  std::map<std::string, Figure> expected_;
  std::map<std::string, Figure> measured_;
  std::vector<std::string> failed_;
};
