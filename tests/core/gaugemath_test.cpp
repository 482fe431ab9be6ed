// The bar gauge's numbers: whole percentage, bar extent and split, and its text.
#include "controls/gaugemath.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>

// Failures name the rectangle's edges.
static void PrintTo(const GaugeRect& r, std::ostream* os) {
  *os << "(" << r.left << ", " << r.top << ")-(" << r.right << ", " << r.bottom << ")";
}

namespace {

constexpr std::int32_t kLowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kHighest = std::numeric_limits<std::int32_t>::max();

// The percentage is the extended quotient times 100, truncated, from 32-bit wrapping
// differences, kept to its low 16 bits, and 0 without a division when a difference is 0.
TEST(GaugeMath, GetPercentFollowsTheQuotientTruncationAndWrappingRules) {
  struct Case {
    std::int32_t min, max, progress;
    std::int16_t percent;
  };
  const Case cases[] = {
      {0, 100, 0, 0},
      {0, 100, 50, 50},
      {0, 100, 100, 100},
      {0, 1000, 3, 0},
      {0, 1000, 10, 1},
      {0, 3, 2, 66},
      {5, 5, 7, 0},    // equal limits: no division
      {10, 5, 10, 0},  // progress at the minimum, limits in either order
      {0, -100, -50, 50},
      {0, 100, 53, 52},    // 0.53 in extended precision times 100 is just below 53
      {0, 200, 300, 150},  // over-full
      {0, 100, -1, -1},
      {0, 200, -1, 0},  // -0.5 truncates toward zero
      {50, 100, 0, -100},
      {0, 1, 400, -25536},           // 40000 in 16 bits
      {kLowest, kHighest, 1, -100},  // both differences wrap in 32 bits
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetPercent(c.min, c.max, c.progress), c.percent) << c.min << ".." << c.max << " at " << c.progress;
  }
}

// The bar's extent is size * percent / 100 rounded to the nearest, halves away from zero.
TEST(GaugeMath, BarExtentRoundsToTheNearest) {
  struct Case {
    std::int32_t size;
    std::int16_t percent;
    std::int64_t extent;
  };
  const Case cases[] = {
      {96, 0, 0},   {96, 50, 48}, {96, 100, 96}, {96, 150, 144}, {437, 50, 219},  {441, 1, 4},
      {25, 2, 1},   {25, 6, 2},   {96, -1, -1},  {25, -2, -1},   {96, -100, -96}, {16777215, 32767, 5497390039},
      {-3, 50, -2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BarExtent(c.size, c.percent), c.extent) << c.size << " at " << c.percent << "%";
  }
}

// The foreground grows from the left or the bottom of the inside, unclamped by percent,
// and both fills are cut to the control's bounds.
TEST(GaugeMath, SplitBarFillsFromTheStartSideAndCutsToTheControl) {
  struct Case {
    const char* name;
    GaugeRect control, inner;
    BarKind kind;
    std::int16_t percent;
    GaugeRect fore, back;
  };
  const GaugeRect box{0, 0, 100, 100};
  const GaugeRect inside{2, 2, 98, 98};
  const GaugeRect huge{0, 0, 16777215, 100};
  const Case cases[] = {
      {"empty", box, inside, BarKind::Horizontal, 0, {2, 2, 2, 98}, {2, 2, 98, 98}},
      {"half", box, inside, BarKind::Horizontal, 50, {2, 2, 50, 98}, {50, 2, 98, 98}},
      {"full", box, inside, BarKind::Horizontal, 100, {2, 2, 98, 98}, {98, 2, 98, 98}},
      {"over-full covers the right frame", box, inside, BarKind::Horizontal, 150, {2, 2, 100, 98}, {100, 2, 98, 98}},
      {"negative backs over the left frame", box, inside, BarKind::Horizontal, -100, {2, 2, 0, 98}, {0, 2, 98, 98}},
      {"vertical quarter", box, inside, BarKind::Vertical, 25, {2, 74, 98, 98}, {2, 2, 98, 74}},
      {"vertical over-full covers the top frame", box, inside, BarKind::Vertical, 150, {2, 0, 98, 98}, {2, 2, 98, 0}},
      {"vertical negative backs over the bottom frame",
       box,
       inside,
       BarKind::Vertical,
       -50,
       {2, 100, 98, 98},
       {2, 2, 98, 100}},
      {"wizard gauge", {0, 0, 441, 25}, {2, 2, 439, 23}, BarKind::Horizontal, 50, {2, 2, 221, 23}, {221, 2, 439, 23}},
      {"extent beyond 32 bits", huge, huge, BarKind::Horizontal, 32767, huge, {16777215, 0, 16777215, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BarFills fills = SplitBar(c.control, c.inner, c.kind, c.percent);
    EXPECT_EQ(fills.fore, c.fore);
    EXPECT_EQ(fills.back, c.back);
  }
}

// The text is the percentage with a percent sign, cut to four characters.
TEST(GaugeMath, GaugeTextIsCutToFourCharacters) {
  struct Case {
    std::int16_t percent;
    const char* text;
  };
  const Case cases[] = {{0, "0%"},      {7, "7%"},   {100, "100%"},  {150, "150%"},
                        {1000, "1000"}, {-1, "-1%"}, {-100, "-100"}, {-32768, "-327"}};
  for (const Case& c : cases) EXPECT_EQ(GaugeText(c.percent), c.text) << c.percent;
}

}  // namespace
