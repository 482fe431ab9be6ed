// The game's pseudo-random generator.
#include "game/randomsource.h"

#include <chrono>

// Draws come from one engine, whose state reseeding replaces; n must be at least 1, as both bounds
// are inclusive.
int ClockRandomSource::uniform(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }

void ClockRandomSource::reseedFromTimeOfDay() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  engine_.seed(static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
}
