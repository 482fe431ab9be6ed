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

popUp="$pictures/popup.bmp"
pie="$pictures/pie.bmp"
set="$work/cats.set"

# A built set is the header, then both bitmaps byte for byte; info shows the texts as given,
# the built-in ones elsewhere, the cursor and both pictures decoding at the strip size.
expect 0 "" build --name "Cats" --message1 "You threw" --comment 3=Hi --cursor 6 "$popUp" "$pie" "$set"
[[ $(size "$set") -eq $((2558 + $(size "$popUp") + $(size "$pie"))) ]] || fail "the set is $(size "$set") bytes"
tail -c "$(size "$pie")" "$set" | cmp -s - "$pie" || fail "bitmap 2 is not the pie strip byte for byte"
head -c $((2558 + $(size "$popUp"))) "$set" | tail -c "$(size "$popUp")" | cmp -s - "$popUp" || fail "bitmap 1 differs"
expect 0 '^Set name: +"Cats"$' info "$set"
expect 0 '^End message: +"You threw" <pies> "pies at Tycoon.  Did you enjoy it\?  Your Score Is:" <score>$' info "$set"
expect 0 '^Comment 3: +"Hi"$' info "$set"
expect 0 '^Comment 8: +"A VERY good score' info "$set"
expect 0 '^Cursor: +6 \(Dart Board Target 2\)$' info "$set"
expect 0 '^Bitmap 1: +pop-up strip, [0-9]+ bytes at offset 2558: 559 x 107, strip size ok$' info "$set"
expect 0 '^Bitmap 2: +pie strip, .*: 1007 x 106, strip size ok$' info "$set"

# Names are bytes: a set whose name is not UTF-8 is read all the same.
cp "$set" "$work/caf"$'\xe9'".SET"
expect 0 '^Set name: +"Cats"$' info "$work/caf"$'\xe9'".SET"

# Control characters in a set's texts, which could retitle or clear a terminal, show as escapes,
# and so does the backslash that starts one; the code page's unassigned bytes are controls too.
expect 0 "" build --name $'\e]0;Fake\a' --message1 $'Tab\there' --comment $'1=\e[2J\\x1b' --comment 2=$'\xc2\x9d' \
  "$popUp" "$pie" "$work/controls.set"
expect 0 '^Set name: +"\\x1b\]0;Fake\\x07"$' info "$work/controls.set"
expect 0 '^End message: +"Tab\\x09here" <pies> ' info "$work/controls.set"
expect 0 '^Comment 1: +"\\x1b\[2J\\\\x1b"$' info "$work/controls.set"
expect 0 '^Comment 2: +"\\x9d"$' info "$work/controls.set"
output=$("$tool" info "$work/controls.set")
LC_ALL=C grep -q $'[\x01-\x09\x0b-\x1f\x7f]\|\xc2[\x80-\x9f]' <<<"$output" && fail "info printed control characters: '$output'"

# Extract gives both bitmaps back, and replaces existing ones only with --force.
expect 0 "" extract "$set" "$work"
same "$work/PICT1.BMP" "$popUp"
same "$work/PICT2.BMP" "$pie"
echo old >"$work/PICT2.BMP"
expect 1 "PICT1.BMP exists; use --force" extract "$set" "$work"
[[ $(cat "$work/PICT2.BMP") == old ]] || fail "extract replaced PICT2.BMP unasked"
expect 0 "" extract --force "$set" "$work"
same "$work/PICT2.BMP" "$pie"

# Extract makes the folder when it does not exist (its parent must), never through a link, and
# not for a set it cannot read.
expect 0 "" extract "$set" "$work/made"
same "$work/made/PICT1.BMP" "$popUp"
same "$work/made/PICT2.BMP" "$pie"
expect 1 "^splatto-set: cannot make the folder $work/none/deeper: No such file or directory$" extract "$set" "$work/none/deeper"
echo text >"$work/plain"
expect 1 "^splatto-set: $work/plain: not a folder$" extract "$set" "$work/plain"
ln -s "$work/link-target" "$work/dangling-folder"
expect 1 "^splatto-set: $work/dangling-folder: not a folder$" extract "$set" "$work/dangling-folder"
expect 1 "is not a Splatto image set file" extract "$popUp" "$work/not-made"
[[ ! -e "$work/none" && ! -e "$work/link-target" && ! -e "$work/not-made" ]] || fail "extract made a folder it should not"

