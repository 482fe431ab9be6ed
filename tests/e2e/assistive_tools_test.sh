#!/usr/bin/env bash
# The real game on the desktop's accessibility bus, read and driven by a small AT-SPI client
# (assistive_tools.py, pyatspi) as a screen reader or switch access would: its own session bus,
# the accessibility bus, Xvfb with a window manager, and the game with accessibility always on.
GAME="$1"
LAUNCHER=/usr/libexec/at-spi-bus-launcher
PYTHON=/usr/bin/python3  # Debian's, which python3-pyatspi installs into

missing() { echo "SKIP: $*"; exit 77; }
command -v dbus-run-session >/dev/null || missing "dbus-run-session is not installed (dbus-daemon)"
[[ -x "$LAUNCHER" ]] || missing "$LAUNCHER is not installed (at-spi2-core)"
"$PYTHON" -c 'import pyatspi' 2>/dev/null || missing "pyatspi is not installed for $PYTHON (python3-pyatspi)"

# A session bus of the test's own, which ends with it.
if [[ -z "${SPLATTO_OWN_SESSION_BUS:-}" ]]; then
  SPLATTO_OWN_SESSION_BUS=1 exec dbus-run-session -- "$0" "$@"
fi

source "$(dirname "$0")/lib.sh"
"$LAUNCHER" --launch-immediately >"$WORK/bus.log" 2>&1 &
BUS_PID=$!
trap 'kill "${GAME_PID:-}" "${WM_PID:-}" "${XVFB_PID:-}" "$BUS_PID" 2>/dev/null || true; rm -rf "$WORK"' EXIT

start_display
start_window_manager
cp "$ASSETS/popup.bmp" "$WORK/pict1.bmp"
cp "$ASSETS/pie.bmp" "$WORK/pict2.bmp"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_game "$GAME"
"$PYTHON" "$(dirname "$0")/assistive_tools.py" "$WORK/pict1.bmp" "$WORK/pict2.bmp" "$WORK/spoken.set" ||
  fail "the accessibility client failed; the game said: $(tail -n 20 "$WORK/game.log")"
close_game
echo "PASS"
