// One measured figure of a bench program and the line that hands it to bench/report.
#pragma once

#include <cmath>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "common/spread.h"

// A figure is judged by its ratio to a floor measured or fixed in the same run.
struct Figure {
  std::string name;
  double value = 0;
  double floor = 0;
  std::string unit;  // "s" lets the report print ns, us or ms
  double minRatio = 0;
  double maxRatio = std::numeric_limits<double>::infinity();
  // One ratio a run (value over the floor of the same pair, or the value itself when the floor is 0).
  // When given, the figure's ratio is their median, the report shows their spread, and the verdict
  // waits until the median's 95 % confidence range lies on one side of the goal.
  std::vector<double> ratios = {};
};

// FIGURE <tab> name <tab> value <tab> floor <tab> unit <tab> lowest ratio <tab> highest ratio, "-" for no
// bound; with ratios of each run, then <tab> median <tab> min <tab> p90 <tab> max <tab> median's low
// <tab> median's high <tab> number of runs.
inline void PrintFigure(const Figure& figure, std::ostream& out = std::cout) {
  std::ostringstream line;
  line.precision(9);
  const auto bound = [&line](bool bounded, double ratio) {
    line << '\t';
    if (bounded) {
      line << ratio;
    } else {
      line << '-';
    }
  };
  line << "FIGURE\t" << figure.name << '\t' << figure.value << '\t' << figure.floor << '\t' << figure.unit;
  bound(figure.minRatio > 0, figure.minRatio);
  bound(std::isfinite(figure.maxRatio), figure.maxRatio);
  if (!figure.ratios.empty()) {
    const Spread spread = SpreadOf(figure.ratios);
    for (const double part : {spread.median, spread.min, spread.p90, spread.max, spread.medianLow, spread.medianHigh})
      line << '\t' << part;
    line << '\t' << figure.ratios.size();
  }
  out << line.str() << std::endl;
}

// The ratio of each pair of runs, measured and floor taken in turns.
inline std::vector<double> PairRatios(const std::vector<double>& values, const std::vector<double>& floors) {
  std::vector<double> ratios = {};
  for (std::size_t i = 0; i < values.size() && i < floors.size(); ++i) ratios.push_back(values[i] / floors[i]);
  return ratios;
}
