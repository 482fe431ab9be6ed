// The main window's frame: a fixed border, with the boxes to minimise and maximise it.
#pragma once

class QWidget;

// Asks the window system for that frame for `window`, which is on screen. Where the window
// manager draws it from the window's size hints, nothing more is needed.
void GiveFixedFrame(QWidget& window);
