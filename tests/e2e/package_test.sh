#!/usr/bin/env bash
# The Debian package of the build folder: computed library dependencies, the files a desktop needs,
# the documents a distribution asks for, programs that run from the unpacked package alone, and
# lintian's verdict.
set -uo pipefail
BUILD="$2"
SOURCE="$(cd "$(dirname "$0")/../.." && pwd)"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for tool in cpack dpkg-deb dpkg-shlibdeps lintian; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/bootstrap installs it)"; exit 77; }
done
[[ -x "$BUILD/tools/splatto-code/splatto-code" ]] || { echo "SKIP: splatto-code is not built yet"; exit 77; }

cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$WORK/package" >"$WORK/cpack.log" 2>&1 \
  || { cat "$WORK/cpack.log"; exit 1; }
debs=("$WORK"/package/*.deb)
[[ ${#debs[@]} -eq 1 && -f "${debs[0]}" ]] || { echo "FAIL: cpack made no single package: ${debs[*]}"; exit 1; }
deb="${debs[0]}"
ROOT="$WORK/root"
dpkg-deb -x "$deb" "$ROOT" || { echo "FAIL: dpkg-deb cannot unpack $deb"; exit 1; }
version=$(dpkg-deb -f "$deb" Version)
upstream=${version%-*}

# Rule: the dependencies are computed from the programs' libraries, Qt and the C library among them.
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
  [[ ", $depends," == *", $library "* ]] || fail "Depends lacks $library: $depends"
done

# Rule: the package holds every program that is built, the game among the games and the tools
# beside the other programs, and the desktop's files.
[[ -x "$ROOT/usr/games/splatto" ]] || fail "usr/games/splatto is not in the package"
[[ -e "$ROOT/usr/bin/splatto" ]] && fail "the game is in usr/bin, not only in usr/games"
tools=(splatto-code)
[[ -x "$BUILD/tools/splatto-set/splatto-set" ]] && tools+=(splatto-set)
for tool in "${tools[@]}"; do
  [[ -x "$ROOT/usr/bin/$tool" ]] || fail "usr/bin/$tool is not in the package"
done
for file in share/applications/splatto.desktop share/applications/splatto-open-set.desktop \
    share/metainfo/io.github.splatto.Splatto.metainfo.xml share/mime/packages/splatto-imageset.xml \
    share/icons/hicolor/48x48/apps/splatto.png share/man/man6/splatto.6.gz share/man/man1/splatto-code.1.gz; do
  [[ -f "$ROOT/usr/$file" ]] || fail "usr/$file is not in the package"
done

# Rule: the documents: the licences in Debian's copyright format, both change logs, and the README
# under the name the game-over dialog gives it.
doc="$ROOT/usr/share/doc/splatto"
head -n 1 "$doc/copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  || fail "the copyright file is not in the machine-readable format"
grep -qx 'License: GPL-3+' "$doc/copyright" || fail "the copyright file does not name GPL-3+"
# The embedded font's licence, its full text with the game.
grep -qx 'License: OFL-1.1' "$doc/copyright" && grep -q 'SIL OPEN FONT LICENSE Version 1.1' "$doc/copyright" \
  || fail "the copyright file does not carry the shipped font's licence"
zcat "$doc/changelog.Debian.gz" | head -n 1 | grep -q "^splatto ($version) " \
  || fail "changelog.Debian.gz does not begin with version $version"
zcat "$doc/changelog.gz" | grep -q "^## $upstream " || fail "changelog.gz has no entry for $upstream"
for readme in README.md README.TXT; do
  cmp -s "$doc/$readme" "$SOURCE/README.md" || fail "usr/share/doc/splatto/$readme is not the README"
done

# Rule: every file that the packaged README and the documents it leads to link to is in the package.
for page in "$doc/README.md" "$doc/docs/MAKING-SETS.md"; do
  [[ -f "$page" ]] || { fail "${page#"$ROOT"} is not in the package"; continue; }
  for link in $(grep -o -E '\]\([^)#:]+\)' "$page" | sed -E 's/^\]\((.*)\)$/\1/'); do
    [[ -f "$(dirname "$page")/$link" ]] || fail "${page#"$ROOT"} links to $link, which the package does not hold"
  done
done

# Rule: lintian finds no error and no warning, but those the committed overrides explain, each
# override after a comment that gives its reason.
lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$WORK/lintian.log" 2>&1 \
  || { grep -v '^running with root' "$WORK/lintian.log"; fail "lintian reports errors or warnings"; }
awk '/^#/ { reason = 1; next } /^[^[:space:]]/ && !reason { print } { reason = 0 }' \
    "$SOURCE/data/debian/splatto.lintian-overrides" >"$WORK/unexplained"
[[ -s "$WORK/unexplained" ]] && fail "lintian overrides without a reason: $(cat "$WORK/unexplained")"

# Rule: a code made by the packaged splatto-code verifies back to its score.
code=$("$ROOT/usr/bin/splatto-code" make 10)
[[ "$code" =~ ^[A-P]+$ ]] || fail "splatto-code make 10 printed '$code'"
verdict=$("$ROOT/usr/bin/splatto-code" verify "$code")
[[ "$verdict" == "$code: score 10" ]] || fail "splatto-code verify printed '$verdict'"

if [[ " ${tools[*]} " == *" splatto-set "* ]]; then
  # Rule: the packaged splatto-set tells the game's version.
  "$ROOT/usr/bin/splatto-set" --version | grep -q -- "$upstream" || fail "splatto-set --version does not say $upstream"
fi

# Rule: the packaged game prints the game's version first and exits, without a display.
answer=$(QT_QPA_PLATFORM=offscreen timeout 10 "$ROOT/usr/games/splatto" --version 2>"$WORK/version.err")
status=$?
[[ $status -eq 0 && "${answer%%$'\n'*}" == "splatto $upstream" ]] \
  || fail "splatto --version exited $status and printed '$answer', not 'splatto $upstream' first"

[[ $failures -eq 0 ]] && echo "PASS"
exit $((failures > 0))
