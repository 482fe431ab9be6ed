# Shared by the command-line checks of the tools: counting failures and checking one run.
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
