// What the window system the game runs on lets a client do.
#include "desktop/windowsystem.h"

#include <QGuiApplication>

// Qt names its Wayland plug-ins "wayland", "wayland-egl" and so on.
bool OnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }
