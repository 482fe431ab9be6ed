#!/usr/bin/env bash
# Under KDE's KWin as a Wayland compositor (nested in Xvfb), a round ends in the game-over dialog
# inside the main window; KWin's minimise shortcut (Meta+PgDown) and its window switcher take
# the game away and bring it back whole, and the dialog keeps the keyboard after a click on the
# main window: the game is never locked.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/nested.sh"
GAME="$1"

require_tools kwin_wayland
# A copy without the file capability the installed binary carries, which an unprivileged
# namespace refuses to run; KWin's own platform plug-in insists on the file name.
mkdir "$WORK/kwin"
cp /usr/bin/kwin_wayland "$WORK/kwin/kwin_wayland"
start_display
start_nested "$WORK/kwin/kwin_wayland" --x11-display "$DISPLAY" --socket splatto-nested --width 1024 --height 768
start_nested_game "$GAME"
play_round_to_gameover
keep_shot gameover kwin-wayland-gameover
expect_never_locked super+Next kwin-wayland
echo "PASS"
