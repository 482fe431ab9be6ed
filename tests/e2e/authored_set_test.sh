#!/usr/bin/env bash
# A set made as an author makes one: numbered frames drawn as separate PNGs, assembled by
# `splatto-set strip`, built with `splatto-set build`, loaded with `splatto -K`. During a round
# every frame shows in the holes as drawn: each frame has a colour of its own that names it in a
# screenshot, and where a colour is seen the frame's number is found there pixel for pixel.
source "$(dirname "$0")/lib.sh"
GAME="$1"
SET_TOOL="$2/tools/splatto-set/splatto-set"
[[ -x "$SET_TOOL" ]] || { echo "SKIP: splatto-set is not built"; exit 77; }
FONT=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
[[ -f "$FONT" ]] || { echo "SKIP: $FONT is not installed (scripts/bootstrap installs it)"; exit 77; }

# Frame areas of the holes in client coordinates (playfield at 15, 82); the faces in holes 1 to 6
# are clicked, so that they show the pie frames, the others rise and sink untouched.
HOLES=("56 2" "168 2" "280 2" "392 2" "0 132" "112 132" "224 132" "336 132" "448 132"
       "48 262" "160 262" "272 262" "384 262")
CLICKED=6
HOLE7_CENTRE_X=$((15 + 224 + 55)); HOLE7_CENTRE_Y=$((82 + 132 + 60))
# Where a frame is named by its colour, and the part of a hole compared with the frame as drawn:
# the columns a stretched pop-up frame shows unchanged, the rows a pie frame has.
PROBE_X=100; PROBE_Y=100
NUMBER_W=56; NUMBER_H=106

# Pop-up frames U0 to U4, pie frames P0 to P8: a number on a colour of its own. The pop-up frames
# end in one black row, as the empty hole does, so that the 106-row pie frames leave no line of them.
NAMES=(U0 U1 U2 U3 U4 P0 P1 P2 P3 P4 P5 P6 P7 P8)
COLOURS=(00c000 0000c0 c0c000 00c0c0 c000c0 ff8000 8000ff 0080ff 80ff00 ff0080 00ff80 804000 408000 004080)
draw_frames() {
  for i in "${!NAMES[@]}"; do
    local rows=107 bottom=()
    [[ ${NAMES[i]} == P* ]] && rows=106
    [[ ${NAMES[i]} == U* ]] && bottom=(-draw "line 0,106 110,106")
    convert -size "111x$rows" "xc:#${COLOURS[i]}" -fill black -font "$FONT" -pointsize 26 \
      -annotate +2+40 "${NAMES[i]}" "${bottom[@]}" -depth 8 "PNG24:$WORK/${NAMES[i]}.png"
  done
}

make_set() {
  "$SET_TOOL" strip --pop-up "$WORK"/U{0,1,2,3,4}.png -o "$WORK/popup.bmp" &&
    "$SET_TOOL" strip --pie "$WORK"/P{0,1,2,3,4,5,6,7,8}.png -o "$WORK/pie.bmp" &&
    "$SET_TOOL" build --check --name "Numbers" "$WORK/popup.bmp" "$WORK/pie.bmp" "$WORK/numbers.SET"
}

# The frame name each hole shows in a screenshot, one a line ("-" for no frame's colour).
holes_show() {
  local format=""
  for hole in "${HOLES[@]}"; do
    read -r left top <<<"$hole"
    format+="%[hex:p{$((WIN_X + 15 + left + PROBE_X)),$((WIN_Y + 82 + top + PROBE_Y))}]\n"
  done
  convert "$WORK/$1.png" -format "$format" info: | while read -r hex; do
    local name="-"
    for i in "${!COLOURS[@]}"; do [[ ${hex:0:6} == "${COLOURS[i]^^}" ]] && name=${NAMES[i]}; done
    echo "$name"
  done
}

# Clicks the faces of the first holes over and over, while the round runs.
keep_throwing() {
  while :; do
    for hole in "${HOLES[@]:0:$CLICKED}"; do
      read -r left top <<<"$hole"
      xdotool mousemove $((WIN_X + 15 + left + 55)) $((WIN_Y + 82 + top + 50)) click 1
      sleep 0.03
    done
  done
}

start_display
draw_frames
make_set >"$WORK/set.log" 2>&1 || fail "the set tool failed: $(cat "$WORK/set.log")"
[[ ! -s "$WORK/set.log" ]] || fail "build --check warned about strips made by strip: $(cat "$WORK/set.log")"
start_game "$GAME" -K "$WORK/numbers.SET"

click_at $HOLE7_CENTRE_X $HOLE7_CENTRE_Y
sleep 4.2
keep_throwing &
THROWER_PID=$!
trap 'kill "$THROWER_PID" "${GAME_PID:-}" "${XVFB_PID:-}" 2>/dev/null || true; rm -rf "$WORK"' EXIT

# Screenshots for most of the round; the first one that shows a frame is kept for the check.
declare -A seen_in seen_at
for n in $(seq 150); do
  shot "s$n"
  mapfile -t shown < <(holes_show "s$n")
  keep=false
  for h in "${!shown[@]}"; do
    name=${shown[h]}
    [[ $name != "-" && -z ${seen_in[$name]:-} ]] || continue
    seen_in[$name]="s$n"; seen_at[$name]="${HOLES[h]}"; keep=true
  done
  $keep || rm -f "$WORK/s$n.png"
  [[ ${#seen_in[@]} -eq ${#NAMES[@]} ]] && break
done
kill "$THROWER_PID" 2>/dev/null || true

for name in "${NAMES[@]}"; do
  [[ -n ${seen_in[$name]:-} ]] || fail "frame $name never showed in a hole (seen: ${!seen_in[*]})"
  read -r left top <<<"${seen_at[$name]}"
  expect_region "frame $name as drawn" "${seen_in[$name]}" $((15 + left)) $((82 + top)) $NUMBER_W $NUMBER_H \
    "$WORK/$name.png" 0 0
done
echo "PASS"
