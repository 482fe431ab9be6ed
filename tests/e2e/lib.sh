# Helpers for the end-to-end tests: a private X display or Wayland compositor, the game's window,
# screenshots and pixel checks.
set -euo pipefail

# Under the sanitizers the game's leak check at exit unwinds every allocation fully, so that a
# leak inside a system library that was unloaded before exit is still traced to that library.
if [[ -n "${LSAN_OPTIONS:-}" ]]; then export LSAN_OPTIONS="$LSAN_OPTIONS:fast_unwind_on_malloc=0"; fi

ASSETS="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../src/assets/pictures" && pwd)"
WORK="$(mktemp -d)"
trap 'kill "${GAME_PID:-}" "${WM_PID:-}" "${XVFB_PID:-}" "${WESTON_PID:-}" 2>/dev/null || true; rm -rf "$WORK"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
skip() { echo "SKIP: $*"; exit 77; }

# Skips the test (exit 77) when one of the named programs is missing.
require_tools() {
  for tool in "$@"; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/bootstrap installs it)"
  done
}

# Runs a command every 0.1 s until it succeeds; fails after five seconds.
wait_for() {
  for _ in $(seq 50); do "$@" && return 0; sleep 0.1; done
  return 1
}

# Starts Xvfb on a free display number, its screen $SCREEN_SIZE (1024x768 unless set).
start_display() {
  require_tools Xvfb xdpyinfo xdotool import convert compare
  # Xvfb picks a free display itself and writes its number to the pipe: no race with other
  # tests that start an X server at the same time.
  local number="$WORK/display"
  mkfifo "$number"
  Xvfb -displayfd 3 -screen 0 "${SCREEN_SIZE:-1024x768}x24" -nolisten tcp 3>"$number" >/dev/null 2>&1 &
  XVFB_PID=$!
  local n
  read -r -t 10 n <"$number" || fail "Xvfb did not start"
  export DISPLAY=":$n"
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
  fail "Xvfb did not answer on $DISPLAY"
}

# Starts the game with the given arguments and waits for its window; sets WIN, WIN_X, WIN_Y.
start_game() {
  "$@" >"$WORK/game.log" 2>&1 &
  GAME_PID=$!
  for _ in $(seq 100); do
    WIN=$(xdotool search --onlyvisible --name 'Splatto' 2>/dev/null | head -n 1 || true)
    [[ -n "$WIN" ]] && break
    sleep 0.1
  done
  [[ -n "${WIN:-}" ]] || fail "the game window did not appear: $(cat "$WORK/game.log")"
  eval "$(xdotool getwindowgeometry --shell "$WIN")"
  WIN_X=$X
  WIN_Y=$Y
  sleep 0.5
}

# Clicks at a point of the window's client area.
click_at() {
  xdotool mousemove $((WIN_X + $1)) $((WIN_Y + $2)) click "${3:-1}"
}

# Takes a screenshot of the whole screen into $WORK/$1.png.
shot() { import -window root "$WORK/$1.png"; }

# Number of pixels that differ between a region of a screenshot and a region of a reference picture.
# region_diff SHOT X Y W H PICTURE PX PY
region_diff() {
  convert "$WORK/$1.png" -crop "$4x$5+$((WIN_X + $2))+$((WIN_Y + $3))" +repage "$WORK/a.png"
  convert "$6" -crop "$4x$5+$7+$8" +repage "$WORK/b.png"
  compare -metric AE "$WORK/a.png" "$WORK/b.png" null: 2>&1 || true
}

expect_region() {
  local diff
  diff=$(region_diff "${@:2}")
  [[ "$diff" == "0" ]] || fail "$1: $diff pixels differ"
}

# The window manager must be running before a game starts, or it never maps the window.
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# Starts openbox on the display, or adopts the running one; openbox also takes over windows
# that are already mapped.
start_window_manager() {
  require_tools openbox xprop wmctrl
  wm_running && return 0
  openbox >/dev/null 2>&1 &
  WM_PID=$!
  wait_for wm_running || fail "openbox did not start"
}

# Ends the game as a player does, through the window manager's close of the main window, and
# fails unless it exits with status 0 within ten seconds. Under the sanitizers, their checks at
# exit (leaks included) decide that status.
close_game() {
  start_window_manager
  wmctrl -i -c "$WIN" || fail "the window manager did not take the close request"
  local status=0
  for _ in $(seq 100); do kill -0 "$GAME_PID" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$GAME_PID" 2>/dev/null && fail "the game did not end when its window was closed"
  wait "$GAME_PID" || status=$?
  GAME_PID=
  [[ $status -eq 0 ]] || fail "the game ended with status $status: $(tail -n 20 "$WORK/game.log")"
}

