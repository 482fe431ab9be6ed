// How readable a colour is on another: the contrast ratio of the web accessibility guidelines
// (WCAG 2), from the relative luminance of each colour.
#pragma once

#include <QColor>
#include <algorithm>
#include <cmath>

inline double Luminance(QColor colour) {
  const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

// From 1 (the same luminance) to 21 (black on white); 4.5 is the least for normal text.
inline double Contrast(QColor a, QColor b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