# Extract never writes through a link planted at PICT1.BMP or PICT2.BMP: without --force any
# existing name is refused, a dangling link included, and nothing is created where it points;
# with --force the link itself is replaced by the bitmap, and its target keeps its bytes.
planted="$work/planted"
mkdir "$planted"
echo precious >"$work/victim"
ln -s "$work/created-by-link" "$planted/PICT1.BMP"
expect 1 "PICT1.BMP exists; use --force" extract "$set" "$planted"
[[ ! -e "$work/created-by-link" && ! -e "$planted/PICT2.BMP" ]] || fail "extract wrote through a dangling link"
ln -s "$work/victim" "$planted/PICT2.BMP"
expect 0 "" extract --force "$set" "$planted"
[[ ! -e "$work/created-by-link" && $(cat "$work/victim") == precious ]] || fail "extract --force wrote through a link"
[[ ! -L "$planted/PICT1.BMP" && ! -L "$planted/PICT2.BMP" ]] || fail "extract --force left a link in place"
same "$planted/PICT1.BMP" "$popUp"
same "$planted/PICT2.BMP" "$pie"
[[ $(ls -A "$planted" | wc -l) -eq 2 ]] || fail "extract --force left a temporary file: $(ls -A "$planted")"

# A named pipe or a device is refused at once, by info, extract and build alike.
mkfifo "$work/fifo.set" "$work/fifo.bmp"
for special in "$work/fifo.set" /dev/zero; do
  expect 1 "cannot open $special: not a regular file" info "$special"
  expect 1 "cannot open $special: not a regular file" extract "$special" "$work"
done
expect 1 "fifo.bmp" build "$work/fifo.bmp" "$pie" "$work/from-fifo.set"
[[ ! -e "$work/from-fifo.set" ]] || fail "a build from a pipe wrote a set"

# An output link is followed, even to a file that does not exist yet; a loop is refused.
ln -s "$work/linked-target.set" "$work/dangling.set"
expect 0 "" build --force "$popUp" "$pie" "$work/dangling.set"
[[ -L "$work/dangling.set" && $(size "$work/linked-target.set") -eq $((2558 + $(size "$popUp") + $(size "$pie"))) ]] ||
  fail "the dangling output link was not followed"
ln -s "$work/loop-b.set" "$work/loop-a.set"
ln -s "$work/loop-a.set" "$work/loop-b.set"
expect 1 "loop" build --force "$popUp" "$pie" "$work/loop-a.set"
[[ $(readlink "$work/loop-a.set") == "$work/loop-b.set" ]] || fail "the looping output link was replaced"

# Replacing a private set keeps it private.
cp "$set" "$work/private.set"
chmod 600 "$work/private.set"
expect 0 "" build --force "$popUp" "$pie" "$work/private.set"
[[ $(stat -c %a "$work/private.set") == 600 ]] || fail "a rebuilt 0600 set has mode $(stat -c %a "$work/private.set")"

# An existing set is replaced only with --force; the output may not be one of the bitmaps.
cp "$set" "$work/before.set"
expect 1 "exists; use --force to replace it" build "$pie" "$popUp" "$set"
same "$set" "$work/before.set"
expect 0 "" build --force "$pie" "$popUp" "$set"
expect 0 '^Bitmap 1: .*1007 x 106, not a size the game shows as drawn$' info "$set"
expect 0 '^Strips: *warning: bitmap 1 \(1007 x 106\) has the size of a pie strip and bitmap 2 \(559 x 107\) that of a pop-up strip: the two strips look swapped$' info "$set"
[[ $("$tool" info "$set" | grep -c warning) == 1 ]] || fail "swapped strips get more than one warning"
expect 1 "is one of the bitmap files" build --force "$popUp" "$pie" "$pie"
same "$pie" "$pictures/pie.bmp"
expect 1 "none.bmp: No such file or directory$" build "$work/none.bmp" "$pie" "$work/new.set"
expect 1 "^splatto-set: /dev/zero: not a regular file$" build /dev/zero "$pie" "$work/new.set"
expect 1 "/dev/full: No space left on device" build --force "$popUp" "$pie" /dev/full
[[ -c /dev/full ]] || fail "a build to /dev/full replaced the device"
expect 1 "no output file name" build "$popUp" "$pie" "$work/"
[[ ! -e "$work/new.set" ]] || fail "a failed build left new.set"

