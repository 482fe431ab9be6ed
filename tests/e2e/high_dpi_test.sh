#!/usr/bin/env bash
# At a device pixel ratio of 2 the window is twice its size and every picture pixel is a sharp
# 2 x 2 block of screen pixels: the start pictures equal their bitmaps scaled by repetition.
source "$(dirname "$0")/lib.sh"
GAME="$1"
SCALE=2

SCREEN_SIZE=1600x1200  # room for the doubled window
start_display
QT_SCALE_FACTOR=$SCALE start_game "$GAME"
[[ "${WIDTH}x${HEIGHT}" == "1182x954" ]] || fail "the window is ${WIDTH}x${HEIGHT}, not 1182x954"

# A picture scaled by pixel repetition, as the screen should show it.
sharp() { convert "$ASSETS/$1" -sample "$((100 * SCALE))%" "$WORK/$1.png"; }
sharp again.bmp
sharp over.bmp
sharp banner.bmp

# Client coordinates of a frame area at scale 1 (playfield at 15, 82), times the scale.
expect_sharp() {
  expect_region "$1" screen $((SCALE * $2)) $((SCALE * $3)) $((SCALE * 111)) $((SCALE * 107)) "$WORK/$4.png" 0 0
}
shot screen
expect_sharp "start picture on hole 7" $((15 + 224)) $((82 + 132)) again.bmp
expect_sharp "game-over picture on hole 1" $((15 + 56)) $((82 + 2)) over.bmp
# The banner, 594 wide and centred: the client's 591 columns show its columns 2 to 592.
expect_region "the banner" screen 0 0 $((SCALE * 591)) $((SCALE * 31)) "$WORK/banner.bmp.png" $((SCALE * 2)) 0
close_game
echo "PASS"
