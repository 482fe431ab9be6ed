#!/usr/bin/env bash
# Under sway (nested in Xvfb), which tiles the window, the game fills its tile with the banner
# at the top, as when maximised, and a right click on the banner shows the whole game menu, not
# an empty square.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/nested.sh"
GAME="$1"

require_tools sway setpriv
# sway refuses to run as root: then it runs as nobody, with a runtime folder nobody owns.
XDG_RUNTIME_DIR_FOR_TEST=$(mktemp -d /tmp/splatto-sway.XXXXXX)
as_user=()
if [[ $(id -u) -eq 0 ]]; then
  id nobody >/dev/null 2>&1 || skip "sway does not run as root, and there is no user nobody to run it as"
  chown nobody "$XDG_RUNTIME_DIR_FOR_TEST"
  as_user=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
fi
echo "output * resolution 1024x768" >"$XDG_RUNTIME_DIR_FOR_TEST/config"
chmod 644 "$XDG_RUNTIME_DIR_FOR_TEST/config"
start_display
NESTED_SOCKET=wayland-1  # sway names its socket itself, the first free one
start_nested "${as_user[@]}" env HOME="$XDG_RUNTIME_DIR_FOR_TEST" WLR_BACKENDS=x11 \
  WLR_RENDERER=pixman sway -c "$XDG_RUNTIME_DIR_FOR_TEST/config"
trap 'stop_nested; kill "${XVFB_PID:-}" 2>/dev/null || true; rm -rf "$WORK" "$XDG_RUNTIME_DIR_FOR_TEST"' EXIT
SWAYSOCK=$(compgen -G "$XDG_RUNTIME_DIR/sway-ipc.*.sock" | head -n 1)
[[ -n "$SWAYSOCK" ]] || fail "sway has no control socket"

start_nested_game "$GAME" SWAYSOCK="$SWAYSOCK"
keep_shot window sway-tiled
# The tile begins below sway's title bar, some 25 pixels down; a window of the fixed size would
# sit in the middle of the tile, 130 pixels lower.
((WIN_Y < 60)) || fail "the window does not fill its tile: its banner is at $WIN_X,$WIN_Y"

shot before-menu
click_at 20 10 3
sleep 1
shot menu
keep_shot menu sway-tiled-menu
# The menu's 262 x 90 pixels open at the pointer: most of them differ from the banner there.
for name in before-menu menu; do
  convert "$WORK/$name.png" -crop "240x80+$((WIN_X + 22))+$((WIN_Y + 12))" +repage "$WORK/$name-corner.png"
done
changed=$(compare -metric AE "$WORK/before-menu-corner.png" "$WORK/menu-corner.png" null: 2>&1 || true)
((changed > 10000)) || fail "the menu did not show: $changed pixels changed where it opens"
echo "PASS"
