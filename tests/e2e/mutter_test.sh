#!/usr/bin/env bash
# Under GNOME's mutter as a Wayland compositor (nested in Xvfb), a round ends in the game-over
# dialog inside the main window; mutter's minimise shortcut (Super+H) and its window switcher
# take the game away and bring it back whole, and the dialog keeps the keyboard after a click
# on the main window: the game is never locked.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/nested.sh"
GAME="$1"

MUTTER_DEBUG_DUMMY_MODE_SPECS=1024x768 start_nested mutter --nested --wayland --no-x11 --wayland-display=splatto-nested
start_nested_game "$GAME"
play_round_to_gameover
keep_shot gameover mutter-gameover
expect_never_locked super+h mutter
echo "PASS"
