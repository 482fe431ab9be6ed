// The pixels of a hole's frame area that change when one frame replaces another, learnt once for each
// pair of frames. A round shows the same few dozen frames over and over; comparing every row of a
// frame with what the hole shows, on every tick, cost more than copying the pixels that changed.
#pragma once

#include <QImage>
#include <QRect>
#include <array>
#include <map>

#include "game/store.h"

// A frame: rectangle `from` of a store's picture, stretched onto a hole's frame area.
struct Frame {
  Store store;
  QRect from;
};

class FrameChanges {
 public:
  // `area` is the frame area of a hole, in the hole's coordinates.
  explicit FrameChanges(QRect area) : area_(area) {}

  // Whether a copy of `frame` from `picture` sets every pixel of the frame area, so that what the area
  // shows afterwards depends on that frame alone.
  static bool covers(const Frame& frame, const QImage& picture);

  // The smallest rectangle of the frame area that holds every pixel that differs between `shown` and
  // `next`, each copied from its picture; both must cover the area. Empty when none differs.
  QRect between(const Frame& shown, const QImage& shownPicture, const Frame& next, const QImage& nextPicture);

  // Forgets what was learnt, for when a store's picture has been replaced.
  void forget() { known_.clear(); }

 private:
  using Key = std::array<int, 10>;

  QRect area_;
  std::map<Key, QRect> known_;
};
