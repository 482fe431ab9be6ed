// Places a window in the middle of the screen it is on. On Wayland the compositor places every
// window and a client cannot, so there these do nothing.
#pragma once

class QWidget;

// One larger than the screen starts at its top left corner instead.
void CentreOnScreen(QWidget& window);

// The same for a window about to be shown for the first time, whose frame the window manager
// has not drawn yet: it is centred by its inner size now and, frame included, again as soon as
// the frame is there.
void CentreOnScreenOnceFramed(QWidget& window);
