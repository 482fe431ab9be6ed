#!/usr/bin/env bash
# Under KDE's KWin on X11 the main window's frame is centred on the screen, a drag of its size
# (Meta and the right button, KWin's own resize) springs back to 591 x 477, and the modal windows'
# close box closes them: the wizard's as its Cancel does. The minimise box KWin adds takes the
# whole game out of sight and back.
source "$(dirname "$0")/lib.sh"
GAME="$1"

require_tools kwin_x11 dbus-run-session setsid xwininfo xprop wmctrl
start_display
setsid dbus-run-session -- kwin_x11 >"$WORK/kwin.log" 2>&1 &
KWIN_PID=$!
trap 'kill "${GAME_PID:-}" "${XVFB_PID:-}" 2>/dev/null || true; kill -- "-$KWIN_PID" 2>/dev/null || true; rm -rf "$WORK"' EXIT
for _ in $(seq 100); do wm_running && break; sleep 0.1; done
wm_running || skip "kwin_x11 cannot start here: $(tail -n 3 "$WORK/kwin.log" | tr '\n' ' ')"
sleep 1

start_game "$GAME"
sleep 1
read -r left right top bottom <<<"$(xprop -id "$WIN" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ' | tr , ' ')"
[[ -n "${bottom:-}" ]] || fail "KWin drew no frame"
y=$(xwininfo -id "$WIN" | sed -n 's/.*Absolute upper-left Y: *//p')
x=$(xwininfo -id "$WIN" | sed -n 's/.*Absolute upper-left X: *//p')
# The window's place once the game has centred it in KWin's frame, for the pixel checks.
WIN_X=$x
WIN_Y=$y
dx=$((2 * (x - left) + 591 + left + right - 1024)); dy=$((2 * (y - top) + 477 + top + bottom - 768))
((dx >= -2 && dx <= 2 && dy >= -2 && dy <= 2)) || fail "the frame is off centre by $((dx / 2)), $((dy / 2))"
shot kwin-x11-start

client_size() { xwininfo -id "$WIN" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'; }
size_is() { [[ "$(client_size)" == "$1" ]]; }
xdotool mousemove $((x + 500)) $((y + 400)) keydown super sleep 0.2 mousedown 3 sleep 0.2 \
  mousemove $((x + 540)) $((y + 430)) sleep 0.2 mousemove $((x + 580)) $((y + 460)) sleep 0.3 mouseup 3 sleep 0.1 keyup super
sleep 0.5
wait_for size_is 591x477 || fail "a drag left the window at $(client_size)"
# The content fills the window again: the banner where it belongs.
shot dragged
expect_region "the banner after the drag" dragged 0 0 591 31 "$ASSETS/banner.bmp" 2 0

# The wizard: a close box that closes it.
xdotool mousemove $((x + 20)) $((y + 15)) click 1
xdotool key shift+F10
sleep 0.3
xdotool key o
wizard() { xdotool search --onlyvisible --name 'Create New Image Set Wizard' 2>/dev/null | head -n 1; }
wizard_shown() { [[ -n "$(wizard)" ]]; }
wait_for wizard_shown || fail "the wizard did not open"
sleep 0.5
shot wizard
[[ -n "${E2E_SHOTS:-}" ]] && cp "$WORK/wizard.png" "$E2E_SHOTS/kwin-x11-wizard.png"
xprop -id "$(wizard)" _NET_WM_ALLOWED_ACTIONS | grep -q _NET_WM_ACTION_CLOSE || fail "KWin gives the wizard no close"
# KWin draws a minimise box on it whatever the hints say: it takes the main window with it, and
# the main window's return brings the wizard back in front.
WIZARD=$(wizard)
viewable() { xwininfo -id "$1" | grep -q 'Map State: IsViewable'; }
xdotool windowminimize "$WIZARD"
sleep 1
! viewable "$WIN" || fail "the main window stayed on screen without the minimised wizard"
xdotool windowactivate "$WIN"
sleep 1
viewable "$WIZARD" || fail "the wizard stayed minimised when the main window came back"
[[ $(($(xprop -root _NET_ACTIVE_WINDOW | grep -o '0x[0-9a-f]*' | head -n 1))) -eq $((WIZARD)) ]] ||
  fail "the wizard is not the active window after coming back"
wmctrl -i -c "$(wizard)"
wizard_gone() { ! wizard_shown; }
wait_for wizard_gone || fail "the close box left the wizard open"
close_game
echo "PASS"
