// Drawing name letters.
#include "files/randomname.h"

#include <mutex>
#include <random>

// Draws each character uniformly from kNameLetters with one generator for all callers; the mutex
// is needed because std::mt19937 may not be used by two threads at once.
std::string RandomNameLetters(std::size_t count) {
  static std::mutex lock;
  static std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, kNameLetters.size() - 1);
  const std::lock_guard<std::mutex> guard(lock);
  std::string letters;
  for (std::size_t i = 0; i < count; ++i) letters += kNameLetters[pick(random)];
  return letters;
}
