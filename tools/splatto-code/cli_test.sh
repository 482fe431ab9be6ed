#!/usr/bin/env bash
# Command-line checks of splatto-code: what it prints and how it exits.
set -uo pipefail
tool="$1"
source "$(dirname "$0")/../clitest.sh"

# A made code verifies back to its score, also pasted in lower case with blanks around it.
code=$("$tool" make 1234)
[[ "$code" =~ ^[A-P]{20}$ ]] || fail "make 1234 printed '$code'"
expect 0 "^$code: score 1234$" verify "$code"
expect 0 "^$code: score 1234$" verify "  ${code,,}	"

# Any invalid code makes the exit status 1; every code still gets its line.
expect 1 "^$code: score 1234$" verify "$code" ABC
expect 1 "^ABC: not valid: 3 letters" verify "$code" ABC
expect 1 "character 2 \('Z'\) is not a letter" verify KZGMAPBJ

# Usage errors exit 2 with a hint; --help and --version succeed.
expect 2 "verify needs at least one code" verify
expect 2 "is not a score" make 12x
expect 2 "is not a score" make 99999999999
expect 2 "unknown command" frobnicate
expect 0 "^Usage: splatto-code verify CODE" --help
expect 0 "^splatto-code [0-9]+\.[0-9]+\.[0-9]+$" --version
expect_gnu_conventions splatto-code

exit $((failures > 0))
