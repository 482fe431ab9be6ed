// What the window system the game runs on lets a client do.
#include "desktop/windowsystem.h"

#include <QGuiApplication>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

// Qt names its Wayland plug-ins "wayland", "wayland-egl" and so on.
bool OnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

#if QT_CONFIG(xcb)
bool XDisplayAnswers() {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const bool answers = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return answers;
}
#else
bool XDisplayAnswers() { return true; }
#endif
