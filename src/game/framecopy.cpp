// A stretching rectangle copy that leaves pixels alone where the source has none.
#include "game/framecopy.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

namespace {
// The source coordinate sampled for destination offset `i` of `count` when `sourceCount` pixels are mapped.
int Sample(int start, int sourceCount, int i, int count) {
  return start + static_cast<int>((2LL * i + 1) * sourceCount / (2LL * count));
}

// Destination columns `length` long from `dest` on, taken from consecutive source columns from `source` on.
struct Span {
  int dest;
  int source;
  int length;
};

// The columns of `to` that have a source column, as spans of consecutive source columns, so that
// each row is copied with one block move per span (one span when unscaled, two for 110 -> 111).
std::vector<Span> ColumnSpans(const QRect& to, int destWidth, const QRect& from, int sourceWidth) {
  std::vector<Span> spans;
  for (int dx = 0; dx < to.width(); ++dx) {
    const int x = to.left() + dx;
    const int sx = Sample(from.left(), from.width(), dx, to.width());
    if (x < 0 || x >= destWidth || sx < 0 || sx >= sourceWidth) continue;
    if (!spans.empty() && spans.back().dest + spans.back().length == x &&
        spans.back().source + spans.back().length == sx) {
      ++spans.back().length;
    } else {
      spans.push_back({x, sx, 1});
    }
  }
  return spans;
}

// The corners of the pixels changed so far, inclusive; empty while left > right.
struct Changed {
  int left = std::numeric_limits<int>::max();
  int top = 0;
  int right = std::numeric_limits<int>::min();
  int bottom = 0;

  void add(int x1, int x2, int y) {
    if (left > right) top = y;
    left = std::min(left, x1);
    right = std::max(right, x2);
    bottom = y;
  }
  QRect rect() const { return left > right ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom)); }
};

// Copies one span of row `y` and adds the columns whose pixel was different to `changed`. Row `y`
// of `dest` is written only when it differs, so that a surface shared with other holes stays shared
// while a frame changes nothing in it.
void CopySpan(QImage& dest, const QRgb* in, const Span& span, int y, Changed& changed) {
  const QRgb* shown = reinterpret_cast<const QRgb*>(dest.constScanLine(y)) + span.dest;
  const QRgb* from = in + span.source;
  const auto bytes = static_cast<std::size_t>(span.length) * sizeof(QRgb);
  if (std::memcmp(shown, from, bytes) == 0) return;
  int first = 0;
  while (shown[first] == from[first]) ++first;
  int last = span.length - 1;
  while (shown[last] == from[last]) --last;
  std::memcpy(reinterpret_cast<QRgb*>(dest.scanLine(y)) + span.dest, from, bytes);
  changed.add(span.dest + first, span.dest + last, y);
}
}  // namespace

QRect CopyRect(QImage& dest, const QRect& to, const QImage& source, const QRect& from) {
  if (to.isEmpty() || from.isEmpty()) return {};
  const std::vector<Span> spans = ColumnSpans(to, dest.width(), from, source.width());
  Changed changed;
  for (int dy = 0; dy < to.height() && !spans.empty(); ++dy) {
    const int y = to.top() + dy;
    const int sy = Sample(from.top(), from.height(), dy, to.height());
    if (y < 0 || y >= dest.height() || sy < 0 || sy >= source.height()) continue;
    const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(sy));
    for (const Span& span : spans) CopySpan(dest, in, span, y, changed);
  }
  return changed.rect();
}
