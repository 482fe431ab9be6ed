// Pairs of runs (the program and its floor in turns) repeated until their figures are decided: at
// least `minPairs`, then until the range that holds each watched median ratio with 95 % confidence
// is no wider than `halfWidth` on either side of it and lies on one side of the figure's goal, or
// `maxPairs` have run.
#pragma once

#include <sched.h>
#include <unistd.h>

#include <functional>
#include <limits>
#include <vector>

#include "common/spread.h"

struct PairPlan {
  int minPairs = 30;
  int maxPairs = 300;
  double halfWidth = 0.02;
  int checkEvery = 10;
};

// The ratios of a figure's pairs so far, and the most its median may be (none if infinite).
struct WatchedRatios {
  std::vector<double> ratios;
  double maxRatio = std::numeric_limits<double>::infinity();
};

// Whether every figure's median is known to within the plan's half width, and known to meet its
// goal or to miss it: a range that holds the goal needs more pairs to give a verdict.
inline bool Decided(const PairPlan& plan, const std::vector<WatchedRatios>& figures) {
  for (const WatchedRatios& figure : figures) {
    const Spread spread = SpreadOf(figure.ratios);
    if (spread.medianHigh - spread.median > plan.halfWidth || spread.median - spread.medianLow > plan.halfWidth)
      return false;
    if (spread.medianLow <= figure.maxRatio && figure.maxRatio < spread.medianHigh) return false;
  }
  return true;
}

// Runs `runPair` (false when a run failed) until `watched` (the figures so far) is decided.
inline bool RunPairsUntilDecided(const PairPlan& plan, const std::function<bool()>& runPair,
                                 const std::function<std::vector<WatchedRatios>()>& watched) {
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
