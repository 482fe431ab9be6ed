// What the window system the game runs on lets a client do.
#pragma once

// True when the game is a native Wayland client. There the compositor alone places windows,
// and Qt's Wayland plug-in shows only cursors that are pictures, not a pair of one-bit planes.
bool OnWayland();

// True when the game is a client of sway, which tiles its windows and gives each the size of its
// tile. A window smaller than its tile breaks sway's popups there (the game menu shows as an empty
// square), so the game fills its tile as it fills the screen when maximised.
bool TilingCompositor();

// True while a mouse button is held down anywhere on the X display, also in a window manager's
// drag of a frame, which the game's own windows never see. False on other platforms.
bool PointerButtonHeld();
