// The frame of the game's modal windows, and keeping them where the player can reach them.
#pragma once

class QDialog;

// From now on `dialog` asks the window manager for a title, a border and the close box only (no
// system menu, minimise or maximise box) each time it is shown. A window manager that minimises
// it anyway minimises its owner with it, and brings it back with its owner: a modal window out of
// sight would leave the game locked.
// On Wayland, where a compositor may minimise any window, it is drawn inside its owner instead,
// with a title bar of its own.
void KeepInReach(QDialog& dialog);
