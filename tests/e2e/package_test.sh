#!/usr/bin/env bash
# The Debian package of the build folder: computed library dependencies, the files a desktop needs,
# and programs that run from the unpacked package alone.
set -uo pipefail
BUILD="$2"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for tool in cpack dpkg-deb dpkg-shlibdeps; do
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

# Rule: the dependencies are computed from the programs' libraries, Qt and the C library among them.
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
  [[ ", $depends," == *", $library "* ]] || fail "Depends lacks $library: $depends"
done

# Rule: the package holds every program that is built, and the desktop's files.
programs=(splatto splatto-code)
[[ -x "$BUILD/tools/splatto-set/splatto-set" ]] && programs+=(splatto-set)
for program in "${programs[@]}"; do
  [[ -x "$ROOT/usr/bin/$program" ]] || fail "usr/bin/$program is not in the package"
done
for file in share/applications/splatto.desktop share/applications/splatto-open-set.desktop \
    share/metainfo/io.github.splatto.Splatto.metainfo.xml share/mime/packages/splatto-imageset.xml \
    share/icons/hicolor/48x48/apps/splatto.png share/man/man6/splatto.6.gz share/man/man1/splatto-code.1.gz; do
  [[ -f "$ROOT/usr/$file" ]] || fail "usr/$file is not in the package"
done

# Rule: a code made by the packaged splatto-code verifies back to its score.
code=$("$ROOT/usr/bin/splatto-code" make 10)
[[ "$code" =~ ^[A-P]+$ ]] || fail "splatto-code make 10 printed '$code'"
verdict=$("$ROOT/usr/bin/splatto-code" verify "$code")
[[ "$verdict" == "$code: score 10" ]] || fail "splatto-code verify printed '$verdict'"

if [[ " ${programs[*]} " == *" splatto-set "* ]]; then
  # Rule: the packaged splatto-set tells the package's version.
  "$ROOT/usr/bin/splatto-set" --version | grep -q -- "$version" || fail "splatto-set --version does not say $version"
fi

# Rule: the packaged game prints the package's version and exits, without a display.
answer=$(QT_QPA_PLATFORM=offscreen timeout 10 "$ROOT/usr/bin/splatto" --version 2>"$WORK/version.err")
status=$?
[[ $status -eq 0 && "$answer" == "splatto $version" ]] \
  || fail "splatto --version exited $status and printed '$answer', not 'splatto $version'"

[[ $failures -eq 0 ]] && echo "PASS"
exit $((failures > 0))
