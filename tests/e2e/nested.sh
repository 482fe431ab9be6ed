# Helpers for the tests under the desktops' own compositors (mutter, KWin, sway), each run as a
# nested compositor: a window on a private Xvfb display, whose pointer and keyboard xdotool
# drives and whose screen import photographs. Sourced after lib.sh.

# The Xvfb screen and the compositor's output have the same size, so that a point of the screen is
# the same point of the compositor's output.
export SCREEN_SIZE=1024x768

# Starts Xvfb, unless the test has, and on it the compositor given as a command (its output 1024 x 768); waits for its
# Wayland socket $NESTED_SOCKET (splatto-nested unless set) in $XDG_RUNTIME_DIR (that of
# $XDG_RUNTIME_DIR_FOR_TEST, or one in $WORK); sets COMPOSITOR_PID. The compositor runs
# in a D-Bus session of its own, as the desktops' compositors want one.
# start_nested COMPOSITOR ARGUMENTS...
start_nested() {
  require_tools "$1" dbus-run-session setsid qtpaths6 python3
  compgen -G "$(qtpaths6 --query QT_INSTALL_PLUGINS)/platforms/libqwayland-*.so" >/dev/null ||
    skip "Qt's Wayland plug-in is not installed (qt6-wayland; scripts/bootstrap installs it)"
  [[ -n "${XVFB_PID:-}" ]] || start_display
  export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR_FOR_TEST:-$WORK/runtime}"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  NESTED_SOCKET="${NESTED_SOCKET:-splatto-nested}"
  # A session of its own, so that the compositor and all it starts end together.
  setsid dbus-run-session -- "$@" >"$WORK/compositor.log" 2>&1 &
  COMPOSITOR_PID=$!
  trap 'stop_nested; kill "${XVFB_PID:-}" 2>/dev/null || true; rm -rf "$WORK"' EXIT
  for _ in $(seq 100); do
    [[ -S "$XDG_RUNTIME_DIR/$NESTED_SOCKET" ]] && { sleep 1; return 0; }
    kill -0 "$COMPOSITOR_PID" 2>/dev/null || break
    sleep 0.1
  done
  skip "$1 cannot start here: $(tail -n 3 "$WORK/compositor.log" | tr '\n' ' ')"
}

stop_nested() {
  kill "${GAME_PID:-}" 2>/dev/null || true
  # dbus-run-session ends its compositor with it; the group takes what it started.
  kill -- "-$COMPOSITOR_PID" 2>/dev/null || kill "$COMPOSITOR_PID" 2>/dev/null || true
}

# Starts the game as a Wayland client of the nested compositor and waits for its main window in
# a screenshot; sets WIN_X and WIN_Y (the banner's place, which is the client area's corner for a
# window of its fixed size). Arguments after the game are extra environment settings.
# start_nested_game GAME [NAME=VALUE...]
start_nested_game() {
  env DISPLAY= WAYLAND_DISPLAY="$NESTED_SOCKET" QT_QPA_PLATFORM=wayland QT_IM_MODULE=none "${@:2}" "$1" \
    >"$WORK/game.log" 2>&1 &
  GAME_PID=$!
  for _ in $(seq 50); do
    shot window
    locate_main_window window && { sleep 1; return 0; }
    kill -0 "$GAME_PID" 2>/dev/null || break
    sleep 0.2
  done
  fail "the game window did not appear: $(cat "$WORK/game.log")"
}

# The main window in screenshot $1 by the banner's top rows, which the game-over dialog leaves
# uncovered; sets WIN_X and WIN_Y.
locate_main_window_above_dialog() {
  local at
  at=$(find_patch "$1" "$ASSETS/banner.bmp" 2 0 591 25 | head -n 1)
  [[ -n "$at" ]] || return 1
  read -r WIN_X WIN_Y <<<"$at"
}

# Copies screenshot $1 into $E2E_SHOTS, when set, to look at.
keep_shot() { if [[ -n "${E2E_SHOTS:-}" ]]; then cp "$WORK/$1.png" "$E2E_SHOTS/$2.png"; fi; }

# Number of colours in a W x H region of screenshot $1 at X, Y of the main window's client area.
# colours_at SHOT X Y W H
colours_at() { convert "$WORK/$1.png" -crop "$4x$5+$((WIN_X + $2))+$((WIN_Y + $3))" +repage -format %k info:; }

# The game-over dialog, 434 x 423 with its title bar, drawn in the middle of the 591 x 477 main
# window: a strip of its title bar, between the icon and the title, is one colour, where the
# banner behind it has many.
gameover_dialog_inside() { shot "$1" && [[ "$(colours_at "$1" $((78 + 40)) $((27 + 2)) 60 3)" == 1 ]]; }

HOLE7_CENTRE_X=$((15 + 224 + 55)); HOLE7_CENTRE_Y=$((82 + 132 + 60))

# A round without a hit, started by a click on hole 7, until the game-over dialog shows inside
# the main window (countdown and round take 34 s).
play_round_to_gameover() {
  click_at $HOLE7_CENTRE_X $HOLE7_CENTRE_Y
  for _ in $(seq 225); do
    gameover_dialog_inside gameover && return 0
    sleep 0.2
  done
  fail "no game-over dialog inside the main window after 45 s"
}

# The compositor's minimise shortcut ($1, as xdotool names keys) with the game-over dialog
# showing, then its window switcher: the game goes out of sight as a whole and comes back as a
# whole, the dialog in front. A click on the main window beside the dialog leaves the dialog in
# front, and Return, its default button, closes it: the dialog has the keyboard.
expect_never_locked() {
  xdotool key "$1"
  sleep 1
  shot minimised
  keep_shot minimised "$2-minimised"
  ! locate_main_window_above_dialog minimised || gameover_dialog_inside minimised ||
    fail "the minimise shortcut hid the game-over dialog and left the main window"
  xdotool keydown alt sleep 0.3 key Tab sleep 0.3 keyup alt
  back() { shot restored && locate_main_window_above_dialog restored; }
  wait_for back || { keep_shot restored "$2-not-restored"; fail "the window switcher did not bring the game back"; }
  gameover_dialog_inside restored || fail "the game came back without its game-over dialog"
  keep_shot restored "$2-restored"
  click_at 20 300
  sleep 0.5
  gameover_dialog_inside clicked || fail "a click on the main window took the game-over dialog away"
  keep_shot clicked "$2-clicked"
  xdotool key Return
  sleep 1
  ! gameover_dialog_inside closed || fail "Return after a click on the main window left the dialog open"
  keep_shot closed "$2-closed"
  # Closed from the keyboard, the dialog leaves the keyboard's focus mark around the start hole,
  # drawn on its edge; the picture inside it is compared.
  expect_region "start picture on hole 7 after the round" closed $((15 + 224 + 3)) $((82 + 132 + 3)) 105 101 \
    "$ASSETS/again.bmp" 3 3
}
