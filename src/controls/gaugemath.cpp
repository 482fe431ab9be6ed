// The whole percentage, bar split and text of a bar gauge.
#include "controls/gaugemath.h"

#include <algorithm>
#include <cstdio>

namespace {

// Turns a progress value into a percentage, two bar rectangles and a short text, using integers
// apart from one quotient. GetPercent feeds the other steps: SplitBar gets its edge from
// BarExtent, limits it to the control, and lets both fills share it so that they meet without a
// gap.
constexpr std::size_t kTextMax = 4;

// a - b in 32 bits, wrapping as the machine's signed subtraction does.
std::int32_t WrappingDifference(std::int32_t a, std::int32_t b) {
  // Unsigned subtraction wraps by definition, whereas signed overflow is undefined: 2147483647 -
  // (-1) gives -2147483648.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

std::int32_t ClampTo(std::int64_t value, std::int32_t low, std::int32_t high) {
  // std::clamp requires low <= high, so an inverted pair collapses to low.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, low, std::max(low, high)));
}

GaugeRect CutTo(const GaugeRect& r, const GaugeRect& bounds) {
  return {std::max(r.left, bounds.left), std::max(r.top, bounds.top), std::min(r.right, bounds.right),
          std::min(r.bottom, bounds.bottom)};
}

}  // namespace

std::int16_t GetPercent(std::int32_t minValue, std::int32_t maxValue, std::int32_t progress) {
  // Unequal 32-bit values never wrap to a zero difference, so this also rules out division by
  // zero.
  if (maxValue == minValue || progress == minValue) return 0;
  const long double done = WrappingDifference(progress, minValue);
  const long double range = WrappingDifference(maxValue, minValue);
  // |done / range| <= 2^31, so a hundred times it fits in 64 bits.
  const auto whole = static_cast<std::int64_t>(done / range * 100);
  // A whole of 40000 comes out as -25536.
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(whole));
}

std::int64_t BarExtent(std::int32_t size, std::int16_t percent) {
  const std::int64_t product = std::int64_t{size} * percent;
  // Division truncates toward zero, so the half takes the product's sign: 96 at 33 percent is 3218
  // / 100 = 32.
  const std::int64_t half = product < 0 ? -50 : 50;
  return (product + half) / 100;
}

BarFills SplitBar(const GaugeRect& control, const GaugeRect& inner, BarKind kind, std::int16_t percent) {
  BarFills fills{inner, inner};
  if (kind == BarKind::Horizontal) {
    // For inner 2 to 98 at 25 percent the edge is 2 + 24 = 26.
    const std::int64_t edge = inner.left + BarExtent(inner.right - inner.left, percent);
    fills.fore.right = ClampTo(edge, control.left, control.right);
    fills.back.left = fills.fore.right;
  } else {
    // y grows downward, so a bar rising from the bottom subtracts.
    const std::int64_t edge = inner.bottom - BarExtent(inner.bottom - inner.top, percent);
    fills.fore.top = ClampTo(edge, control.top, control.bottom);
    fills.back.bottom = fills.fore.top;
  }
  return {CutTo(fills.fore, control), CutTo(fills.back, control)};
}

std::string GaugeText(std::int16_t percent) {
  char text[16];
  std::snprintf(text, sizeof text, "%d%%", percent);
  // "100%" fits whole; 1000 percent loses its sign and reads "1000".
  return std::string(text).substr(0, kTextMax);
}
