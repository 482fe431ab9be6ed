#!/usr/bin/env bash
# `splatto -K some.SET` shows the set's name in the caption and its pop-up strip in the holes,
# and the popup system menu opens from the banner and the keyboard with its entries in order.
source "$(dirname "$0")/lib.sh"
GAME="$1"
SET_TOOL="$2/tools/splatto-set/splatto-set"
[[ -x "$SET_TOOL" ]] || { echo "SKIP: splatto-set is not built"; exit 77; }

SET_NAME="Green Test"
GREEN='#00ff00'

# Frame areas of the holes but 7 (client coordinates; playfield at 15, 82), and hole 7's centre.
OTHER_HOLES=("56 2" "168 2" "280 2" "392 2" "0 132" "112 132" "336 132" "448 132"
             "48 262" "160 262" "272 262" "384 262")
HOLE7_CENTRE_X=$((15 + 224 + 55)); HOLE7_CENTRE_Y=$((82 + 132 + 60))
BANNER_X=100; BANNER_Y=15

# A set of two strips in solid colours, built with the game's own set tool.
make_set() {
  convert -size 559x107 "xc:$GREEN" BMP3:"$WORK/popup.bmp"
  convert -size 1007x106 'xc:#ff00ff' BMP3:"$WORK/pie.bmp"
  "$SET_TOOL" build --name "$SET_NAME" "$WORK/popup.bmp" "$WORK/pie.bmp" "$WORK/green.SET" >"$WORK/set.log" 2>&1 ||
    fail "the set tool failed: $(cat "$WORK/set.log")"
}

caption_is() { [[ "$(xdotool getwindowname "$WIN")" == "$1" ]]; }

# The game's other visible window (the popup menu); sets MENU and MENU_X, MENU_Y, MENU_W, MENU_H.
find_menu() {
  MENU=$(xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null | grep -vx "$WIN" | head -n 1 || true)
  [[ -n "$MENU" ]] || return 1
  eval "$(xdotool getwindowgeometry --shell "$MENU")"
  MENU_X=$X; MENU_Y=$Y; MENU_W=$WIDTH; MENU_H=$HEIGHT
}
menu_gone() { ! find_menu; }

# The menu's rows from top to bottom inside its border: T for a line of text (rows with dark
# pixels, a gap of up to four rows within one line), R for a separator rule (a row of grey).
menu_rows() {
  convert "$WORK/$1.png" -crop "$((MENU_W - 4))x$((MENU_H - 4))+$((MENU_X + 2))+$((MENU_Y + 2))" +repage \
    -colorspace gray -depth 8 txt:- | awk -v width=$((MENU_W - 4)) '
    NR > 1 { split($1, at, ","); y = at[2] + 0; v = substr($2, 2) + 0
             if (v < 128) dark[y]++; else if (v < 240) grey[y]++; rows = y + 1 }
    END { last = -10; out = ""
          for (y = 0; y < rows; y++) {
            if (dark[y] > 0) { if (y - last > 5) out = out "T"; last = y }
            else if (grey[y] >= 0.8 * width && substr(out, length(out)) != "R") out = out "R"
          }
          print out }'
}

start_display
make_set
start_game "$GAME" -K "$WORK/green.SET"
wait_for caption_is "[$SET_NAME] Splatto" || fail "the caption is \"$(xdotool getwindowname "$WIN")\""

# The empty hole is frame 0 of the set's pop-up strip: right after the start every hole but 7 shows it.
convert -size 111x107 "xc:$GREEN" "$WORK/green.png"
click_at $HOLE7_CENTRE_X $HOLE7_CENTRE_Y
sleep 0.2
shot started
for hole in "${OTHER_HOLES[@]}"; do
  read -r left top <<<"$hole"
  expect_region "the set's empty hole at $hole" started $((15 + left)) $((82 + top)) 111 107 "$WORK/green.png" 0 0
done

# A right click on the banner opens the menu there: four entries, the separator between the
# second and the third (the leading separator has nothing before it and is not drawn).
click_at $BANNER_X $BANNER_Y 3
wait_for find_menu || fail "no menu opened on the banner"
shot menu
[[ $MENU_X -eq $((WIN_X + BANNER_X)) && $MENU_Y -eq $((WIN_Y + BANNER_Y)) ]] ||
  fail "the menu opened at $MENU_X,$MENU_Y, not at the click"
covered=$(region_diff menu $((MENU_X - WIN_X)) $((MENU_Y - WIN_Y)) "$MENU_W" "$MENU_H" "$WORK/started.png" "$MENU_X" "$MENU_Y")
[[ "$covered" -gt $((MENU_W * MENU_H / 2)) ]] || fail "the menu's place looks like the banner ($covered pixels differ)"
rows=$(menu_rows menu)
[[ "$rows" == "TTRTT" ]] || fail "the menu's rows read \"$rows\", not two entries, a separator and two entries"

# Escape closes it and the banner shows again.
xdotool key Escape
wait_for menu_gone || fail "Escape left the menu open"
shot closed
expect_region "the banner after Escape" closed 0 0 591 31 "$WORK/started.png" "$WIN_X" "$WIN_Y"

# Shift+F10 opens it from the keyboard, and the "o" of "Use Image Set C&ompiler..." opens the wizard.
xdotool key shift+F10
wait_for find_menu || fail "Shift+F10 opened no menu"
xdotool key o
wizard_shown() { xdotool search --onlyvisible --name 'Create New Image Set Wizard' >/dev/null 2>&1; }
wait_for wizard_shown || fail "the menu's o did not open the wizard"
shot wizard

# Its Cancel button closes it, and the game then ends when its window is closed.
WIZARD=$(xdotool search --onlyvisible --name 'Create New Image Set Wizard' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$WIZARD")"
xdotool mousemove $((X + 408)) $((Y + 268)) click 1
wizard_gone() { ! wizard_shown; }
wait_for wizard_gone || fail "Cancel left the wizard open"
close_game
echo "PASS"
