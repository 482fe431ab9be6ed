// A stretching rectangle copy that leaves pixels alone where the source has none.
#include "game/framecopy.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

namespace {
// The source coordinates sampled for destination offsets `first`, `first` + 1, ... of `count` when
// `sourceCount` pixels are mapped from `start` on: the one under each destination pixel's centre,
// start + (2i + 1) * sourceCount / (2 * count), rounded down. Stepped with no division a pixel,
// which would cost a copy more than its block moves do.
class Samples {
 public:
  Samples(int start, int sourceCount, int count, int first = 0)
      : denominator_(2LL * count), whole_(2LL * sourceCount / denominator_), part_(2LL * sourceCount % denominator_) {
    const long long numerator = (2LL * first + 1) * sourceCount;
    value_ = start + static_cast<int>(numerator / denominator_);
    remainder_ = numerator % denominator_;
  }
  int operator*() const { return value_; }
  void next() {
    value_ += static_cast<int>(whole_);
    remainder_ += part_;
    if (remainder_ >= denominator_) {
      remainder_ -= denominator_;
      ++value_;
    }
  }

 private:
  long long denominator_;
  long long whole_;
  long long part_;
  int value_;
  long long remainder_;
};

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
  Span open{0, 0, 0};  // the span being extended, kept out of the list until it ends
  Samples columns(from.left(), from.width(), to.width());
  for (int dx = 0; dx < to.width(); ++dx, columns.next()) {
    const int x = to.left() + dx;
    const int sx = *columns;
    if (x < 0 || x >= destWidth || sx < 0 || sx >= sourceWidth) continue;
    if (open.length > 0 && open.dest + open.length == x && open.source + open.length == sx) {
      ++open.length;
      continue;
    }
    if (open.length > 0) spans.push_back(open);
    open = {x, sx, 1};
  }
  if (open.length > 0) spans.push_back(open);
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

// The rows of a destination picture, read in place and written only once a row differs: a surface
// shared with other holes stays shared while a frame changes nothing in it, and the picture is
// detached at most once a copy.
class DestRows {
 public:
  explicit DestRows(QImage& dest) : dest_(dest), stride_(dest.bytesPerLine()), read_(dest.constBits()) {}

  const QRgb* shown(int y) const { return reinterpret_cast<const QRgb*>(read_ + static_cast<qsizetype>(y) * stride_); }
  QRgb* writable(int y) {
    if (!written_) {
      written_ = dest_.bits();
      read_ = written_;
    }
    return reinterpret_cast<QRgb*>(written_ + static_cast<qsizetype>(y) * stride_);
  }

 private:
  QImage& dest_;
  qsizetype stride_;
  const uchar* read_;
  uchar* written_ = nullptr;
};

// Whether columns `begin` to `end` (exclusive) of the two rows are the same.
bool SameBlock(const QRgb* a, const QRgb* b, int begin, int end) {
  return begin < end && std::memcmp(a + begin, b + begin, static_cast<std::size_t>(end - begin) * sizeof(QRgb)) == 0;
}

// Copies one span of row `y` when it differs from what the row shows, and widens `changed` to
// the columns that differ. Only columns outside what `changed` already holds are looked at one by
// one, so a frame costs about one comparison of each row, whatever it changes.
void CopySpan(DestRows& dest, const QRgb* in, const Span& span, int y, Changed& changed) {
  const QRgb* shown = dest.shown(y) + span.dest;
  const QRgb* from = in + span.source;
  const auto bytes = static_cast<std::size_t>(span.length) * sizeof(QRgb);
  if (std::memcmp(shown, from, bytes) == 0) return;
  const bool known = changed.left <= changed.right;
  const int knownFirst = known ? std::clamp(changed.left - span.dest, 0, span.length) : span.length;
  const int knownLast = known ? std::clamp(changed.right - span.dest, -1, span.length - 1) : -1;
  // Stopping at a known column leaves a bound that `changed` already holds. The columns outside
  // them are compared as one block first: they are nearly always the same.
  int first = SameBlock(shown, from, 0, knownFirst) ? knownFirst : 0;
  while (first < knownFirst && shown[first] == from[first]) ++first;
  int last = SameBlock(shown, from, knownLast + 1, span.length) ? knownLast : span.length - 1;
  while (last > knownLast && shown[last] == from[last]) --last;
  std::memcpy(dest.writable(y) + span.dest, from, bytes);
  changed.add(span.dest + first, span.dest + last, y);
}
}  // namespace

QRect CopyRect(QImage& dest, const QRect& to, const QImage& source, const QRect& from) {
  if (to.isEmpty() || from.isEmpty()) return {};
  const std::vector<Span> spans = ColumnSpans(to, dest.width(), from, source.width());
  Changed changed;
  DestRows rows(dest);
  Samples sourceRows(from.top(), from.height(), to.height());
  for (int dy = 0; dy < to.height() && !spans.empty(); ++dy, sourceRows.next()) {
    const int y = to.top() + dy;
    const int sy = *sourceRows;
    if (y < 0 || y >= dest.height() || sy < 0 || sy >= source.height()) continue;
    const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(sy));
    for (const Span& span : spans) CopySpan(rows, in, span, y, changed);
  }
  return changed.rect();
}

void CopyRectWithin(QImage& dest, const QRect& to, const QImage& source, const QRect& from, const QRect& clip) {
  const QRect area = to & clip & dest.rect();
  if (area.isEmpty() || from.isEmpty()) return;
  const std::vector<Span> spans = ColumnSpans(to, dest.width(), from, source.width());
  // The rows are reached from the first one: a scan line asked for row by row costs more than its copy.
  const qsizetype destStride = dest.bytesPerLine();
  const qsizetype sourceStride = source.bytesPerLine();
  uchar* const destBits = dest.bits();
  const uchar* const sourceBits = source.constBits();
  const int sourceHeight = source.height();
  Samples sourceRows(from.top(), from.height(), to.height(), area.top() - to.top());
  for (int y = area.top(); y <= area.bottom(); ++y, sourceRows.next()) {
    const int sy = *sourceRows;
    if (sy < 0 || sy >= sourceHeight) continue;
    const auto* in = reinterpret_cast<const QRgb*>(sourceBits + sy * sourceStride);
    auto* out = reinterpret_cast<QRgb*>(destBits + y * destStride);
    for (const Span& span : spans) {
      const int begin = std::max(span.dest, area.left());
      const int end = std::min(span.dest + span.length, area.right() + 1);
      if (begin < end) {
        std::memcpy(out + begin, in + span.source + (begin - span.dest),
                    static_cast<std::size_t>(end - begin) * sizeof(QRgb));
      }
    }
  }
}
