#!/usr/bin/env bash
# GNOME's thumbnail factory as a real client: GnomeDesktop's DesktopThumbnailFactory, with the
# installed thumbnailer entry and MIME type, makes a set's thumbnail. It runs the thumbnailer in a
# sandbox without XDG_RUNTIME_DIR in a folder of its own, and warns about anything left there.
set -uo pipefail
BUILD="$2"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

python=/usr/bin/python3
"$python" -c "import gi; gi.require_version('GnomeDesktop', '3.0')" 2>/dev/null ||
  { echo "SKIP: python3-gi or gir1.2-gnomedesktop-3.0 is not installed (scripts/bootstrap installs them)"; exit 77; }
command -v update-mime-database >/dev/null || { echo "SKIP: update-mime-database is not installed"; exit 77; }
[[ -x "$BUILD/tools/splatto-set/splatto-set" ]] || { echo "SKIP: splatto-set is not built"; exit 77; }

# The factory's sandbox shows the thumbnailer /usr alone, so the game is installed below it, in a
# folder of the test's own that goes with it.
[[ -w /usr/local/lib ]] || { echo "SKIP: /usr/local/lib is not writable, and the sandbox shows only /usr"; exit 77; }
PREFIX="$(mktemp -d /usr/local/lib/splatto-e2e.XXXXXX)"
trap 'rm -rf "$WORK" "$PREFIX"' EXIT
cmake --install "$BUILD" --prefix "$PREFIX" >"$WORK/install.log" 2>&1 || { cat "$WORK/install.log"; exit 1; }
update-mime-database "$PREFIX/share/mime" >/dev/null 2>&1
pictures="$(cd "$(dirname "$0")/../../src/assets/pictures" && pwd)"
mkdir "$WORK/sets"
set="$WORK/sets/cats.SET"
"$PREFIX/bin/splatto-set" build --name Cats "$pictures/popup.bmp" "$pictures/pie.bmp" "$set" ||
  { echo "FAIL: no set to ask for"; exit 1; }

export PATH="$PREFIX/bin:$PATH" XDG_DATA_DIRS="$PREFIX/share:/usr/share" XDG_CACHE_HOME="$WORK/cache"
export HOME="$WORK/home" G_MESSAGES_DEBUG=all
# LeakSanitizer cannot look at a process inside the factory's sandbox; a sanitized build's tool
# there is checked for everything else.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
mkdir "$HOME"
"$python" - "file://$set" >"$WORK/factory.log" 2>&1 <<'PYTHON'
import sys
import gi
gi.require_version("GnomeDesktop", "3.0")
from gi.repository import GnomeDesktop

factory = GnomeDesktop.DesktopThumbnailFactory.new(GnomeDesktop.DesktopThumbnailSize.NORMAL)
uri, mime = sys.argv[1], "application/x-splatto-imageset"
if not factory.can_thumbnail(uri, mime, 0):
    sys.exit("the factory knows no thumbnailer for " + mime)
picture = factory.generate_thumbnail(uri, mime, None)
print("thumbnail", picture.get_width(), picture.get_height())
PYTHON
status=$?
[[ $status -eq 0 ]] || { echo "FAIL: the factory made no thumbnail: $(cat "$WORK/factory.log")"; exit 1; }
grep -q '^thumbnail 128 128$' "$WORK/factory.log" ||
  { echo "FAIL: the factory's thumbnail is not 128 x 128: $(cat "$WORK/factory.log")"; exit 1; }
if grep -qi 'left files\|XDG_RUNTIME_DIR' "$WORK/factory.log"; then
  echo "FAIL: the thumbnailer left something behind or wanted a runtime folder: $(cat "$WORK/factory.log")"
  exit 1
fi
left=$(find "$WORK/sets" -mindepth 1 -not -name cats.SET)
[[ -z $left ]] || { echo "FAIL: left beside the set: $left"; exit 1; }
exit 0
