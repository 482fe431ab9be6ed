// The frame of the game's modal windows, and keeping them where the player can reach them.
#include "desktop/modalframe.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "desktop/insideowner.h"
#include "desktop/owntitlebar.h"
#include "desktop/windowsystem.h"

#if QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

namespace {

#if QT_CONFIG(xcb)
// The Motif window manager hints, the one X11 property that names the boxes of a frame. Qt
// writes only their functions for a window with a title and no boxes, and a window manager then
// draws every box; this writes the decorations too. The one function besides moving is closing,
// so that every window manager draws the close box alone, and a box that is drawn works.
struct MotifWmHints {
  std::uint32_t flags;
  std::uint32_t functions;
  std::uint32_t decorations;
  std::int32_t inputMode;
  std::uint32_t status;
};
constexpr std::uint32_t kHintsFunctions = 1U << 0;
constexpr std::uint32_t kHintsDecorations = 1U << 1;
constexpr std::uint32_t kFunctionMove = 1U << 2;
constexpr std::uint32_t kFunctionClose = 1U << 5;
constexpr std::uint32_t kDecorationBorder = 1U << 1;
constexpr std::uint32_t kDecorationTitle = 1U << 3;

xcb_atom_t MotifHintsAtom(xcb_connection_t* connection) {
  static constexpr char kName[] = "_MOTIF_WM_HINTS";
  const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, sizeof kName - 1, kName);
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

void AskForTitleAndBorder(const QWindow& window) {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11) return;
  xcb_connection_t* connection = x11->connection();
  const xcb_atom_t atom = MotifHintsAtom(connection);
  if (atom == XCB_ATOM_NONE) return;
  const MotifWmHints hints{kHintsFunctions | kHintsDecorations, kFunctionMove | kFunctionClose,
                           kDecorationBorder | kDecorationTitle, 0, 0};
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()), atom, atom, 32,
                      sizeof hints / sizeof(std::uint32_t), &hints);
  xcb_flush(connection);
}
#else
void AskForTitleAndBorder(const QWindow&) {}
#endif

// A modal window and the window it blocks go out of sight together: a minimise of the modal
// window (the box KWin and openbox draw whatever the hints say, or a shortcut) minimises its
// owner with it, and the owner's return brings the modal window back in front. One alone on
// screen would leave the game locked.
class ModalFrame final : public QObject {
 public:
  explicit ModalFrame(QDialog& dialog) : QObject(&dialog), dialog_(dialog), owner_(dialog.parentWidget()) {
    dialog.installEventFilter(this);
    if (owner_) owner_->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The platform window exists by the show event and is mapped after it, so the window
    // manager reads these hints when it frames the window; Qt rewrites its own whenever the
    // window is made anew, so they are given at every showing.
    if (watched == &dialog_ && event->type() == QEvent::Show && dialog_.windowHandle())
      AskForTitleAndBorder(*dialog_.windowHandle());
    if (event->type() == QEvent::WindowStateChange && dialog_.isVisible())
      QMetaObject::invokeMethod(this, &ModalFrame::keepTogether, Qt::QueuedConnection);
    return false;
  }

 private:
  void keepTogether() {
    if (!dialog_.isVisible()) return;
    if (owner_ && !owner_->isMinimized() && dialog_.isMinimized()) return owner_->showMinimized();
    if (!owner_ || !owner_->isMinimized()) bringBack();
  }

  void bringBack() {
    if (dialog_.isMinimized()) dialog_.setWindowState(dialog_.windowState() & ~Qt::WindowMinimized);
    dialog_.raise();
    dialog_.activateWindow();
  }

  QDialog& dialog_;
  QWidget* owner_;
};

}  // namespace

void KeepInReach(QDialog& dialog) {
  if (OnWayland()) {
    GiveOwnTitleBar(dialog);
    ShowInsideOwner(dialog);
    return;
  }
  new ModalFrame(dialog);
}
