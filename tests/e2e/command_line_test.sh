#!/usr/bin/env bash
# The game's own command line: --help and --version as GNU programs have them, and one line on
# standard error for an unknown option, while the game starts all the same and ignores it.
set -uo pipefail
tool="$1"
source "$(dirname "$0")/../../tools/clitest.sh"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

expect_gnu_conventions splatto

# Rule: the game starts (it is still running after two seconds) and says what it ignored, if anything.
while IFS='|' read -r arguments warning; do
  # shellcheck disable=SC2086 # the arguments of one case are split at blanks on purpose
  (cd "$WORK" && QT_QPA_PLATFORM=offscreen timeout 2 "$tool" $arguments 2>"$WORK/stderr")
  status=$?
  [[ $status -eq 124 ]] || fail "splatto $arguments exited $status instead of starting"
  said=$(grep 'unknown option' "$WORK/stderr")
  [[ "$said" == "$warning" ]] || fail "splatto $arguments said '$said', not '$warning'"
done <<'CASES'
--bogus|splatto: unknown option '--bogus' ignored; see 'splatto --help'
-S cats.SET|splatto: unknown option '-S' ignored; see 'splatto --help'
faces.txt --pies|splatto: unknown option '--pies' ignored; see 'splatto --help'
cats.SET|
faces.txt pies.txt|
CASES

exit $((failures > 0))
