// Changes between frames, found once by copying both into a scratch picture.
#include "game/framechanges.h"

#include "game/framecopy.h"

// Finds the area a frame change touches by drawing both frames in turn, and remembers the answer
// by stores and rectangles. The key leaves the pictures out, so replacing one calls for
// forgetting.
bool FrameChanges::covers(const Frame& frame, const QImage& picture) {
  return !frame.from.isEmpty() && picture.rect().contains(frame.from);
}

QRect FrameChanges::between(const Frame& shown, const QImage& shownPicture, const Frame& next,
                            const QImage& nextPicture) {
  const QRect& a = shown.from;
  const QRect& b = next.from;
  const Key key{static_cast<int>(shown.store), a.x(), a.y(), a.width(), a.height(),
                static_cast<int>(next.store),  b.x(), b.y(), b.width(), b.height()};
  if (const auto known = known_.find(key); known != known_.end()) return known->second;
  // Sized to reach the area's far corner, so hole coordinates work unshifted: x 5, width 110 needs
  // 115 columns.
  QImage scratch(area_.right() + 1, area_.bottom() + 1, QImage::Format_RGB32);
  scratch.fill(Qt::white);
  CopyRect(scratch, area_, shownPicture, shown.from);
  return known_[key] = CopyRect(scratch, area_, nextPicture, next.from);
}
