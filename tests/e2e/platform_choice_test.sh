#!/usr/bin/env bash
# In a Wayland session with XWayland, where Qt by itself would choose Wayland, the game runs on
# X11; QT_QPA_PLATFORM=wayland makes it a Wayland client instead. Without an X display it is a
# Wayland client by itself, and says nothing about the X11 it did not find.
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

QT_QPA_PLATFORM= DISPLAY= start_game_on_wayland "$GAME" "$BUILD"
sleep 0.5
[[ ! -s "$WORK/game.log" ]] || fail "without an X display the game printed: $(head -n 3 "$WORK/game.log")"
close_game_on_wayland
echo "PASS"
