// A stretching rectangle copy that leaves pixels alone where the source has none.
#include "game/framecopy.h"

#include <vector>

namespace {
// The source coordinate sampled for destination offset `i` of `count` when `sourceCount` pixels are mapped.
int sample(int start, int sourceCount, int i, int count) {
  return start + static_cast<int>((2LL * i + 1) * sourceCount / (2LL * count));
}

// For each destination column of `to`: the source column to take, or -1 where there is none.
std::vector<int> columnMap(const QRect& to, int destWidth, const QRect& from, int sourceWidth) {
  std::vector<int> map(static_cast<std::size_t>(to.width()), -1);
  for (int dx = 0; dx < to.width(); ++dx) {
    const int x = to.left() + dx;
    const int sx = sample(from.left(), from.width(), dx, to.width());
    if (x >= 0 && x < destWidth && sx >= 0 && sx < sourceWidth) map[static_cast<std::size_t>(dx)] = sx;
  }
  return map;
}
}  // namespace

void CopyRect(QImage& dest, const QRect& to, const QImage& source, const QRect& from) {
  if (to.isEmpty() || from.isEmpty()) return;
  const std::vector<int> columns = columnMap(to, dest.width(), from, source.width());
  for (int dy = 0; dy < to.height(); ++dy) {
    const int y = to.top() + dy;
    const int sy = sample(from.top(), from.height(), dy, to.height());
    if (y < 0 || y >= dest.height() || sy < 0 || sy >= source.height()) continue;
    auto* out = reinterpret_cast<QRgb*>(dest.scanLine(y));
    const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(sy));
    for (int dx = 0; dx < to.width(); ++dx) {
      const int sx = columns[static_cast<std::size_t>(dx)];
      if (sx >= 0) out[to.left() + dx] = in[sx];
    }
  }
}
