// The frame of the game's modal windows, and keeping them where the player can reach them.
#pragma once

class QDialog;

// From now on `dialog` asks the window manager for a title and a border only (no system menu,
// minimise, maximise or close box) each time it is shown, and comes back at once when a window
// manager minimises it anyway: a modal window out of sight would leave the game locked. On
// Wayland, where no window manager draws the frame, the window draws its own title bar.
void KeepInReach(QDialog& dialog);
