// A Google Benchmark reporter that turns the repetitions of chosen benchmarks into figures for bench/report.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "common/figure.h"

class FigureReporter final : public benchmark::ConsoleReporter {
 public:
  FigureReporter() : ConsoleReporter(OO_Tabular) {}

  // `figure` names the benchmark whose real time per iteration, in seconds, becomes its value: the median
  // over the repetitions, each of which is one ratio of the figure's spread.
  void expect(const std::string& benchmark, Figure figure) { expected_[benchmark] = std::move(figure); }
  // The same, with the floor measured by benchmark `floor` in the same run: its median, and repetition
  // by repetition the ratios.
  void expectAgainst(const std::string& benchmark, const std::string& floor, Figure figure) {
    floors_[benchmark] = floor;
    expect(benchmark, std::move(figure));
  }

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) take(run);
  }

  // Prints the figures; false when one of them was not measured or its benchmark failed.
  bool printFigures() const {
    bool complete = failed_.empty();
    for (const std::string& name : failed_) std::cerr << "bench: " << name << " failed\n";
    for (const auto& [benchmark, figure] : expected_) {
      const auto measured = measured_.find(benchmark);
      const auto floor = floors_.find(benchmark);
      if (floor != floors_.end() && !measured_.contains(floor->second)) {
        std::cerr << "bench: no result for " << floor->second << '\n';
        complete = false;
      } else if (measured == measured_.end()) {
        std::cerr << "bench: no result for " << benchmark << '\n';
        complete = false;
      } else {
        PrintFigure(floor == floors_.end() ? withRuns(figure, measured->second)
                                           : againstFloor(figure, measured->second, measured_.at(floor->second)));
      }
    }
    return complete;
  }

 private:
  void take(const Run& run) {
    const std::string name = run.run_name.function_name;
    const auto expected = expected_.find(name);
    const bool floor =
        std::any_of(floors_.begin(), floors_.end(), [&](const auto& entry) { return entry.second == name; });
    if (expected == expected_.end() && !floor) return;
    if (run.error_occurred) {
      failed_.push_back(name);
      return;
    }
    if (run.run_type != Run::RT_Iteration) return;
    measured_[name].push_back(run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit));
  }

  static Figure withRuns(Figure figure, const std::vector<double>& seconds) {
    figure.value = SpreadOf(seconds).median;
    for (const double run : seconds) figure.ratios.push_back(figure.floor > 0 ? run / figure.floor : run);
    return figure;
  }

  static Figure againstFloor(Figure figure, const std::vector<double>& seconds, const std::vector<double>& floor) {
    figure.value = SpreadOf(seconds).median;
    figure.floor = SpreadOf(floor).median;
    figure.ratios = PairRatios(seconds, floor);
    return figure;
  }

  std::map<std::string, Figure> expected_;
  std::map<std::string, std::string> floors_;            // benchmark -> the benchmark that measures its floor
  std::map<std::string, std::vector<double>> measured_;  // seconds of each repetition
  std::vector<std::string> failed_;
};
