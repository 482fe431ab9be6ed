// A round trip to the X server: its reply comes after every request sent before it has been done.
#include "displaysync.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstdlib>

void SyncWithDisplay() {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11) return;
  xcb_connection_t* connection = x11->connection();
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}
