#!/usr/bin/env bash
# Under a window manager the wizard and the game-over dialog are framed with a title, a border
# and a close box only, stay transient for the main window, go out of sight and come back with
# the main window when minimised, stay in front when the player clicks the main window behind
# them, and close by their close box.
source "$(dirname "$0")/lib.sh"
GAME="$1"

HOLE7_CENTRE_X=$((15 + 224 + 55)); HOLE7_CENTRE_Y=$((82 + 132 + 60))
ROUND_SECONDS=45  # countdown and round take 34 s; room for a slow machine

# The visible window of the game named $1, or nothing.
window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true; }

# Fails unless window $1, named $2, asks for a title and a border only, with moving and closing
# as its functions: no system menu, minimise or maximise box, and no minimise or maximise.
expect_title_and_border_only() {
  local hints flags functions decorations
  hints=$(xprop -id "$1" _MOTIF_WM_HINTS | sed -n 's/.*= //p' | tr -d ' ')
  IFS=, read -r flags functions decorations _ <<<"$hints"
  [[ -n "$decorations" ]] || fail "$2 has no frame hints"
  local title_and_border=$((0x2 | 0x8)) move_and_close=$((0x4 | 0x20))
  ((flags == 3 && functions == move_and_close && decorations == title_and_border)) ||
    fail "$2 asks for more than a title and a border: _MOTIF_WM_HINTS = $hints"
  ! xprop -id "$1" _NET_WM_ALLOWED_ACTIONS | grep -q MAXIMIZE || fail "$2 can be maximised"
}

expect_transient_for_main() {
  local owner
  owner=$(xprop -id "$1" WM_TRANSIENT_FOR | grep -o '0x[0-9a-f]*' || true)
  [[ -n "$owner" && $((owner)) -eq $((WIN)) ]] || fail "$2 is transient for \"$owner\", not the main window $WIN"
}

viewable() { xwininfo -id "$1" | grep -q 'Map State: IsViewable'; }

# A window manager's minimise of window $1, named $2, takes the main window with it, and the
# main window's return brings it back in front and active: neither is ever alone on screen.
expect_minimised_together() {
  xdotool windowminimize "$1"
  sleep 1
  ! viewable "$WIN" || fail "the main window stayed on screen without $2"
  xdotool windowactivate "$WIN"
  sleep 1
  viewable "$1" || fail "$2 stayed minimised when the main window came back"
  viewable "$WIN" || fail "the main window stayed minimised"
  ! xprop -id "$1" _NET_WM_STATE | grep -q HIDDEN || fail "$2 is still hidden"
  [[ $(($(active_window))) -eq $(($1)) ]] || fail "$2 is not the active window after coming back"
}

top_window() { xprop -root _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*' | tail -n 1; }
active_window() { xprop -root _NET_ACTIVE_WINDOW | grep -o '0x[0-9a-f]*' | head -n 1; }

require_tools xwininfo
start_display
start_window_manager
start_game "$GAME"

# The wizard, from the menu's "Use Image Set C&ompiler...".
xdotool key shift+F10
sleep 0.3
xdotool key o
wizard_shown() { [[ -n "$(window_named 'Create New Image Set Wizard')" ]]; }
wait_for wizard_shown || fail "the wizard did not open"
WIZARD=$(window_named 'Create New Image Set Wizard')
sleep 0.3
expect_title_and_border_only "$WIZARD" "the wizard"
expect_transient_for_main "$WIZARD" "the wizard"
expect_minimised_together "$WIZARD" "the wizard"
shot wizard
# Its Cancel button; xwininfo tells where the window is, frame or not.
X=$(xwininfo -id "$WIZARD" | sed -n 's/.*Absolute upper-left X: *//p')
Y=$(xwininfo -id "$WIZARD" | sed -n 's/.*Absolute upper-left Y: *//p')
xdotool mousemove $((X + 408)) $((Y + 268)) click 1
wizard_gone() { ! wizard_shown; }
wait_for wizard_gone || fail "Cancel left the wizard open"

# Opened again, the window manager's close, as its close box sends it, closes it as Cancel does.
xdotool key shift+F10
sleep 0.3
xdotool key o
wait_for wizard_shown || fail "the wizard did not open again"
wmctrl -i -c "$(window_named 'Create New Image Set Wizard')"
wait_for wizard_gone || fail "the close box left the wizard open"

# A whole round, then the game-over dialog.
click_at $HOLE7_CENTRE_X $HOLE7_CENTRE_Y
for _ in $(seq $((ROUND_SECONDS * 10))); do
  DIALOG=$(window_named 'Splatto - Game Over')
  [[ -n "$DIALOG" ]] && break
  sleep 0.1
done
[[ -n "$DIALOG" ]] || fail "no game-over dialog after $ROUND_SECONDS s"
sleep 0.5
expect_title_and_border_only "$DIALOG" "the game-over dialog"
expect_transient_for_main "$DIALOG" "the game-over dialog"
expect_minimised_together "$DIALOG" "the game-over dialog"

# A click on the blocked main window, on the banner beside the dialog, leaves the dialog in front
# and active.
click_at 20 15
sleep 0.5
[[ $(($(top_window))) -eq $((DIALOG)) ]] || fail "the main window came in front of the game-over dialog"
[[ $(($(active_window))) -eq $((DIALOG)) ]] || fail "the game-over dialog is not the active window after the click"
shot dialog

# Its OK button, the default, closes it; then the game ends as usual.
xdotool key Return
dialog_gone() { [[ -z "$(window_named 'Splatto - Game Over')" ]]; }
wait_for dialog_gone || fail "Return left the game-over dialog open"
close_game
echo "PASS"
