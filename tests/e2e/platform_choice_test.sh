#!/usr/bin/env bash
# In a Wayland session with XWayland, where Qt by itself would choose Wayland, the game runs on
# X11; QT_QPA_PLATFORM=wayland makes it a Wayland client instead.
source "$(dirname "$0")/lib.sh"
GAME="$1"
BUILD="$2"

start_weston
start_display

XDG_SESSION_TYPE=wayland start_game "$GAME"
close_game

x_window() { xdotool search --onlyvisible --name 'Splatto' 2>/dev/null | head -n 1; }
start_game_on_wayland "$GAME" "$BUILD"
[[ -z "$(x_window)" ]] || fail "with QT_QPA_PLATFORM=wayland the window is on the X display"
close_game_on_wayland
echo "PASS"
