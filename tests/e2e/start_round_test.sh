#!/usr/bin/env bash
# The real game's window gets its icon; a click on hole 7 shows the 3 at once, then the round
# runs and the clock counts.
source "$(dirname "$0")/lib.sh"
GAME="$1"

# Hole 7's frame area and the counters' cells in client coordinates (playfield at 15, 82).
HOLE7_X=$((15 + 224)); HOLE7_Y=$((82 + 132))
HOLE1_X=$((15 + 56));  HOLE1_Y=$((82 + 2))
SCORE_X=$((75 + 119)); TIME_X=$((75 + 381)); COUNTER_Y=32

start_display
start_game "$GAME"

# The icon is given just after the first paint, in every size from 16 to 128.
icon_sizes() { xprop -id "$WIN" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' '; }
has_icon() { [[ -n "$(icon_sizes)" ]]; }
wait_for has_icon || fail "the window has no icon"
for size in 16 22 24 32 48 64 128; do
  [[ " $(icon_sizes)" == *"Icon ($size x $size)"* ]] || fail "the icon lacks the size $size: $(icon_sizes)"
done

shot rest
expect_region "start picture on hole 7 at rest" rest $HOLE7_X $HOLE7_Y 111 107 "$ASSETS/again.bmp" 0 0
expect_region "game-over picture on hole 1 at rest" rest $HOLE1_X $HOLE1_Y 111 107 "$ASSETS/over.bmp" 0 0

click_at $((HOLE7_X + 55)) $((HOLE7_Y + 60))
sleep 0.2
shot three
expect_region "the 3 on hole 7 right after the click" three $HOLE7_X $HOLE7_Y 111 107 "$ASSETS/count.bmp" 0 0
expect_region "empty hole 1 after the click" three $HOLE1_X $HOLE1_Y 111 107 "$ASSETS/popup.bmp" 0 0
for cell in 0 1 2 3; do
  expect_region "score digit $cell shows 0" three $((SCORE_X + 30 * cell)) $COUNTER_Y 30 49 "$ASSETS/numbers.bmp" 0 2
done
expect_region "time shows 3" three $TIME_X $COUNTER_Y 30 49 "$ASSETS/numbers.bmp" 90 2
expect_region "time shows 30" three $((TIME_X + 30)) $COUNTER_Y 30 49 "$ASSETS/numbers.bmp" 0 2

# After the countdown (4 s) and about a second of play the clock shows 29 (28 on a slow machine).
sleep 4.9
shot playing
expect_region "time shows 2" playing $TIME_X $COUNTER_Y 30 49 "$ASSETS/numbers.bmp" 60 2
nine=$(region_diff playing $((TIME_X + 30)) $COUNTER_Y 30 49 "$ASSETS/numbers.bmp" 270 2)
eight=$(region_diff playing $((TIME_X + 30)) $COUNTER_Y 30 49 "$ASSETS/numbers.bmp" 240 2)
[[ "$nine" == "0" || "$eight" == "0" ]] || fail "time does not show 29 or 28"
diff=$(region_diff playing $HOLE7_X $HOLE7_Y 111 107 "$ASSETS/count.bmp" 0 0)
[[ "$diff" != "0" ]] || fail "hole 7 still shows the 3 during play"
close_game
echo "PASS"