# Starts headless Weston on a socket of its own, with a private runtime folder; sets
# WAYLAND_DISPLAY. Skips without Weston or Qt's Wayland plug-in. --debug lets
# weston-screenshooter take screenshots.
start_weston() {
  require_tools weston weston-screenshooter qtpaths6 python3 convert compare
  compgen -G "$(qtpaths6 --query QT_INSTALL_PLUGINS)/platforms/libqwayland-*.so" >/dev/null ||
    skip "Qt's Wayland plug-in is not installed (qt6-wayland; scripts/bootstrap installs it)"
  export XDG_RUNTIME_DIR="$WORK/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  export WAYLAND_DISPLAY=splatto-test
  weston --backend=headless-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" --width=1024 --height=768 \
    --idle-time=0 --debug >"$WORK/weston.log" 2>&1 &
  WESTON_PID=$!
  wait_for test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || fail "weston did not start: $(cat "$WORK/weston.log")"
}

# Takes a screenshot of Weston's screen into $WORK/$1.png (and into $E2E_SHOTS, when set, to look at).
wayland_shot() {
  rm -f "$WORK"/wayland-screenshot-*.png
  (cd "$WORK" && env -u WAYLAND_DEBUG weston-screenshooter) || fail "weston-screenshooter failed"
  mv "$WORK"/wayland-screenshot-*.png "$WORK/$1.png"
  if [[ -n "${E2E_SHOTS:-}" ]]; then cp "$WORK/$1.png" "$E2E_SHOTS/$1.png"; fi
}

# Positions "X Y" where the W x H patch at X, Y of picture $2 appears in screenshot $1.
# find_patch SHOT PICTURE X Y W H
find_patch() { "$(dirname "${BASH_SOURCE[0]}")/find_patch.py" "$WORK/$1.png" "$2" "$3" "$4" "$5" "$6"; }

# The main window's client area in screenshot $1, found by the banner, which it shows from its
# column 2; sets WIN_X and WIN_Y.
locate_main_window() {
  local at
  at=$(find_patch "$1" "$ASSETS/banner.bmp" 2 0 591 31 | head -n 1)
  [[ -n "$at" ]] || return 1
  read -r WIN_X WIN_Y <<<"$at"
}

# Starts the game as a native Wayland client with the driver plugin, which reads commands from
# $WORK/driver (see tests/e2e/driver/driver.cpp), and waits for its window; sets WIN_X and
# WIN_Y. Qt's Wayland input method needs a seat, which headless Weston has not: with none, Qt
# crashes as soon as a line edit draws its cursor, so the test does without input methods.
# QT_QPA_PLATFORM is wayland unless the caller sets it (empty: the game chooses).
# start_game_on_wayland GAME BUILD_FOLDER [ARGUMENTS...]
start_game_on_wayland() {
  rm -f "$WORK/driver"
  mkfifo "$WORK/driver"
  exec 4<>"$WORK/driver"  # held open, so that a command never waits for the game
  QT_QPA_PLATFORM="${QT_QPA_PLATFORM-wayland}" QT_IM_MODULE=none QT_PLUGIN_PATH="$2/tests/plugins" QT_QPA_GENERIC_PLUGINS=e2edriver \
    E2E_DRIVER_PIPE="$WORK/driver" "$1" "${@:3}" >"$WORK/game.log" 2>&1 &
  GAME_PID=$!
  for _ in $(seq 50); do
    wayland_shot window
    locate_main_window window && return 0
    kill -0 "$GAME_PID" 2>/dev/null || break
    sleep 0.2
  done
  fail "the game window did not appear: $(cat "$WORK/game.log")"
}

# Sends one command to the driver plugin.
drive() { echo "$*" >&4; }

# Ends the game through the driver's close of its windows, and fails unless it exits with
# status 0 within ten seconds.
close_game_on_wayland() {
  drive close
  for _ in $(seq 100); do kill -0 "$GAME_PID" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$GAME_PID" 2>/dev/null && fail "the game did not end when its windows were closed"
  local status=0
  wait "$GAME_PID" || status=$?
  GAME_PID=
  [[ $status -eq 0 ]] || fail "the game ended with status $status: $(tail -n 20 "$WORK/game.log")"
}
