// The game's pseudo-random generator: a uniform draw in 0..n-1 and a reseed from the clock.
#pragma once

#include <cstdint>
#include <random>

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual int uniform(int n) = 0;
  virtual void reseedFromTimeOfDay() = 0;
};

// The game's own source: std::mt19937 seeded from the time of day.
class ClockRandomSource final : public RandomSource {
 public:
  explicit ClockRandomSource(std::uint32_t seed = 0) : engine_(seed) {}
  int uniform(int n) override;
  void reseedFromTimeOfDay() override;

 private:
  std::mt19937 engine_;
};
