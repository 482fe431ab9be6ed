# Shared by the command-line checks of the game and its tools: counting failures, checking one run,
# and the conventions of --help and --version.
# Set `tool` before sourcing; end the script with `exit $((failures > 0))`.
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# expect STATUS PATTERN ARGS...: the exit status and a line of stdout+stderr matching PATTERN.
expect() {
  local status="$1" pattern="$2"
  shift 2
  local output actual
  output=$("$tool" "$@" 2>&1)
  actual=$?
  [[ $actual -eq $status ]] || fail "'$*' exited $actual, not $status"
  grep -Eq -- "$pattern" <<<"$output" || fail "'$*' printed '$output', no line matching '$pattern'"
}

# expect_gnu_conventions NAME: --help ends with where to report bugs and the home page; --version
# gives NAME and the version, then the copyright line and the licence.
expect_gnu_conventions() {
  local name="$1" help version
  help=$("$tool" --help 2>&1 | tail -n 2)
  [[ "$help" =~ ^"Report bugs to: "[^[:space:]]+@[^[:space:]]+$'\n'"Splatto home page: <http"s?"://"[^[:space:]]+">"$ ]] \
    || fail "--help does not end with the bug address and the home page: '$help'"
  version=$("$tool" --version 2>&1 | head -n 3)
  [[ "$version" =~ ^"$name "[0-9]+\.[0-9]+\.[0-9]+$'\n'"Copyright (C) "[0-9]{4}.+$'\n'"License GPLv3+: GNU GPL version 3 or later" ]] \
    || fail "--version does not give the version, the copyright and the licence: '$version'"
}
