#!/usr/bin/env bash
# A box that the command line opens at start-up (the set dialog of `splatto -s`, the error box of
# a bitmap that cannot be read) comes over the main window once that is on screen, and shows the
# normal arrow instead of the busy cursor while it waits for the player.
source "$(dirname "$0")/lib.sh"
GAME="$1"
CURSOR_IMAGE="$(dirname "$0")/cursor_image.py"

require_tools xwininfo python3
start_display
start_window_manager

# The game's visible windows: the main window has no owner, the box is transient for it.
game_windows() { xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null || true; }
owned() { xprop -id "$1" WM_TRANSIENT_FOR | grep -q 'window id'; }
find_windows() {
  MAIN=; BOX=
  for w in $(game_windows); do
    if owned "$w"; then BOX=$w; else MAIN=$w; fi
  done
  [[ -n "$BOX" ]]
}
corner() { xwininfo -id "$1" | sed -n "s/.*Absolute upper-left $2: *//p"; }
viewable() { xwininfo -id "$1" | grep -q 'Map State: IsViewable'; }

# Starts the game with the arguments after $1 and $2; fails unless a box comes up in front of the
# painted main window with the arrow over it. $1 names the screenshot, $2 the box for messages.
expect_box_over_window() {
  local picture=$1 what=$2; shift 2
  "$GAME" "$@" >"$WORK/game.log" 2>&1 &
  GAME_PID=$!
  wait_for find_windows || fail "$what did not appear: $(cat "$WORK/game.log")"
  [[ -n "$MAIN" ]] && viewable "$MAIN" || fail "$what came before the main window was on screen"
  local box_x box_y main_x main_y
  box_x=$(corner "$BOX" X); box_y=$(corner "$BOX" Y)
  main_x=$(corner "$MAIN" X); main_y=$(corner "$MAIN" Y)
  sleep 0.3
  shot "$picture"
  # The main window's white background below the box is painted.
  local colour
  colour=$(convert "$WORK/$picture.png" -format "%[pixel:p{$((main_x + 5)),$((main_y + 470))}]" info:)
  [[ "$colour" == "white" || "$colour" == "srgb(255,255,255)" ]] ||
    fail "the main window behind $what is not painted: $colour at its bottom left"
  xdotool mousemove $((box_x + 40)) $((box_y + 40))
  sleep 0.3
  read -r _ _ _ _ name <<<"$(python3 "$CURSOR_IMAGE")"
  [[ "$name" == "left_ptr" ]] || fail "the cursor over $what is \"$name\", not the arrow"
}

# Ends the game through the window manager.
end_game() {
  WIN=$MAIN
  close_game
}

expect_box_over_window set_dialog "the set dialog" -s
xdotool key Escape
sleep 0.5
# Start-up is over: the playfield has the pie cursor again.
xdotool mousemove $(($(corner "$MAIN" X) + 5)) $(($(corner "$MAIN" Y) + 300))
sleep 0.3
read -r width height hot_x hot_y _ <<<"$(python3 "$CURSOR_IMAGE")"
[[ "$width $height $hot_x $hot_y" == "32 32 16 16" ]] ||
  fail "after the set dialog the playfield's cursor is $width x $height at $hot_x,$hot_y, not the pie"
end_game

expect_box_over_window error_box "the error box" "$WORK/missing.bmp"
xdotool key Return
end_game
echo "PASS"
