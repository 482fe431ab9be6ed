// One measured figure of a bench program and the line that hands it to bench/report.
#pragma once

#include <cmath>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>

// A figure is judged by its ratio to a floor measured or fixed in the same run.
struct Figure {
  std::string name;
  double value = 0;
  double floor = 0;
  std::string unit;  // "s" lets the report print ns, us or ms
  double minRatio = 0;
  double maxRatio = std::numeric_limits<double>::infinity();
};

// FIGURE <tab> name <tab> value <tab> floor <tab> unit <tab> lowest ratio <tab> highest ratio, "-" for no bound.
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
  out << line.str() << std::endl;
}
