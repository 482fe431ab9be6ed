#!/usr/bin/env bash
# At a device pixel ratio of 2 the game cursor keeps its size against the pictures: the pie over
# the playfield is 64 x 64 screen pixels, every pixel of its picture a sharp 2 x 2 block, with
# its hot spot at the centre as before.
source "$(dirname "$0")/lib.sh"
GAME="$1"
CURSORS="$(dirname "$0")/../../src/assets/cursors"
CURSOR_IMAGE="$(dirname "$0")/cursor_image.py"
SCALE=2

require_tools python3
SCREEN_SIZE=1600x1200  # room for the doubled window
start_display
QT_SCALE_FACTOR=$SCALE start_game "$GAME"

# Over the white background, left of the holes.
xdotool mousemove $((WIN_X + SCALE * 5)) $((WIN_Y + SCALE * 300))
sleep 0.3
read -r width height hot_x hot_y _ <<<"$(python3 "$CURSOR_IMAGE" "$WORK/cursor.pam")"
[[ "$width x $height" == "64 x 64" ]] || fail "the pie cursor is $width x $height at scale $SCALE, not 64 x 64"
[[ "$hot_x,$hot_y" == "32,32" ]] || fail "the pie cursor's hot spot is $hot_x,$hot_y, not 32,32"

# Its picture: the resource's black and white pixels where its mask is set, nothing elsewhere,
# each pixel repeated; both are laid on grey so that clear pixels compare as clear.
convert "$CURSORS/piecur-bits.png" \( "$CURSORS/piecur-mask.png" -negate \) -alpha off -compose CopyOpacity \
  -composite -sample "$((100 * SCALE))%" -background grey50 -alpha remove "$WORK/expected.png"
convert "$WORK/cursor.pam" -background grey50 -alpha remove "$WORK/cursor.png"
diff=$(compare -metric AE "$WORK/cursor.png" "$WORK/expected.png" null: 2>&1 || true)
[[ "$diff" == "0" ]] || fail "the pie cursor's picture differs from the resource doubled in $diff pixels"
close_game
echo "PASS"
