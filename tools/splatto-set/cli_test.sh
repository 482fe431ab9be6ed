#!/usr/bin/env bash
# Command-line checks of splatto-set: the files it writes, what it prints and how it exits.
set -uo pipefail
tool="$1"
pictures="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$(dirname "$0")/../clitest.sh"

same() { cmp -s "$1" "$2" || fail "$1 and $2 differ"; }
size() { stat -c %s "$1"; }

mole="$pictures/mole.bmp"
pie="$pictures/pie.bmp"
set="$work/cats.set"

# A built set is the header, then both bitmaps byte for byte; info shows the texts as given,
# the built-in ones elsewhere, the cursor and both pictures decoding at the strip size.
expect 0 "" build --name "Cats" --message1 "You threw" --comment 3=Hi --cursor 6 "$mole" "$pie" "$set"
[[ $(size "$set") -eq $((2558 + $(size "$mole") + $(size "$pie"))) ]] || fail "the set is $(size "$set") bytes"
tail -c "$(size "$pie")" "$set" | cmp -s - "$pie" || fail "bitmap 2 is not the pie strip byte for byte"
head -c $((2558 + $(size "$mole"))) "$set" | tail -c "$(size "$mole")" | cmp -s - "$mole" || fail "bitmap 1 differs"
expect 0 '^Set name: +"Cats"$' info "$set"
expect 0 '^End message: +"You threw" <pies> "pies at Tycoon.  Did you enjoy it\?  Your Score Is:" <score>$' info "$set"
expect 0 '^Comment 3: +"Hi"$' info "$set"
expect 0 '^Comment 8: +"A VERY good score' info "$set"
expect 0 '^Cursor: +6 \(Dart Board Target 2\)$' info "$set"
expect 0 '^Bitmap 1: +pop-up strip, [0-9]+ bytes at offset 2558: 559 x 107, strip size ok$' info "$set"
expect 0 '^Bitmap 2: +pie strip, .*: 1007 x 106, strip size ok$' info "$set"

# Extract gives both bitmaps back, and replaces existing ones only with --force.
expect 0 "" extract "$set" "$work"
same "$work/PICT1.BMP" "$mole"
same "$work/PICT2.BMP" "$pie"
echo old >"$work/PICT2.BMP"
expect 1 "PICT1.BMP exists; use --force" extract "$set" "$work"
[[ $(cat "$work/PICT2.BMP") == old ]] || fail "extract replaced PICT2.BMP unasked"
expect 0 "" extract --force "$set" "$work"
same "$work/PICT2.BMP" "$pie"

# An existing set is replaced only with --force; the output may not be one of the bitmaps.
cp "$set" "$work/before.set"
expect 1 "exists; use --force to replace it" build "$pie" "$mole" "$set"
same "$set" "$work/before.set"
expect 0 "" build --force "$pie" "$mole" "$set"
expect 0 '^Bitmap 1: .*1007 x 106, smaller than the 559 x 107 strip the game expects$' info "$set"
expect 1 "is one of the bitmap files" build --force "$mole" "$pie" "$pie"
same "$pie" "$pictures/pie.bmp"
expect 1 "does not exist" build "$work/none.bmp" "$pie" "$work/new.set"
expect 1 "no output file name" build "$mole" "$pie" "$work/"
[[ ! -e "$work/new.set" ]] || fail "a failed build left new.set"

# Info fails for files the game cannot use: not a set, cut short, or pictures that do not decode.
expect 1 "is not a Splatto image set file" info "$mole"
head -c 3000 "$set" >"$work/cut.set"
expect 1 "is damaged" info "$work/cut.set"
printf 'not a bitmap' >"$work/text.bmp"
expect 0 "" build "$work/text.bmp" "$pie" "$work/broken.set"
expect 1 "^Bitmap 1: .*does not decode as a bitmap" info "$work/broken.set"
expect 1 "cannot show the pictures of this set" info "$work/broken.set"

# Without a terminal there is no progress bar, and a build prints nothing at all.
output=$("$tool" build "$mole" "$pie" "$work/quiet.set" 2>&1)
[[ -z $output ]] || fail "a build without a terminal printed '$output'"

# Usage errors exit 2 with a hint; --help and --version succeed.
expect 2 "no command given"
expect 2 "unknown command" frobnicate
expect 2 "--cursor needs a number from 1 to 7" build --cursor 8 "$mole" "$pie" "$work/x.set"
expect 2 "--comment needs N=TEXT" build --comment 9=x "$mole" "$pie" "$work/x.set"
expect 2 "--name holds at most 200 characters" build --name "$(printf 'n%.0s' {1..201})" "$mole" "$pie" "$work/x.set"
expect 2 "build needs two bitmap files and the output file" build "$mole" "$pie"
expect 2 "unknown option" build --colour red "$mole" "$pie" "$work/x.set"
expect 2 "info needs exactly one set file" info
[[ ! -e "$work/x.set" ]] || fail "a usage error wrote x.set"
expect 0 "^Usage: splatto-set info FILE" --help
expect 0 "^splatto-set [0-9]+\.[0-9]+\.[0-9]+$" --version
expect_gnu_conventions splatto-set

exit $((failures > 0))
