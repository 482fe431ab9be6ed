// The frame of the game's modal windows, and keeping them where the player can reach them.
#pragma once

class QDialog;

// From now on `dialog` asks the window manager for a title, a border and the close box only (no
// system menu, minimise or maximise box) each time it is shown, and comes back at once when a
// window manager minimises it anyway: a modal window out of sight would leave the game locked.
// On Wayland, where a compositor may minimise any window, it is drawn inside its owner instead,
// with a title bar of its own.
void KeepInReach(QDialog& dialog);
