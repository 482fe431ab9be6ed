// Pairs of runs (the program and its floor in turns) repeated until their figures are decided: at
// least `minPairs`, then until the range that holds each watched median ratio with 95 % confidence
// is no wider than `halfWidth` on either side of it, or `maxPairs` have run.
#pragma once

#include <sched.h>
#include <unistd.h>

#include <functional>
#include <vector>

#include "common/spread.h"

struct PairPlan {
  int minPairs = 30;
  int maxPairs = 300;
  double halfWidth = 0.02;
  int checkEvery = 10;
};

// Whether every series' median is known to within the plan's half width.
inline bool Decided(const PairPlan& plan, const std::vector<std::vector<double>>& ratioSeries) {
  for (const std::vector<double>& ratios : ratioSeries) {
    const Spread spread = SpreadOf(ratios);
    if (spread.medianHigh - spread.median > plan.halfWidth || spread.median - spread.medianLow > plan.halfWidth)
      return false;
  }
  return true;
}

// Runs `runPair` (false when a run failed) until `watched` (the ratio series so far) is decided.
inline bool RunPairsUntilDecided(const PairPlan& plan, const std::function<bool()>& runPair,
                                 const std::function<std::vector<std::vector<double>>()>& watched) {
  for (int pair = 1; pair <= plan.maxPairs; ++pair) {
    if (!runPair()) return false;
    if (pair >= plan.minPairs && pair % plan.checkEvery == 0 && Decided(plan, watched())) return true;
  }
  return true;
}

// Keeps this process and what it starts on the machine's last two cores, where it has four or
// more, so that the programs measured do not share a core with the rest of the machine's work.
inline void PinToOwnCores() {
  const long cores = ::sysconf(_SC_NPROCESSORS_ONLN);
  if (cores < 4) return;
  cpu_set_t set;
  CPU_ZERO(&set);
  CPU_SET(static_cast<int>(cores - 1), &set);
  CPU_SET(static_cast<int>(cores - 2), &set);
  ::sched_setaffinity(0, sizeof set, &set);
}
