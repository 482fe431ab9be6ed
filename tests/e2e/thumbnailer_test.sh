#!/usr/bin/env bash
# The installed thumbnailer entry as a file manager uses it: a well-formed entry for the set type
# whose Exec line, with %s, %i and %o filled in, writes a PNG of the size asked for with the face.
set -uo pipefail
BUILD="$2"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for tool in convert identify; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/bootstrap installs it)"; exit 77; }
done
[[ -x "$BUILD/tools/splatto-set/splatto-set" ]] || { echo "SKIP: splatto-set is not built"; exit 77; }

ROOT="$WORK/root"
SHARE="$ROOT/usr/share"
cmake --install "$BUILD" --prefix "$ROOT/usr" >"$WORK/install.log" 2>&1 || { cat "$WORK/install.log"; exit 1; }
entry="$SHARE/thumbnailers/splatto.thumbnailer"
[[ -f "$entry" ]] || { echo "FAIL: $entry is not installed"; exit 1; }

# The value of a key of the entry's one group.
key() { sed -n "s/^$1=//p" "$entry"; }

# Rule: one [Thumbnailer Entry] group of known keys; the program is installed; the MIME types are
# the ones the installed MIME package defines; Exec uses only the codes thumbnailers are given.
[[ $(grep -c '^\[' "$entry") -eq 1 && $(head -n 1 "$entry") == "[Thumbnailer Entry]" ]] ||
  fail "the entry is not one [Thumbnailer Entry] group"
while IFS= read -r line; do
  [[ -z "$line" || "$line" == \[* ]] && continue
  [[ "$line" =~ ^(TryExec|Exec|MimeType)= ]] || fail "unknown line '$line'"
done <"$entry"
[[ -x "$ROOT/usr/bin/$(key TryExec)" ]] || fail "TryExec names $(key TryExec), which is not installed"
types=$(key MimeType)
[[ "$types" == *";" ]] || fail "MimeType does not end with ';'"
IFS=';' read -ra listed <<<"$types"
for type in "${listed[@]}"; do
  grep -q "<mime-type type=\"$type\">" "$SHARE"/mime/packages/*.xml || fail "$type is no installed MIME type"
done
exec_line=$(key Exec)
codes=$(grep -o '%.' <<<"$exec_line" | sort -u | tr -d '\n')
[[ "$codes" =~ ^(%[ioOsu%])+$ ]] || fail "Exec uses codes '$codes'"

# A set whose face (frame 4 of the pop-up strip) is pure green, under a name with a blank.
convert -size 559x107 xc:white -fill '#00ff00' -draw 'rectangle 448,0 558,106' BMP3:"$WORK/popup.bmp"
convert -size 1007x106 xc:magenta BMP3:"$WORK/pie.bmp"
"$ROOT/usr/bin/splatto-set" build --name "Green" "$WORK/popup.bmp" "$WORK/pie.bmp" "$WORK/my set.SET" ||
  fail "the set was not built"

# Rule: Exec, split into words and with each code replaced as a file manager does, writes a
# square PNG of the size asked for, with the face in its upper middle.
for size in 128 256; do
  args=()
  for word in $exec_line; do
    case "$word" in
      %s) args+=("$size") ;;
      %i) args+=("$WORK/my set.SET") ;;
      %o) args+=("$WORK/thumb-$size.png") ;;
      *) args+=("$word") ;;
    esac
  done
  PATH="$ROOT/usr/bin:$PATH" env -u DISPLAY "${args[@]}" >"$WORK/run.log" 2>&1 || fail "Exec failed: $(cat "$WORK/run.log")"
  [[ $(identify -format '%m %wx%h' "$WORK/thumb-$size.png" 2>/dev/null) == "PNG ${size}x${size}" ]] ||
    fail "the thumbnail is not a ${size}x${size} PNG"
  green=$(convert "$WORK/thumb-$size.png" -alpha off -fill black +opaque '#00ff00' -fill white -opaque '#00ff00' \
    -format '%[fx:int(mean*w*h)]' info: 2>/dev/null)
  [[ ${green:-0} -gt $((size * size / 4)) ]] || fail "the ${size} thumbnail shows ${green:-no} pixels of the face"
done

[[ $failures -eq 0 ]] && echo "PASS"
exit $((failures > 0))
