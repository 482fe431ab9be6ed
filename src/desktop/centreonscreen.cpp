// Places a window in the middle of the screen it is on, frame included.
#include "desktop/centreonscreen.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "desktop/windowsystem.h"

namespace {

bool FrameKnown(const QWidget& window) { return window.frameGeometry().size() != window.size(); }

// Centres the window once more as soon as the window manager's frame is around it: KWin moves
// the window into its frame after the window's first paint, and says how large the frame is later
// still. Without a window manager no frame comes and the watch stays, at no cost: no timer ends
// it, so that a game at rest wakes for nothing.
class CentreWhenFramed final : public QObject {
 public:
  explicit CentreWhenFramed(QWidget& window) : QObject(&window), window_(window) { window.installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &window_ || event->type() != QEvent::Move || !FrameKnown(window_)) return false;
    stop();
    CentreOnScreen(window_);
    return false;
  }

 private:
  void stop() {
    window_.removeEventFilter(this);
    deleteLater();
  }

  QWidget& window_;
};

}  // namespace

void CentreOnScreen(QWidget& window) {
  if (OnWayland()) return;
  const QScreen* where = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (!where) return;
  const QRect screen = where->availableGeometry();
  QRect frame = window.frameGeometry();
  frame.moveCenter(screen.center());
  // A window larger than the screen (at a high scale) keeps its title bar and left edge on the
  // screen, so that it can still be moved and closed.
  window.move(std::max(frame.left(), screen.left()), std::max(frame.top(), screen.top()));
}

void CentreOnScreenOnceFramed(QWidget& window) {
  if (OnWayland()) return;
  CentreOnScreen(window);
  if (!FrameKnown(window)) new CentreWhenFramed(window);
}
