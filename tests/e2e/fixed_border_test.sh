#!/usr/bin/env bash
# The main window's border is fixed: a drag on its edge or a resize request returns it to
# 591 x 477, while maximising still fills the screen and restoring brings the size back.
source "$(dirname "$0")/lib.sh"
GAME="$1"

require_tools xwininfo
start_display
start_window_manager
start_game "$GAME"

client_size() { xwininfo -id "$WIN" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'; }
size_is() { [[ "$(client_size)" == "$1" ]]; }
client_corner() {
  local x y
  x=$(xwininfo -id "$WIN" | sed -n 's/.*Absolute upper-left X: *//p')
  y=$(xwininfo -id "$WIN" | sed -n 's/.*Absolute upper-left Y: *//p')
  echo "$((x + 591)) $((y + 477))"
}

# The grip at the frame's bottom right corner, just below the client area, dragged by 120 x 90.
read -r right bottom <<<"$(client_corner)"
xdotool mousemove $((right - 5)) $((bottom + 2)) sleep 0.2 mousedown 1 sleep 0.2 \
  mousemove $((right + 60)) $((bottom + 45)) sleep 0.2 mousemove $((right + 120)) $((bottom + 90)) sleep 0.2 mouseup 1
sleep 0.3
shot dragged
wait_for size_is 591x477 || fail "a drag on the edge left the window at $(client_size)"

# A program's resize request.
xdotool windowsize "$WIN" 800 600
sleep 0.3
wait_for size_is 591x477 || fail "a resize request left the window at $(client_size)"

# Maximised, it fills the screen and stays so.
wmctrl -i -r "$WIN" -b add,maximized_vert,maximized_horz
maximised() { [[ "$(client_size)" == 1024x* ]]; }
wait_for maximised || fail "maximising left the window at $(client_size)"
sleep 0.5
maximised || fail "the maximised window shrank to $(client_size)"
shot maximised

wmctrl -i -r "$WIN" -b remove,maximized_vert,maximized_horz
wait_for size_is 591x477 || fail "restoring left the window at $(client_size)"
close_game
echo "PASS"
