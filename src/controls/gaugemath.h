// The numbers a bar gauge shows: its whole percentage, the split of its bar and its text.
// Plain C++ so the rules can be checked without a window.
#pragma once

#include <cstdint>
#include <string>

// Which side the bar grows from: the left, or the bottom.
enum class BarKind : std::uint8_t { Horizontal = 0, Vertical = 1 };

// A rectangle of pixels; right and bottom are exclusive.
struct GaugeRect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;

  friend bool operator==(const GaugeRect&, const GaugeRect&) = default;
};

// The two solid fills of the bar, foreground first.
struct BarFills {
  GaugeRect fore;
  GaugeRect back;
};

// (progress - minValue) / (maxValue - minValue) * 100 with 32-bit wrapping differences,
// an extended-precision quotient, truncation toward zero and the low 16 bits kept.
// 0 when maxValue equals minValue or progress equals minValue. Not limited to 0..100.
std::int16_t GetPercent(std::int32_t minValue, std::int32_t maxValue, std::int32_t progress);

// size * percent / 100 rounded to the nearest integer, halves away from zero, exact in 64 bits.
std::int64_t BarExtent(std::int32_t size, std::int16_t percent);

// The foreground and background fills of the bar inside `inner`, growing from the left or from
// the bottom, unclamped by percent but cut to `control` (the bounds every drawing is clipped to).
BarFills SplitBar(const GaugeRect& control, const GaugeRect& inner, BarKind kind, std::int16_t percent);

// The percentage as "%d%%", cut to four characters.
std::string GaugeText(std::int16_t percent);
