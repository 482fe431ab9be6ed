// A modal window shown inside the window that owns it, for Wayland.
#pragma once

class QDialog;

// A Wayland compositor may minimise any window, and no client can forbid it or take the window
// back; a modal window out of sight would leave the window it blocks locked. So `dialog` becomes
// part of its owner's surface: a child drawn over the owner's centre, above the modal windows
// shown before it, which keeps the keyboard and takes every click and key meant for the rest
// of the owner while it is shown. Both of the game's modal windows fit inside the main window.
void ShowInsideOwner(QDialog& dialog);
