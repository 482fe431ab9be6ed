#!/usr/bin/env bash
# Every command that writes a named file, over every kind of thing that may stand at that name:
# what it must get (a new file, a stream, a refusal) and that no input, device or other file is
# ever lost. Devices and /dev/stdout are private copies (mknod, a link to /proc/self/fd/1), so a
# fault replaces nothing of the system's.
set -uo pipefail
BUILD="$2"
WORK="$(mktemp -d)"
mounts=()
cleanup() {
  for m in "${mounts[@]}"; do umount "$m" 2>/dev/null; done
  rm -rf "$WORK"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

command -v convert >/dev/null || { echo "SKIP: convert is not installed (scripts/bootstrap installs it)"; exit 77; }
set_tool="$BUILD/tools/splatto-set/splatto-set"
code_tool="$BUILD/tools/splatto-code/splatto-code"
[[ -x $set_tool && -x $code_tool ]] || { echo "SKIP: the tools are not built"; exit 77; }
export XDG_RUNTIME_DIR="$WORK/runtime" TMPDIR="$WORK/tmp"
mkdir -m 700 "$XDG_RUNTIME_DIR" "$TMPDIR"

pictures="$(cd "$(dirname "$0")/../../src/assets/pictures" && pwd)"
in="$WORK/in"
mkdir "$in"
cp "$pictures/popup.bmp" "$pictures/pie.bmp" "$in/"
"$set_tool" build "$in/popup.bmp" "$in/pie.bmp" "$in/cats.SET" || { echo "FAIL: no set to start from"; exit 1; }
frames=()
for f in 0 1 2 3 4; do
  convert -size 111x107 xc:red "$in/frame$f.png"
  frames+=("$in/frame$f.png")
done
printf 'Ann\tABCDEFGH\n' >"$in/list"

run_build() { "$set_tool" build --force "$in/popup.bmp" "$in/pie.bmp" "$1"; }
run_strip() { "$set_tool" strip --pop-up --force "${frames[@]}" -o "$1"; }
run_template() { "$set_tool" template --pop-up --force "$1"; }
run_thumbnail() { "$set_tool" thumbnail "$in/cats.SET" "$1"; }
run_table() { "$code_tool" table -o "$1" "$in/list"; }
run_report() { "$code_tool" table --report "$1" "$in/list"; }

valid_build() { "$set_tool" info "$1" >/dev/null 2>&1; }
valid_strip() { [[ $(head -c 2 "$1") == BM ]]; }
valid_template() { [[ $(head -c 4 "$1" | tail -c 3) == PNG ]]; }
valid_thumbnail() { valid_template "$1"; }
valid_table() { grep -q "Splatto high scores" "$1"; }
valid_report() { grep -qE "entr(y|ies) read" "$1"; }

declare -A input=([build]="$in/popup.bmp" [strip]="$in/frame0.png" [thumbnail]="$in/cats.SET" [table]="$in/list"
  [report]="$in/list")
commands=(build strip template thumbnail table report)

# run COMMAND OUTPUT: the command's exit status in $status and what it printed in $said.
run() {
  said=$("run_$1" "$2" 2>&1 >"$WORK/stdout.got")
  status=$?
}
# expect_refused COMMAND KIND PATTERN: exit 1 and a message matching PATTERN.
expect_refused() {
  [[ $status -eq 1 ]] || fail "$1 to $2 exited $status, not 1"
  grep -Eq -- "$3" <<<"$said" || fail "$1 to $2 said '$said', not '$3'"
}
expect_done() {
  [[ $status -eq 0 ]] || fail "$1 to $2 exited $status: $said"
}
no_leftovers() {
  local left
  left=$(find "$@" -name '.~splatto-*' 2>/dev/null)
  [[ -z $left ]] || fail "left behind: $left"
}
# Waits until process $1 waits in its open of a pipe, where it already counts as its reader.
reading() {
  for _ in $(seq 100); do
    [[ $(cut -d' ' -f3 "/proc/$1/stat" 2>/dev/null) == S && $(readlink "/proc/$1/exe") == */cat ]] && return 0
    sleep 0.05
  done
  fail "the reader of $2 did not start"
}
# The inputs keep their bytes whatever happens.
md5sum "$in"/* >"$WORK/inputs.md5"

for c in "${commands[@]}"; do
  d="$WORK/$c"
  mkdir "$d"

  # A new name, and an old regular file: a complete new file takes the name.
  for kind in new old; do
    [[ $kind == old ]] && echo old >"$d/$kind"
    run "$c" "$d/$kind"
    expect_done "$c" "$kind"
    [[ -f $d/$kind && ! -L $d/$kind ]] && "valid_$c" "$d/$kind" || fail "$c to $kind wrote no valid file"
  done

  # A link: a set build writes where it leads, any other output replaces the link itself.
  echo precious >"$d/target"
  ln -s "$d/target" "$d/link"
  ln -s "$d/nowhere" "$d/dangling"
  for kind in link dangling; do
    run "$c" "$d/$kind"
    expect_done "$c" "$kind"
    if [[ $c == build ]]; then
      [[ -L $d/$kind ]] || fail "build replaced the $kind link"
      "valid_$c" "$d/$kind" || fail "build through a $kind link wrote no valid set"
    else
      [[ -f $d/$kind && ! -L $d/$kind ]] && "valid_$c" "$d/$kind" || fail "$c did not replace the $kind link"
      [[ $(cat "$d/target") == precious && ! -e $d/nowhere ]] || fail "$c wrote through the $kind link"
    fi
  done

  # A pipe nobody reads is refused at once; one with a reader gets the output as a stream.
  mkfifo "$d/fifo"
  run "$c" "$d/fifo"
  expect_refused "$c" "a pipe without reader" "a pipe that nobody reads"
  cat "$d/fifo" >"$d/from-fifo" &
  reader=$!
  reading "$reader" "$d/fifo"
  run "$c" "$d/fifo"
  wait "$reader"
  expect_done "$c" "a pipe with a reader"
  [[ -p $d/fifo ]] && "valid_$c" "$d/from-fifo" || fail "$c did not write into the pipe"

  # Devices are written into and stay devices: /dev/null swallows, /dev/full fails with its reason.
  mknod "$d/null" c 1 3
  mknod "$d/full" c 1 7
  run "$c" "$d/null"
  expect_done "$c" "a null device"
  run "$c" "$d/full"
  expect_refused "$c" "a full device" "No space left on device"
  [[ -c $d/null && -c $d/full ]] || fail "$c replaced a device node"

  # /dev/stdout, as a pipe and as a file: the output goes where standard output goes.
  ln -s /proc/self/fd/1 "$d/stdout"
  said=$("run_$c" "$d/stdout" 2>/dev/null | cat >"$d/piped"; echo "${PIPESTATUS[0]}")
  [[ $said == 0 ]] && "valid_$c" "$d/piped" || fail "$c to /dev/stdout in a pipe gave status $said"
  "run_$c" "$d/stdout" >"$d/redirected" 2>/dev/null || fail "$c to /dev/stdout as a file failed"
  "valid_$c" "$d/redirected" || fail "$c to /dev/stdout as a file wrote nothing valid"
  [[ -L $d/stdout ]] || fail "$c replaced the /dev/stdout link"

  # A folder is refused and stays.
  mkdir "$d/folder"
  run "$c" "$d/folder"
  expect_refused "$c" "a folder" "is a folder"
  [[ -d $d/folder ]] || fail "$c replaced a folder"

  # The input itself, under another name or through a link, is refused.
  if [[ -n ${input[$c]:-} ]]; then
    ln "${input[$c]}" "$d/same"
    ln -s "${input[$c]}" "$d/same-link"
    for kind in same same-link; do
      run "$c" "$d/$kind"
      expect_refused "$c" "its input as $kind" "is one of the (input files|bitmap files|frames)"
    done
  fi
  no_leftovers "$d"
done
md5sum --quiet -c "$WORK/inputs.md5" || fail "an input changed"

# A file manager's thumbnail file that exists already is written into, so the handle it holds
# reads the picture.
echo placeholder >"$WORK/held.png"
exec 3<"$WORK/held.png"
run thumbnail "$WORK/held.png"
expect_done thumbnail "a file held open"
head -c 4 <&3 | tail -c 3 | grep -q PNG || fail "the handle held on the thumbnail reads no PNG"
exec 3<&-

# A read-only and a full small file system: a failure with the system's reason, the old file as
# it was, nothing left behind.
mounted=yes
for fs in ro full; do
  mkdir "$WORK/$fs"
  mount -t tmpfs -o size=64k tmpfs "$WORK/$fs" 2>/dev/null || { mounted=no; break; }
  mounts+=("$WORK/$fs")
done
if [[ $mounted == yes ]]; then
  for c in "${commands[@]}"; do echo old >"$WORK/ro/$c.old"; done
  mount -o remount,ro "$WORK/ro"
  for c in "${commands[@]}"; do
    for name in "$c.new" "$c.old"; do
      run "$c" "$WORK/ro/$name"
      expect_refused "$c" "a read-only file system ($name)" "Read-only file system"
    done
  done
  for c in "${commands[@]}"; do
    echo old >"$WORK/full/$c.old"
    [[ $c == thumbnail ]] && rm "$WORK/full/$c.old"  # its existing file is written in place
  done
  dd if=/dev/zero of="$WORK/full/filler" bs=1k count=100 2>/dev/null
  for c in "${commands[@]}"; do
    for name in "$c.new" "$c.old"; do
      [[ $c == thumbnail && $name == *.old ]] && continue
      run "$c" "$WORK/full/$name"
      expect_refused "$c" "a full file system ($name)" "No space left on device|not enough disk space"
      [[ $name == *.new && ! -e $WORK/full/$name ]] || [[ $name == *.old && $(cat "$WORK/full/$name") == old ]] ||
        fail "$c on a full file system left $name changed"
    done
  done
  no_leftovers "$WORK/full"
  # Extract writes both bitmaps or neither.
  run_extract() { "$set_tool" extract "$in/cats.SET" "$1"; }
  run extract "$WORK/full"
  expect_refused extract "a full file system" "No space left on device"
  [[ ! -e $WORK/full/PICT1.BMP && ! -e $WORK/full/PICT2.BMP ]] || fail "extract on a full disk left a bitmap"
  no_leftovers "$WORK/full"
fi

# Extract refuses to replace the set it reads, whatever the name it has in the folder.
mkdir "$WORK/extract"
ln "$in/cats.SET" "$WORK/extract/PICT2.BMP"
"$set_tool" extract --force "$in/cats.SET" "$WORK/extract" 2>/dev/null && fail "extract replaced its own set"
cmp -s "$in/cats.SET" "$WORK/extract/PICT2.BMP" || fail "extract changed the set"
[[ ! -e $WORK/extract/PICT1.BMP ]] || fail "a refused extract wrote PICT1.BMP"

[[ $mounted == no && $failures -eq 0 ]] && { echo "SKIP: cannot mount a small file system here"; exit 77; }
exit $((failures > 0))
