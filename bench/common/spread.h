// How far repeated measurements of one figure scatter: median, lowest, 90th percentile, highest, and
// the range that holds the true median with 95 % confidence, so that a verdict is only given when the
// noise allows one.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

struct Spread {
  double median = 0;
  double min = 0;
  double p90 = 0;
  double max = 0;
  double medianLow = 0;  // the true median lies in [medianLow, medianHigh] with 95 % confidence
  double medianHigh = 0;
};

namespace spread_detail {

// P(X <= k) for X binomial with n trials of one half.
inline double HalfBinomialAtMost(std::size_t n, std::size_t k) {
  double term = std::pow(0.5, static_cast<double>(n));
  double sum = term;
  for (std::size_t i = 1; i <= k; ++i) {
    term *= static_cast<double>(n - i + 1) / static_cast<double>(i);
    sum += term;
  }
  return sum;
}

}  // namespace spread_detail

// The order statistics x(j) and x(n+1-j) bound the median when at most 2.5 % of samples of size n have
// j - 1 or fewer values below it; with too few samples for that the bounds are min and max.
inline Spread SpreadOf(std::vector<double> samples) {
  Spread spread;
  if (samples.empty()) return spread;
  std::sort(samples.begin(), samples.end());
  const std::size_t n = samples.size();
  spread.median = n % 2 == 1 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
  spread.min = samples.front();
  spread.max = samples.back();
  const auto rank = static_cast<std::size_t>(std::ceil(0.9 * static_cast<double>(n)));
  spread.p90 = samples[std::max<std::size_t>(rank, 1) - 1];
  std::size_t lower = 0;  // j - 1
  while (lower + 1 < n / 2 && spread_detail::HalfBinomialAtMost(n, lower + 1) <= 0.025) ++lower;
  spread.medianLow = samples[lower];
  spread.medianHigh = samples[n - 1 - lower];
  return spread;
}
