#!/usr/bin/env bash
# Without any display, or with a DISPLAY where no X server answers, the game says so in one line
# and exits 1; -h, --help and --version answer all the same, and -h is --help.
source "$(dirname "$0")/lib.sh"
GAME="$1"

# Runs the game with no display of any kind; its output in $WORK/out and $WORK/err, status in STATUS.
run_without_display() {
  STATUS=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 10 "$GAME" "$@" >"$WORK/out" 2>"$WORK/err" || STATUS=$?
}

run_without_display
[[ $STATUS -eq 1 ]] || fail "without a display the game exited $STATUS: $(cat "$WORK/err")"
[[ "$(cat "$WORK/err")" == "splatto: no graphical display (DISPLAY is not set)" ]] ||
  fail "without a display the game said \"$(cat "$WORK/err")\""

# A display number no server listens on.
NOWHERE=:5999
[[ ! -e /tmp/.X11-unix/X5999 ]] || skip "an X server runs on $NOWHERE"
STATUS=0
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=$NOWHERE timeout 10 "$GAME" >"$WORK/out" 2>"$WORK/err" || STATUS=$?
[[ $STATUS -eq 1 ]] || fail "with DISPLAY=$NOWHERE the game exited $STATUS: $(cat "$WORK/err")"
[[ "$(cat "$WORK/err")" == "splatto: cannot reach the graphical display \"$NOWHERE\"" ]] ||
  fail "with DISPLAY=$NOWHERE the game said \"$(cat "$WORK/err")\""

run_without_display --help
[[ $STATUS -eq 0 ]] || fail "--help exited $STATUS without a display"
cp "$WORK/out" "$WORK/help"
grep -qx "Right-click, Menu key or Shift+F10: game menu" "$WORK/help" || fail "--help does not say how to open the menu"
grep -q -- "-h, --help" "$WORK/help" || fail "--help does not list -h"

run_without_display -h
[[ $STATUS -eq 0 ]] || fail "-h exited $STATUS"
cmp -s "$WORK/out" "$WORK/help" || fail "-h does not print the help of --help"

run_without_display --version
[[ $STATUS -eq 0 && "$(cat "$WORK/out")" == "splatto "* ]] || fail "--version exited $STATUS with \"$(cat "$WORK/out")\""
echo "PASS"
