// What the window system the game runs on lets a client do.
#include "desktop/windowsystem.h"

#include <QGuiApplication>

#if QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#endif

// Qt names its Wayland plug-ins "wayland", "wayland-egl" and so on.
bool OnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

// sway gives its clients the path of its control socket.
bool TilingCompositor() { return OnWayland() && !qEnvironmentVariableIsEmpty("SWAYSOCK"); }

#if QT_CONFIG(xcb)
bool PointerButtonHeld() {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11) return false;
  xcb_connection_t* connection = x11->connection();
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  if (!screen) return false;
  const std::unique_ptr<xcb_query_pointer_reply_t, decltype(&std::free)> reply(
      xcb_query_pointer_reply(connection, xcb_query_pointer(connection, screen->root), nullptr), &std::free);
  constexpr std::uint16_t kAnyButton =
      XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3 | XCB_BUTTON_MASK_4 | XCB_BUTTON_MASK_5;
  return reply && (reply->mask & kAnyButton) != 0;
}
#else
bool PointerButtonHeld() { return false; }
#endif
