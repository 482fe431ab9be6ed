#!/usr/bin/env bash
# Command-line checks of splatto-code: what it prints and how it exits.
set -uo pipefail
tool="$1"
source "$(dirname "$0")/../clitest.sh"

# A made code verifies back to its score, also pasted in lower case with blanks around it.
code=$("$tool" make 234)
[[ "$code" =~ ^[A-P]{16}$ ]] || fail "make 234 printed '$code'"
expect 0 "^$code: score 234$" verify "$code"
expect 0 "^$code: score 234$" verify "  ${code,,}	"

# Any invalid code makes the exit status 1; every code still gets its line.
expect 1 "^$code: score 234$" verify "$code" ABC
expect 1 "^ABC: not valid: 3 letters" verify "$code" ABC
expect 1 "character 2 \('Z'\) is not a letter" verify KZGMAPBJ

# Codes for scores no round gives are valid codes that do not count; lengths count characters.
odd=$("$tool" make 233)
expect 1 "^$odd: valid code, but not a score the game can make \(score 233\)$" verify "$odd"
expect 1 "not a score the game can make \(score -2\)$" verify "$("$tool" make -2)"
expect 1 "not a score the game can make \(score 482; the best possible round gives 480\)$" verify "$("$tool" make 482)"
expect 0 ": score 480$" verify "$("$tool" make 480)"
expect 1 "^ÄKDGMAPB: not valid: character 1 is not a letter of the code alphabet$" verify ÄKDGMAPB
expect 1 "^ÄÄKDGMAPB: not valid: 9 letters" verify ÄÄKDGMAPB
expect 1 ": not valid: 10004 letters; a code has at most 255 letters$" verify "$(printf 'K%.0s' {1..10004})"

# table on a plain list: ranked, with what is left out in the report and the exit status 0.
list=$(mktemp)
folder=$(mktemp -d)
trap 'rm -f "$list"; rm -rf "$folder"' EXIT
printf '# name<TAB>code\nAnn\t%s\nBob\t%s\nann\t%s\nBob\t%s\nCy\n' \
  "$("$tool" make 40)" "$("$tool" make 60)" "$("$tool" make 80)" "$odd" >"$list"
expect 0 '^ +1  ann +80 +2$' table "$list"
expect 0 '^ +2  Bob +60 +1$' table "$list"
expect 0 ", line 5: $odd: valid code, but not a score the game can make" table "$list"
expect 0 ", line 6: no score code; from Cy$" table "$list"
expect 0 "^splatto-code: 5 entries read, 2 left out, 2 players in the table$" table "$list"
printf 'Di\t%s\n' "$("$tool" make 100)" >"$folder/one.txt"
expect 0 "^splatto-code: 1 entry read, 0 left out, 1 player in the table$" table "$folder/one.txt"
expect 0 '^2,"Bob",60,"",1' table --format=csv "$list"
expect 2 "'xml' is not a table format" table --format xml "$list"
expect 2 "table needs at least one mailbox" table --format html
expect 2 "unknown option '--bogus'" table --bogus "$list"
expect 1 "not a regular file, a folder or a Maildir; no table written" table /dev/zero
expect 1 "a folder, but not a Maildir \(no cur or new in it\); no table written" table "$folder"
expect 1 "$folder/none/r: cannot be written: No such file or directory; no table written$" table --report "$folder/none/r" "$list"
# A report the disk cannot hold fails the command, and no table is written.
expect 1 "^splatto-code: /dev/full: cannot be written: No space left on device; no table written$" table --report /dev/full -o "$folder/t" "$list"
[[ ! -e "$folder/t" ]] || fail "a table was written although its report was not"
expect 1 "^splatto-code: $folder/none/t: .*; no table written$" table --output "$folder/none/t" "$list"
expect 2 "--output needs a value" table "$list" --output

# Usage errors exit 2 with a hint; --help and --version succeed.
expect 2 "verify needs at least one code" verify
expect 2 "is not a score" make 12x
expect 2 "is not a score" make 99999999999
expect 2 "unknown command" frobnicate
expect 0 "^Usage: splatto-code verify CODE" --help
expect 0 "^splatto-code [0-9]+\.[0-9]+\.[0-9]+$" --version
expect_gnu_conventions splatto-code

# A table written over an old one keeps the old file's mode and, as root, its owner.
echo old >"$folder/kept"
chmod 600 "$folder/kept"
[[ $(id -u) -eq 0 ]] && chown nobody "$folder/kept"
expect 0 "entries read" table -o "$folder/kept" "$list"
[[ $(stat -c %a "$folder/kept") == 600 ]] || fail "the table's mode is $(stat -c %a "$folder/kept"), not 600"
[[ $(id -u) -ne 0 || $(stat -c %U "$folder/kept") == nobody ]] || fail "the table's owner is $(stat -c %U "$folder/kept")"

exit $((failures > 0))
