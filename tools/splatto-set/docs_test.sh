#!/usr/bin/env bash
# The commands of docs/MAKING-SETS.md, run as typed in a folder holding the frames they name:
# each exits 0 and makes the file it names, and the set they build shows no warning.
set -uo pipefail
tool="$1"
docs="$2/docs/MAKING-SETS.md"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
command -v convert >/dev/null || { echo "SKIP: ImageMagick's convert is not installed"; exit 77; }
cd "$work" || exit 1
mkdir bin && ln -s "$tool" bin/splatto-set
export PATH="$work/bin:$PATH"

# The frames the commands take: five pop-up frames with the rim's front drawn over their lower
# rows, as the page asks, and a GIF of the nine pie frames.
for i in 0 1 2 3 4; do
  convert -size 111x107 "xc:rgb($((40 * i)),90,30)" -fill "rgb(90,60,20)" -draw "rectangle 0,91 110,106" "PNG24:up$i.png"
done
convert -delay 10 $(for i in 0 1 2 3 4 5 6 7 8; do echo "-size 111x106 xc:rgb(200,$((20 * i)),40)"; done) pie.gif

# The indented command lines of the page, without their comments, and the one in the text.
mapfile -t commands < <(sed -n 's/^    \(splatto-set .*\)$/\1/p' "$docs" | sed 's/ *# .*$//')
mapfile -t inline < <(grep -o '`splatto-set thumbnail [^`]*`' "$docs" | tr -d '`')
commands+=("${inline[@]}")
[[ ${#commands[@]} -ge 6 ]] || { echo "FAIL: found only ${#commands[@]} commands in $docs"; exit 1; }

status=0
for line in "${commands[@]}"; do
  output=$(eval "$line" 2>&1)
  code=$?
  made=$(eval "set -- $line"; for word; do :; done; echo "$word")
  if [[ $code -ne 0 ]]; then
    echo "FAIL: '$line' exited $code: $output"; status=1
  elif [[ $line == *" -o "* ]]; then
    made=$(sed -E 's/.* -o ([^ ]+).*/\1/' <<<"$line")
  fi
  if [[ $code -eq 0 && ! -s $made ]]; then echo "FAIL: '$line' did not make $made"; status=1; fi
  if grep -q warning <<<"$output"; then echo "FAIL: '$line' warned: $output"; status=1; fi
done
[[ $status -eq 0 ]] && echo "PASS: ${#commands[@]} commands of the page"
exit $status
