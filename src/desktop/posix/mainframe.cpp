// On X11 and Wayland the window manager frames the main window from its minimum size, which the
// window keeps; there is no style to set.
#include "desktop/mainframe.h"

void GiveFixedFrame(QWidget&) {}
