// A stretching rectangle copy that leaves pixels alone where the source has none.
#include "game/framecopy.h"

#include <cstring>
#include <vector>

namespace {
// The source coordinate sampled for destination offset `i` of `count` when `sourceCount` pixels are mapped.
int sample(int start, int sourceCount, int i, int count) {
  return start + static_cast<int>((2LL * i + 1) * sourceCount / (2LL * count));
}

// The destination columns of `to` that have a source column, and the source column of each.
// The mapping grows with the column, so the columns that have one form a single run.
struct ColumnRun {
  int first = 0;  // offset into `to` of the first column with a source
  std::vector<int> source;
};

ColumnRun columnRun(const QRect& to, int destWidth, const QRect& from, int sourceWidth) {
  ColumnRun run;
  for (int dx = 0; dx < to.width(); ++dx) {
    const int x = to.left() + dx;
    const int sx = sample(from.left(), from.width(), dx, to.width());
    if (x < 0 || x >= destWidth || sx < 0 || sx >= sourceWidth) {
      if (!run.source.empty()) break;
      continue;
    }
    if (run.source.empty()) run.first = dx;
    run.source.push_back(sx);
  }
  return run;
}

// True when the run takes consecutive source columns: each row is then one block copy.
bool unscaled(const ColumnRun& run) {
  return !run.source.empty() && run.source.back() - run.source.front() + 1 == static_cast<int>(run.source.size());
}
}  // namespace

void CopyRect(QImage& dest, const QRect& to, const QImage& source, const QRect& from) {
  if (to.isEmpty() || from.isEmpty()) return;
  const ColumnRun run = columnRun(to, dest.width(), from, source.width());
  if (run.source.empty()) return;
  const bool block = unscaled(run);
  const int firstX = to.left() + run.first;
  for (int dy = 0; dy < to.height(); ++dy) {
    const int y = to.top() + dy;
    const int sy = sample(from.top(), from.height(), dy, to.height());
    if (y < 0 || y >= dest.height() || sy < 0 || sy >= source.height()) continue;
    auto* out = reinterpret_cast<QRgb*>(dest.scanLine(y)) + firstX;
    const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(sy));
    if (block) {
      std::memcpy(out, in + run.source.front(), run.source.size() * sizeof(QRgb));
    } else {
      for (std::size_t i = 0; i < run.source.size(); ++i) out[i] = in[run.source[i]];
    }
  }
}