# A build that fails on a write (here at the file-size limit) leaves an old set it writes beside
# whole and says nothing was written; an old set with a second hard link is rebuilt in place,
# emptied first, and then the message says it is lost.
for case in "no:nothing was written" "yes:the old set of this name was overwritten and is lost"; do
  linked=${case%%:*} consequence=${case#*:}
  rm -f "$work/limited.set" "$work/limited-link.set"
  cp "$set" "$work/limited.set"
  [[ $linked == yes ]] && ln "$work/limited.set" "$work/limited-link.set"
  output=$(trap '' XFSZ; ulimit -f 8; "$tool" build --force "$popUp" "$pie" "$work/limited.set" 2>&1)
  [[ $output == "splatto-set: the set could not be written completely; $consequence ("* ]] \
    || fail "a failed build (hard link: $linked) printed '$output'"
  if [[ $linked == no ]]; then same "$work/limited.set" "$set"; fi
done

# Info fails for files the game cannot use: not a set, cut short, or pictures that do not decode.
expect 1 "is not a Splatto image set file" info "$popUp"
head -c 3000 "$set" >"$work/cut.set"
expect 1 "is damaged" info "$work/cut.set"
printf 'not a bitmap' >"$work/text.bmp"
expect 0 "" build "$work/text.bmp" "$pie" "$work/broken.set"
expect 1 "^Bitmap 1: .*does not decode as a bitmap" info "$work/broken.set"
expect 1 "cannot show the pictures of this set" info "$work/broken.set"
head -c $(($(size "$popUp") / 2)) "$popUp" >"$work/half.bmp"
expect 0 "" build "$popUp" "$work/half.bmp" "$work/half.set"
expect 1 "^Bitmap 2: .*does not decode as a bitmap \(its pixel data is cut short\)$" info "$work/half.set"

# A strip in another picture format is stored as a 24-bit uncompressed bitmap of the same pixels;
# a file that is no picture at all is stored as it is (above), one Qt cannot decode is refused.
convert "$popUp" "$work/popup.png"
expect 0 "" build "$work/popup.png" "$pie" "$work/png.set"
expect 0 '^Bitmap 1: +pop-up strip, .*: 559 x 107, strip size ok$' info "$work/png.set"
mkdir "$work/png"
expect 0 "" extract "$work/png.set" "$work/png"
[[ $(head -c 2 "$work/png/PICT1.BMP") == BM ]] || fail "the converted strip is not a bitmap file"
[[ $(od -An -tu2 -j28 -N2 "$work/png/PICT1.BMP" | tr -d ' ') == 24 ]] || fail "the converted strip is not 24-bit"
[[ $(od -An -tu4 -j30 -N4 "$work/png/PICT1.BMP" | tr -d ' ') == 0 ]] || fail "the converted strip is compressed"
[[ $(compare -metric AE "$popUp" "$work/png/PICT1.BMP" null: 2>&1) == 0 ]] || fail "the converted strip's pixels differ"
head -c 100 "$work/popup.png" >"$work/cut.png"
expect 1 "cut.png" build "$work/cut.png" "$pie" "$work/cut-png.set"
[[ ! -e "$work/cut-png.set" ]] || fail "a refused picture left a set"
expect 1 "is one of the bitmap files" build --force "$work/popup.png" "$pie" "$work/popup.png"
[[ $(head -c 4 "$work/popup.png" | tail -c 3) == PNG ]] || fail "the output replaced the picture it was built from"

# --check and info say what the holes show for a strip of another size; the build still runs.
convert -size 500x107 xc:white BMP3:"$work/narrow.bmp"
output=$("$tool" build --check "$work/narrow.bmp" "$pie" "$work/narrow.set" 2>&1) || fail "build --check failed"
grep -q "narrow.bmp: pop-up strip 500 x 107: warning: frame 4 has only 52 of its 110 columns" <<<"$output" ||
  fail "build --check printed '$output'"
expect 0 "^ +warning: frame 4 has only 52 of its 110 columns" info "$work/narrow.set"
output=$("$tool" build --check "$popUp" "$pie" "$work/good.set" 2>&1)
[[ -z $output ]] || fail "build --check warned about the game's own strips: '$output'"

# Strip lays frames out as the game reads them: frame f at column 112 f, black columns between.
colours=(ff0000 00ff00 0000ff ffff00 00ffff ff00ff 808080 ff8000 0080ff 80ff00)
pixel() { convert "$1" -format "%[hex:u.p{$2,$3}]" info: 2>/dev/null | cut -c1-6 | tr 'A-F' 'a-f'; }
frames=()
for f in 0 1 2 3 4 5; do
  convert -size 111x107 "xc:#${colours[f]}" "$work/frame$f.png"
  frames+=("$work/frame$f.png")
done
expect 0 "" strip --pop-up "${frames[@]:0:5}" -o "$work/strip.bmp"
expect 0 "" build --check "$work/strip.bmp" "$pie" "$work/strip.set"
expect 0 '^Bitmap 1: .*559 x 107, strip size ok$' info "$work/strip.set"
[[ $(od -An -tu2 -j28 -N2 "$work/strip.bmp" | tr -d ' ') == 24 ]] || fail "the strip is not 24-bit"
for f in 0 1 2 3 4; do
  [[ $(pixel "$work/strip.bmp" $((112 * f)) 0) == "${colours[f]}" ]] || fail "frame $f does not start at $((112 * f))"
  [[ $(pixel "$work/strip.bmp" $((112 * f + 110)) 106) == "${colours[f]}" ]] || fail "frame $f is not 111 x 107"
done
[[ $(pixel "$work/strip.bmp" 111 50) == 000000 ]] || fail "column 111 is not a black separator"
expect 0 "" strip --pop-up "${frames[@]}" -o "$work/six.bmp"
[[ $(identify -format %wx%h "$work/six.bmp") == 671x107 ]] || fail "six frames do not make 671 x 107"
expect 1 "a pop-up strip takes 5 or 6 frames, not 4" strip --pop-up "${frames[@]:0:4}" -o "$work/four.bmp"
convert -size 100x50 xc:red "$work/small.png"
expect 1 "small.png is 100 x 50, not 111 x 107 \(--fit scales it\)" strip --pop-up "${frames[@]:0:4}" "$work/small.png" -o "$work/x.bmp"
[[ ! -e "$work/four.bmp" && ! -e "$work/x.bmp" ]] || fail "a refused strip was written"

# --fit scales a frame inside the box with its aspect kept, centred on the background colour.
convert -size 222x107 xc:red "$work/wide.png"
expect 0 "" strip --pop-up --fit --background '#0000ff' "${frames[@]:0:4}" "$work/wide.png" -o "$work/fit.bmp"
[[ $(pixel "$work/fit.bmp" $((448 + 55)) 10) == 0000ff ]] || fail "the fitted frame has no background above it"
[[ $(pixel "$work/fit.bmp" $((448 + 55)) 53) == ff0000 ]] || fail "the fitted frame is not in the middle"
expect 2 "--background needs a colour" strip --pop-up --fit --background nocolour "${frames[@]:0:5}" -o "$work/x.bmp"

# An animated GIF alone gives its frames in order; the pie strip is 106 rows high.
pies=()
for f in 0 1 2 3 4 5 6 7 8; do
  convert -size 111x106 "xc:#${colours[f]}" "$work/pie$f.png"
  pies+=("$work/pie$f.png")
done
convert "${pies[@]}" "$work/pie.gif"
expect 0 "" strip --pie "$work/pie.gif" -o "$work/piestrip.bmp"
[[ $(identify -format %wx%h "$work/piestrip.bmp") == 1007x106 ]] || fail "nine pie frames do not make 1007 x 106"
for f in 0 4 8; do
  [[ $(pixel "$work/piestrip.bmp" $((112 * f + 50)) 50) == "${colours[f]}" ]] || fail "GIF frame $f is not pie frame $f"
done

# Strip never replaces a file unasked, nor one of its own frames.
expect 1 "strip.bmp exists; use --force" strip --pop-up "${frames[@]:0:5}" -o "$work/strip.bmp"
expect 1 "is one of the frames" strip --pop-up --force "${frames[@]:0:5}" -o "$work/frame0.png"
[[ $(pixel "$work/frame0.png" 0 0) == ff0000 ]] || fail "strip replaced one of its frames"

# A template is at the strip's exact size with black separators, and builds into a set as it is.
expect 0 "" template --pop-up "$work/guide.png"
expect 0 "" template --pie "$work/pieguide.png"
[[ $(identify -format %wx%h "$work/guide.png") == 559x107 ]] || fail "the pop-up template is not 559 x 107"
[[ $(identify -format %wx%h "$work/pieguide.png") == 1007x106 ]] || fail "the pie template is not 1007 x 106"
[[ $(pixel "$work/pieguide.png" 783 20) == 000000 && $(pixel "$work/pieguide.png" 790 20) != 000000 ]] ||
  fail "the pie template's separators are not where the frames part"
output=$("$tool" build --check "$work/guide.png" "$work/pieguide.png" "$work/guide.set" 2>&1) || fail "a template did not build"
[[ -z $output ]] || fail "the templates built with '$output'"
expect 1 "guide.png exists; use --force" template --pop-up "$work/guide.png"
expect 2 "template needs --pop-up or --pie" template "$work/other.png"

# A thumbnail is a square of the size asked for, with the face of frame 4 in it.
convert -size 559x107 xc:white -fill '#00ff00' -draw 'rectangle 448,0 558,106' BMP3:"$work/face.bmp"
expect 0 "" build --name "Green" "$work/face.bmp" "$pie" "$work/face.set"
expect 0 "" thumbnail -s 64 "$work/face.set" "$work/face.png"
[[ $(identify -format %wx%h "$work/face.png") == 64x64 ]] || fail "the thumbnail is not 64 x 64"
[[ $(pixel "$work/face.png" 32 20) == 00ff00 ]] || fail "the thumbnail does not show frame 4"
expect 1 "is not a Splatto image set file" thumbnail "$popUp" "$work/no.png"
expect 2 "-s needs a size from 16 to 1024" thumbnail -s 8 "$work/face.set" "$work/no.png"
[[ ! -e "$work/no.png" ]] || fail "a failed thumbnail was written"

# A thumbnail replaces an existing output unasked, since file managers hand it a name to fill.
echo old >"$work/given.png"
expect 0 "" thumbnail "$work/face.set" "$work/given.png"
[[ $(identify -format %wx%h "$work/given.png") == 128x128 ]] || fail "the thumbnail did not replace the given file"

# A named pipe given as a frame is refused at once instead of waiting for a writer.
output=$(timeout 10 "$tool" strip --pop-up "$work/fifo.bmp" -o "$work/from-fifo.bmp" 2>&1)
[[ $? -eq 1 && $output == *"fifo.bmp: not a regular file" ]] || fail "strip on a pipe printed '$output'"

# Strip, template and thumbnail replace a link planted at their output with the picture itself;
# the file it points at keeps its bytes and no temporary file is left.
replaces_link() {  # replaces_link NAME ARGS...: ARGS and then the link NAME as the output
  local link="$work/links/$1"
  shift
  mkdir -p "$work/links"
  echo precious >"$work/links-target"
  ln -sfn "$work/links-target" "$link"
  expect 0 "" "$@" "$link"
  [[ ! -L $link && -s $link && $(cat "$work/links-target") == precious ]] || fail "'$*' wrote through a link"
}
replaces_link strip.bmp strip --pop-up --force "${frames[@]:0:5}" -o
replaces_link guide.png template --pop-up --force
replaces_link thumbnail.png thumbnail "$work/face.set"
[[ $(ls -A "$work/links") == $'guide.png\nstrip.bmp\nthumbnail.png' ]] || fail "links left $(ls -A "$work/links")"

# Names are bytes for every file the tool reads and writes, UTF-8 or not, and so are they in its
# messages.
odd=$'\xff'
mkdir "$work/d$odd"
expect 0 "" extract "$work/face.set" "$work/d$odd"
same "$work/d$odd/PICT1.BMP" "$work/face.bmp"
cp "$work/narrow.bmp" "$work/n$odd.bmp"
expect 0 "n$odd.bmp: pop-up strip 500 x 107: warning: frame 4" build --check "$work/n$odd.bmp" "$pie" "$work/n$odd.set"
expect 1 "n$odd.set exists; use --force" build "$work/n$odd.bmp" "$pie" "$work/n$odd.set"
expect 1 "n$odd.bmp is 500 x 107, not 111 x 107" strip --pop-up "$work/n$odd.bmp" "${frames[@]:1:4}" -o "$work/x.bmp"
echo "no picture" >"$work/j$odd.png"
expect 1 "^splatto-set: .*/j$odd.png: Unsupported image format$" strip --pop-up "$work/j$odd.png" -o "$work/x.bmp"
expect 1 "^splatto-set: .*/m$odd/t.png: No such file or directory$" template --pop-up "$work/m$odd/t.png"
cp "$work/frame0.png" "$work/f$odd.png"
expect 0 "" strip --pop-up "$work/f$odd.png" "${frames[@]:1:4}" -o "$work/s$odd.bmp"
expect 0 "" template --pop-up "$work/t$odd.png"
expect 0 "" thumbnail "$work/face.set" "$work/p$odd.png"
for made in "s$odd.bmp" "t$odd.png" "p$odd.png"; do
  [[ $(head -c 2 "$work/$made" 2>/dev/null) == BM || $(head -c 4 "$work/$made" 2>/dev/null | tail -c 3) == PNG ]] ||
    fail "no picture $made"
done

# A replacing write waits until the file is on the disk before it takes the name, so that a
# crash soon after finds the new file whole.
renames_after_fsync() {  # renames_after_fsync ARGS...: the run's fsync comes before its rename
  strace -f -qq -e trace=fsync,/^rename -o "$work/calls" "$tool" "$@" >/dev/null 2>&1
  [[ $(grep -Eo '^[0-9]+ +(fsync|rename[a-z0-9]*)' "$work/calls" | awk '{print $2}' | tr '\n' ' ') == "fsync rename"* ]] ||
    fail "'$*' renamed before fsync: $(cat "$work/calls")"
}
if strace -o /dev/null true 2>/dev/null; then
  renames_after_fsync build --force "$popUp" "$pie" "$work/synced.set"
  renames_after_fsync strip --pop-up --force "${frames[@]:0:5}" -o "$work/synced.bmp"
else
  echo "strace cannot run here: the order of fsync and rename is not checked"
fi

# Without a terminal there is no progress bar, and a build prints nothing at all.
output=$("$tool" build "$popUp" "$pie" "$work/quiet.set" 2>&1)
[[ -z $output ]] || fail "a build without a terminal printed '$output'"

# Usage errors exit 2 with a hint; --help and --version succeed.
expect 2 "no command given"
expect 2 "unknown command" frobnicate
expect 2 "--cursor needs a number from 1 to 7" build --cursor 8 "$popUp" "$pie" "$work/x.set"
expect 2 "--comment needs N=TEXT" build --comment 9=x "$popUp" "$pie" "$work/x.set"
expect 2 "--name holds at most 200 characters" build --name "$(printf 'n%.0s' {1..201})" "$popUp" "$pie" "$work/x.set"
expect 2 "build needs two bitmap files and the output file" build "$popUp" "$pie"
expect 2 "unknown option" build --colour red "$popUp" "$pie" "$work/x.set"
expect 2 "info needs exactly one set file" info
expect 2 "give only one of --pop-up and --pie" strip --pop-up --pie "$popUp" -o "$work/x.bmp"
expect 2 "strip needs --pop-up or --pie" strip "$popUp" -o "$work/x.bmp"
expect 2 "strip needs -o" strip --pie "$popUp"
[[ ! -e "$work/x.bmp" ]] || fail "a usage error wrote x.bmp"
[[ ! -e "$work/x.set" ]] || fail "a usage error wrote x.set"
expect 0 "^Usage: splatto-set info FILE" --help
expect 0 "^splatto-set [0-9]+\.[0-9]+\.[0-9]+$" --version
expect_gnu_conventions splatto-set

exit $((failures > 0))
