#!/usr/bin/env bash
# Runs ended by SIGTERM, SIGINT or SIGHUP at random moments leave nothing behind: no pending file
# beside the output, no converted strip or folder in the temporary folder.
set -uo pipefail
BUILD="$2"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

command -v convert >/dev/null || { echo "SKIP: convert is not installed (scripts/bootstrap installs it)"; exit 77; }
set_tool="$BUILD/tools/splatto-set/splatto-set"
code_tool="$BUILD/tools/splatto-code/splatto-code"
[[ -x $set_tool && -x $code_tool ]] || { echo "SKIP: the tools are not built"; exit 77; }
export TMPDIR="$WORK/tmp" XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$TMPDIR" "$XDG_RUNTIME_DIR"
mkdir "$WORK/out"
pictures="$(cd "$(dirname "$0")/../../src/assets/pictures" && pwd)"
convert "$pictures/popup.bmp" "$WORK/popup.png"
convert "$pictures/pie.bmp" "$WORK/pie.png"
for i in $(seq 20000); do printf 'Player%d\tABCDEFGH\n' "$i"; done >"$WORK/list"

# stop SIGNAL COMMAND...: starts the command, ends it with SIGNAL after 0 to 60 ms, waits for it.
stop() {
  local signal="$1"
  shift
  "$@" >/dev/null 2>&1 &
  local run=$!
  sleep "0.0$((RANDOM % 60))"
  kill -s "$signal" "$run" 2>/dev/null
  wait "$run" 2>/dev/null
}

echo old >"$WORK/old"
signals=(TERM INT HUP)
for round in $(seq 60); do
  signal=${signals[round % 3]}
  cp "$WORK/old" "$WORK/out/old.SET"
  stop "$signal" "$set_tool" build --force "$WORK/popup.png" "$WORK/pie.png" "$WORK/out/old.SET"
  stop "$signal" "$code_tool" table -o "$WORK/out/table.txt" --report "$WORK/out/report.txt" "$WORK/list"
  left=$(cd "$WORK" && find out tmp -mindepth 1 -not -name old.SET -not -name table.txt -not -name report.txt)
  [[ -z $left ]] || fail "round $round (SIG$signal) left: $left"
  cmp -s "$WORK/out/old.SET" "$WORK/old" || "$set_tool" info "$WORK/out/old.SET" >/dev/null 2>&1 ||
    fail "round $round (SIG$signal): the set is neither the old one nor a whole new one"
  rm -f "$WORK"/out/*
done
exit $((failures > 0))
