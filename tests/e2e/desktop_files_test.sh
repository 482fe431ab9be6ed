#!/usr/bin/env bash
# What `cmake --install` puts in place for the desktop: valid entries, metadata, MIME type, icons
# and manual pages that find each other, checked in a scratch root as a desktop would use them.
set -uo pipefail
BUILD="$2"
SOURCE="$(cd "$(dirname "$0")/../.." && pwd)"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for tool in desktop-file-validate update-desktop-database appstreamcli update-mime-database gio groff identify; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/bootstrap installs it)"; exit 77; }
done

ROOT="$WORK/root"
SHARE="$ROOT/usr/share"
cmake --install "$BUILD" --prefix "$ROOT/usr" >"$WORK/install.log" 2>&1 || { cat "$WORK/install.log"; exit 1; }

# Rule: the files of the Debian package alone stay out of a plain install.
for file in share/lintian/overrides/splatto share/doc/splatto/changelog.Debian.gz; do
  [[ -e "$ROOT/usr/$file" ]] && fail "a plain install puts usr/$file in place, which only the package carries"
done

# Runs a command as a desktop session whose only data folder is the scratch root's, with a
# recording `splatto` first on the path in place of the game.
mkdir -p "$WORK/bin" "$WORK/home" "$WORK/config"
cat >"$WORK/bin/splatto" <<EOF
#!/bin/sh
printf '%s\n' "\$#" "\$@" >"$WORK/args.tmp" && mv "$WORK/args.tmp" "$WORK/args"
EOF
chmod +x "$WORK/bin/splatto"
as_desktop() {
  env PATH="$WORK/bin:$PATH" XDG_DATA_HOME="$WORK/home" XDG_DATA_DIRS="$SHARE" \
    XDG_CONFIG_HOME="$WORK/config" XDG_CONFIG_DIRS="$WORK/config" "$@"
}

# The arguments the recording game was started with, one a line after their count.
launched_with() {
  rm -f "$WORK/args"
  as_desktop "$@" >/dev/null 2>&1 || { echo "($* failed)"; return; }
  for _ in $(seq 100); do [[ -f "$WORK/args" ]] && break; sleep 0.05; done
  cat "$WORK/args" 2>/dev/null || echo "(not started)"
}

# Rule: both desktop entries pass desktop-file-validate.
for entry in splatto.desktop splatto-open-set.desktop; do
  [[ -f "$SHARE/applications/$entry" ]] || { fail "$entry is not installed"; continue; }
  desktop-file-validate "$SHARE/applications/$entry" || fail "$entry does not validate"
done

# Rule: the menu entry starts the plain game; opening a set from the file manager passes it
# after -K as one argument, blanks and all; the set opener is the set type's default application.
printf 'SPLATTO2 Image Set' >"$WORK/my beach.SET"
as_desktop update-mime-database "$SHARE/mime" || fail "update-mime-database refused the MIME package"
as_desktop update-desktop-database "$SHARE/applications"
menu=$(launched_with gio launch "$SHARE/applications/splatto.desktop")
[[ "$menu" == "0" ]] || fail "the menu entry started the game with: $menu"
opened=$(launched_with gio open "$WORK/my beach.SET")
[[ "$opened" == $'2\n-K\n'"$WORK/my beach.SET" ]] || fail "opening a set started the game with: $opened"
default=$(as_desktop gio mime application/x-splatto-imageset 2>&1 | head -n 1)
[[ "$default" == *"splatto-open-set.desktop"* ]] || fail "default application for sets: $default"
grep -qx 'NoDisplay=true' "$SHARE/applications/splatto-open-set.desktop" \
  || fail "the set opener shows in the menu next to the game"

# Rule: the AppStream metadata validates alone and against the installed tree (desktop entry found).
metainfo="$SHARE/metainfo/io.github.splatto.Splatto.metainfo.xml"
appstreamcli validate --no-net "$metainfo" >"$WORK/validate.log" 2>&1 || { cat "$WORK/validate.log"; fail "metainfo does not validate"; }
appstreamcli validate-tree --no-net "$ROOT" >"$WORK/tree.log" 2>&1 || { cat "$WORK/tree.log"; fail "installed tree does not validate"; }
grep -Eq '@[A-Z_]+@' "$metainfo" && fail "metainfo keeps an unfilled @-name"

# Rule: every screenshot the metadata shows is one of the repository's docs/screenshot-*.png.
shots=$(sed -n 's|.*<image>.*/\(screenshot-[^<]*\)</image>.*|\1|p' "$metainfo")
[[ -n "$shots" ]] || fail "metainfo shows no screenshot"
for shot in $shots; do
  [[ -f "$SOURCE/docs/$shot" ]] || fail "metainfo shows $shot, which docs/ does not hold"
done

# Rule: a file is a set by its first 18 bytes, whatever its name; other bytes under a .SET name
# are still claimed by the name, and other bytes under another name are not a set.
while IFS='|' read -r name bytes expected; do
  printf '%s\0\0\0\0' "$bytes" >"$WORK/$name"
  actual=$(as_desktop gio info -a standard::content-type "$WORK/$name" | sed -n 's/.*content-type: //p')
  if [[ "$expected" == set ]]; then
    [[ "$actual" == application/x-splatto-imageset ]] || fail "$name ($bytes) is seen as $actual"
  else
    [[ "$actual" != application/x-splatto-imageset ]] || fail "$name ($bytes) is taken for a set"
  fi
done <<'CASES'
beach.SET|SPLATTO2 Image Set|set
old.set|SPLATTOS Image Set|set
download.bin|SPLATTO2 Image Set|set
legacy-without-extension|SPLATTOS Image Set|set
renamed.SET|just some text|set
other.bin|SPLATTO3 Image Set|other
truncated.bin|SPLATTO2 Image|other
CASES

# Rule: every icon of the source is installed in the hicolor folder of its size, unchanged, and
# the menu's usual sizes are all there.
for icon in "$SOURCE"/src/assets/icons/splatto-*.png; do
  size=$(basename "$icon" .png); size=${size#splatto-}
  installed="$SHARE/icons/hicolor/${size}x${size}/apps/splatto.png"
  cmp -s "$icon" "$installed" || fail "icon $size is not installed as $installed"
  [[ "$(identify -format '%wx%h' "$installed" 2>/dev/null)" == "${size}x${size}" ]] \
    || fail "icon $installed is not ${size}x${size}"
done
for size in 16 32 48 64 128 256 512; do
  [[ -f "$SHARE/icons/hicolor/${size}x${size}/apps/splatto.png" ]] || fail "no ${size}x${size} icon"
done
if compgen -G "$SOURCE/src/assets/icons/*.svg" >/dev/null; then
  [[ -f "$SHARE/icons/hicolor/scalable/apps/splatto.svg" ]] || fail "the scalable icon is not installed"
fi

# Rule: each installed program has its manual page, which renders without a warning.
for program in "$ROOT"/usr/bin/* "$ROOT"/usr/games/*; do
  name=$(basename "$program")
  pages=("$SHARE"/man/man[16]/"$name".[16].gz)
  [[ -f "${pages[0]}" ]] || { fail "$name has no manual page"; continue; }
  warnings=$(zcat "${pages[0]}" | groff -man -Tutf8 -ww -z 2>&1)
  [[ -z "$warnings" ]] || fail "${pages[0]}: $warnings"
done
[[ -f "$SHARE/man/man6/splatto.6.gz" ]] || fail "the game's page is not in section 6"

[[ $failures -eq 0 ]] && echo "PASS"
exit $((failures > 0))
