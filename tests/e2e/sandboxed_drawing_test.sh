#!/usr/bin/env bash
# The set tool's drawing commands and the game as a file manager's sandbox runs them: no
# XDG_RUNTIME_DIR, an empty home and temporary folder, and a fontconfig that offers no font. They
# print nothing, leave nothing behind, and still draw their texts, in the font the game carries.
source "$(dirname "$0")/lib.sh"
GAME="$1"
SET_TOOL="$2/tools/splatto-set/splatto-set"
[[ -x "$SET_TOOL" ]] || skip "splatto-set is not built"
require_tools fc-list cmp

mkdir -p "$WORK/home" "$WORK/tmp" "$WORK/out" "$WORK/nofonts"
cat >"$WORK/nofonts/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><cachedir>$WORK/nofonts/cache</cachedir></fontconfig>
EOF
[[ -z "$(FONTCONFIG_FILE="$WORK/nofonts/fonts.conf" fc-list)" ]] || fail "the empty fontconfig still offers fonts"

# Runs a command as the sandbox would: nothing on its standard output or error, and the home and
# temporary folders empty afterwards.
sandboxed() {
  local name=$1
  shift
  env -u XDG_RUNTIME_DIR -u DISPLAY -u WAYLAND_DISPLAY HOME="$WORK/home" TMPDIR="$WORK/tmp" \
    FONTCONFIG_FILE="$WORK/nofonts/fonts.conf" "$@" >"$WORK/$name.log" 2>&1 || fail "$name failed: $(cat "$WORK/$name.log")"
  [[ -s "$WORK/$name.log" ]] && fail "$name printed: $(cat "$WORK/$name.log")"
  local left
  left=$(find "$WORK/home" "$WORK/tmp" -mindepth 1)
  [[ -z "$left" ]] || fail "$name left behind: $left"
}

# Two sets whose names differ in every letter: with the names drawn as boxes, their previews would
# be the same.
for name in ABC XYZ; do
  "$SET_TOOL" build --name "$name" "$ASSETS/popup.bmp" "$ASSETS/pie.bmp" "$WORK/$name.SET" >"$WORK/build.log" 2>&1 ||
    fail "building $name.SET failed: $(cat "$WORK/build.log")"
  sandboxed "thumbnail-$name" "$SET_TOOL" thumbnail "$WORK/$name.SET" "$WORK/out/$name.png"
done
cmp -s "$WORK/out/ABC.png" "$WORK/out/XYZ.png" && fail "the previews of ABC and XYZ are the same: no text drawn"

# The drawing guide, whose labels come from the same session.
sandboxed template "$SET_TOOL" template --pop-up "$WORK/out/guide.png"
[[ -s "$WORK/out/guide.png" ]] || fail "template wrote no guide"

# The game without XDG_RUNTIME_DIR: it starts, says nothing, and leaves nothing behind.
start_display
env -u XDG_RUNTIME_DIR -u WAYLAND_DISPLAY HOME="$WORK/home" TMPDIR="$WORK/tmp" "$GAME" >"$WORK/game.log" 2>&1 &
GAME_PID=$!
wait_for xdotool search --onlyvisible --pid "$GAME_PID" >/dev/null || fail "the game window did not appear"
kill "$GAME_PID"
wait "$GAME_PID" 2>/dev/null || true
[[ -s "$WORK/game.log" ]] && fail "the game printed: $(cat "$WORK/game.log")"
left=$(find "$WORK/home" "$WORK/tmp" -mindepth 1)
[[ -z "$left" ]] || fail "the game left behind: $left"
echo "PASS"
