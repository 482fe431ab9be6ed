#!/usr/bin/env bash
# Under a window manager the main window appears centred on the screen, frame included,
# although the frame's size is only known once the window is shown.
source "$(dirname "$0")/lib.sh"
GAME="$1"

require_tools xwininfo
start_display
start_window_manager

# Fails unless the frame of window $1, named $2, is centred on the 1024 x 768 screen (to a pixel).
expect_centred() {
  local extents left right top bottom x y width height
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
  [[ -n "$extents" ]] || fail "$2 has no frame"
  IFS=, read -r left right top bottom <<<"$extents"
  x=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left X: *//p')
  y=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left Y: *//p')
  width=$(xwininfo -id "$1" | sed -n 's/.*Width: *//p')
  height=$(xwininfo -id "$1" | sed -n 's/.*Height: *//p')
  local dx=$((2 * (x - left) + width + left + right - 1024))
  local dy=$((2 * (y - top) + height + top + bottom - 768))
  ((dx >= -2 && dx <= 2 && dy >= -2 && dy <= 2)) ||
    fail "$2 is off centre: frame at $((x - left)),$((y - top)), $((width + left + right)) x $((height + top + bottom))"
}

start_game "$GAME"
expect_centred "$WIN" "the main window"
close_game

echo "PASS"
