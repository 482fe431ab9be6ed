#!/usr/bin/env bash
# Two runs at once into one output, again and again: the result is always one whole output, and
# never do both runs report success for a name that only one of them may take.
set -uo pipefail
BUILD="$2"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

set_tool="$BUILD/tools/splatto-set/splatto-set"
code_tool="$BUILD/tools/splatto-code/splatto-code"
[[ -x $set_tool && -x $code_tool ]] || { echo "SKIP: the tools are not built"; exit 77; }
pictures="$(cd "$(dirname "$0")/../../src/assets/pictures" && pwd)"
popUp="$pictures/popup.bmp"
pie="$pictures/pie.bmp"
rounds=15

# The two sets the runs write, told apart by name.
"$set_tool" build --name One "$popUp" "$pie" "$WORK/one.ref" && "$set_tool" build --name Two "$popUp" "$pie" "$WORK/two.ref" ||
  { echo "FAIL: no reference sets"; exit 1; }
whole() { cmp -s "$1" "$WORK/one.ref" || cmp -s "$1" "$WORK/two.ref"; }

# race OUTPUT ARGS...: two builds named One and Two at once; their exit statuses in $statuses.
race() {
  local output="$1"
  shift
  "$set_tool" build "$@" --name One "$popUp" "$pie" "$output" 2>"$WORK/one.err" &
  local first=$!
  "$set_tool" build "$@" --name Two "$popUp" "$pie" "$output" 2>"$WORK/two.err" &
  local second=$!
  wait "$first"
  local a=$?
  wait "$second"
  statuses="$a $?"
}

for round in $(seq $rounds); do
  # A set with a second hard link is rebuilt in place: the runs take turns, and both names hold
  # one whole set.
  rm -f "$WORK/linked.SET" "$WORK/other.SET"
  cp "$WORK/one.ref" "$WORK/linked.SET"
  ln "$WORK/linked.SET" "$WORK/other.SET"
  race "$WORK/linked.SET" --force
  [[ $statuses == "0 0" ]] || fail "round $round: builds in place exited $statuses: $(cat "$WORK"/*.err)"
  whole "$WORK/linked.SET" || fail "round $round: two builds in place left a damaged set"
  [[ "$WORK/linked.SET" -ef "$WORK/other.SET" ]] || fail "round $round: the hard link was broken"

  # A new name is taken by one run only; the other says why it wrote nothing.
  rm -f "$WORK/new.SET"
  race "$WORK/new.SET"
  [[ $statuses == "0 1" || $statuses == "1 0" ]] || fail "round $round: two builds to a new name exited $statuses"
  whole "$WORK/new.SET" || fail "round $round: two builds to a new name left a damaged set"
  grep -hqE "exists|created by another program" "$WORK/one.err" "$WORK/two.err" ||
    fail "round $round: the losing build said '$(cat "$WORK"/*.err)'"
done

# The same for the score table's output, over a list long enough that the two runs overlap.
for i in $(seq 20000); do printf 'Player%d\tABCDEFGH\n' "$i"; done >"$WORK/list"
for round in $(seq $rounds); do
  rm -f "$WORK/table.txt"
  "$code_tool" table -o "$WORK/table.txt" "$WORK/list" 2>"$WORK/one.err" &
  first=$!
  "$code_tool" table -o "$WORK/table.txt" "$WORK/list" 2>"$WORK/two.err" &
  second=$!
  wait "$first"
  a=$?
  wait "$second"
  b=$?
  [[ "$a $b" == "0 1" || "$a $b" == "1 0" ]] || fail "round $round: two tables to a new name exited $a $b"
  grep -q "Splatto high scores" "$WORK/table.txt" || fail "round $round: the table is not whole"
done
[[ -z $(find "$WORK" -name '.~splatto-*') ]] || fail "pending files were left behind"
exit $((failures > 0))
