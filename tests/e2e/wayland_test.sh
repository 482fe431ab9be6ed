#!/usr/bin/env bash
# As a native Wayland client (under headless Weston) the game starts without a word on its
# output, draws its playfield, and shows the wizard and the game-over dialog inside the main
# window with a close box and no minimise or maximise box, while the main window keeps them.
#
# Weston's headless back end has no input devices and no tool sends it input, so the game is
# driven through the e2edriver plugin (keys and clicks as Qt events); and since Wayland tells no
# client where its windows are, the windows are found in Weston's screenshots by their pixels.
source "$(dirname "$0")/lib.sh"
GAME="$1"
BUILD="$2"

# Hole 7's and hole 1's frame areas in client coordinates (playfield at 15, 82).
HOLE7_X=$((15 + 224)); HOLE7_Y=$((82 + 132))
HOLE1_X=$((15 + 56));  HOLE1_Y=$((82 + 2))

start_weston
start_game_on_wayland "$GAME" "$BUILD"
sleep 1  # the rest of start-up, after the first paint
wayland_shot rest
locate_main_window rest || fail "the main window is not on the screen"
[[ ! -s "$WORK/game.log" ]] || fail "the game printed at start-up: $(head -n 5 "$WORK/game.log")"

expect_region "start picture on hole 7" rest $HOLE7_X $HOLE7_Y 111 107 "$ASSETS/again.bmp" 0 0
expect_region "game-over picture on hole 1" rest $HOLE1_X $HOLE1_Y 111 107 "$ASSETS/over.bmp" 0 0
expect_region "the banner" rest 0 0 591 31 "$ASSETS/banner.bmp" 2 0

# Qt draws the frames here: the close box lies in the 20 x 20 square 26 pixels left of the
# frame's right edge and 4 below its top, the maximise and minimise boxes in the 42 columns to
# its left. The frame reaches 3 pixels right of the client area and 30 above it.
MAIN_CLOSE="$((WIN_X + 591 + 3 - 26)) $((WIN_Y - 26))"
read -r close_x close_y <<<"$MAIN_CLOSE"

# Number of colours in the 42 x 20 strip left of the close box at $2, $3 of screenshot $1: one
# where no other box is drawn.
colours_left_of_close() { convert "$WORK/$1.png" -crop "42x20+$(($2 - 44))+$3" +repage -format %k info:; }

# The close boxes in screenshot $1 other than the main window's, one "X Y" a line.
dialog_close_boxes() { find_patch "$1" "$WORK/rest.png" $close_x $close_y 20 20 | grep -vx "$MAIN_CLOSE" || true; }

# Waits up to $2 seconds for a dialog's frame in a screenshot named $1.
wait_for_dialog() {
  for _ in $(seq $((5 * $2))); do
    wayland_shot "$1"
    [[ -n "$(dialog_close_boxes "$1")" ]] && return 0
    sleep 0.2
  done
  fail "$1: no dialog appeared"
}

# Fails unless each dialog in screenshot $1 shows its close box alone.
expect_close_box_alone() {
  local x y
  while read -r x y; do
    [[ "$(colours_left_of_close "$1" "$x" "$y")" == 1 ]] || fail "$1: the dialog at $x,$y has more boxes than close"
  done < <(dialog_close_boxes "$1")
}

((  $(colours_left_of_close rest $close_x $close_y) > 1 )) || fail "the main window lost its maximise and minimise boxes"

# The wizard, from the game menu: the Menu key, then the Compiler entry's letter. (Opened without
# an input event of the compositor's, the menu becomes a window of its own, which Weston places
# where it likes; its place is not checked.)
drive key Menu
sleep 0.5
drive key O
wait_for_dialog wizard 10
expect_close_box_alone wizard
drive click cancelButton
sleep 0.5

# A round without a hit, started by a click on hole 7: countdown and 30 seconds of play.
drive click hole7
wait_for_dialog gameover 45
expect_close_box_alone gameover
drive click okButton

close_game_on_wayland
[[ ! -s "$WORK/game.log" ]] || fail "the game printed: $(head -n 5 "$WORK/game.log")"

# The wizard is part of the main window's surface, so that no compositor can minimise it on its
# own: no window of its own is asked for, and its close box lies inside the main window's client area.
WAYLAND_DEBUG=client start_game_on_wayland "$GAME" "$BUILD"
drive key Menu
sleep 0.5
drive key O
MAIN_CLOSE="$((WIN_X + 591 + 3 - 26)) $((WIN_Y - 26))"  # this run's main window
wait_for_dialog wizard-again 10
grep -q 'xdg_toplevel@[0-9]*\.set_title("Splatto")' "$WORK/game.log" || fail "the main window's title is not in the requests"
! grep -q 'set_title("Splatto - Create New Image Set Wizard")' "$WORK/game.log" || fail "the wizard is a window of its own"
read -r x y <<<"$(dialog_close_boxes wizard-again | head -n 1)"
((x > WIN_X && x + 20 < WIN_X + 591 && y > WIN_Y && y + 20 < WIN_Y + 477)) ||
  fail "the wizard's close box at $x,$y is outside the main window at $WIN_X,$WIN_Y"
drive click cancelButton
close_game_on_wayland
echo "PASS"
