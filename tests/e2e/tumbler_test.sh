#!/usr/bin/env bash
# XFCE's thumbnail service as a real client: tumblerd on a private session bus, with the installed
# thumbnailer entry and MIME type, asked over D-Bus for a set's thumbnail, stores a picture of it.
# Tumbler creates the output file itself and reads it back through its own handle.
set -uo pipefail
BUILD="$2"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

tumblerd=/usr/lib/x86_64-linux-gnu/tumbler-1/tumblerd
[[ -x $tumblerd ]] || { echo "SKIP: tumbler is not installed (scripts/bootstrap installs it)"; exit 77; }
for tool in dbus-run-session gdbus update-mime-database identify; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
[[ -x "$BUILD/tools/splatto-set/splatto-set" ]] || { echo "SKIP: splatto-set is not built"; exit 77; }

ROOT="$WORK/root"
cmake --install "$BUILD" --prefix "$ROOT/usr" >"$WORK/install.log" 2>&1 || { cat "$WORK/install.log"; exit 1; }
update-mime-database "$ROOT/usr/share/mime" >/dev/null 2>&1
pictures="$(cd "$(dirname "$0")/../../src/assets/pictures" && pwd)"
set="$WORK/sets/cats.SET"
mkdir "$WORK/sets"
"$ROOT/usr/bin/splatto-set" build --name Cats "$pictures/popup.bmp" "$pictures/pie.bmp" "$set" ||
  { echo "FAIL: no set to ask for"; exit 1; }

export PATH="$ROOT/usr/bin:$PATH" XDG_DATA_DIRS="$ROOT/usr/share:/usr/share" XDG_CACHE_HOME="$WORK/cache"
export XDG_RUNTIME_DIR="$WORK/runtime" HOME="$WORK/home"
mkdir -m 700 "$XDG_RUNTIME_DIR" "$HOME"
uri="file://$set"
thumbnail="$XDG_CACHE_HOME/thumbnails/normal/$(printf '%s' "$uri" | md5sum | cut -d' ' -f1).png"

dbus-run-session -- bash -c '
  "$1" >"$2/tumblerd.log" 2>&1 &
  daemon=$!
  for _ in $(seq 100); do
    gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
      --method org.freedesktop.DBus.NameHasOwner org.freedesktop.thumbnails.Thumbnailer1 2>/dev/null |
      grep -q true && break
    sleep 0.1
  done
  gdbus call --session --dest org.freedesktop.thumbnails.Thumbnailer1 \
    --object-path /org/freedesktop/thumbnails/Thumbnailer1 --method org.freedesktop.thumbnails.Thumbnailer1.Queue \
    "[\"$3\"]" "[\"application/x-splatto-imageset\"]" normal default 0 >/dev/null
  for _ in $(seq 100); do [[ -s $4 ]] && break; sleep 0.1; done
  kill "$daemon"
' _ "$tumblerd" "$WORK" "$uri" "$thumbnail"

[[ -s $thumbnail ]] || { echo "FAIL: tumbler stored no thumbnail; its log: $(cat "$WORK/tumblerd.log")"; exit 1; }
size=$(identify -format %wx%h "$thumbnail" 2>/dev/null)
[[ $size == 128x128 ]] || { echo "FAIL: the stored thumbnail is '$size', not a 128 x 128 picture"; exit 1; }
left=$(find "$WORK/sets" -mindepth 1 -not -name cats.SET)
[[ -z $left ]] || { echo "FAIL: left beside the set: $left"; exit 1; }
exit 0
