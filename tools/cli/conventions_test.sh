#!/usr/bin/env bash
# What both tools do alike, run on the real programs: options by GNU rules in every form, help for
# the tool and for each command, usage errors that name the wrong word on standard error with
# exit status 2, and a run whose standard output cannot be written fails.
set -uo pipefail
set_tool="$1"
code_tool="$2"
pictures="$3"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tool=
source "$(dirname "$0")/../clitest.sh"

popUp="$pictures/popup.bmp"
pie="$pictures/pie.bmp"
set="$work/made.set"
list="$work/list"
"$set_tool" build "$popUp" "$pie" "$set" || fail "the set to work on was not built"
printf 'Ann\t%s\n' "$("$code_tool" make 40)" >"$list"

# run TOOL ARGS...: the exit status in $status, standard output in $out, standard error in $err.
run() {
  local which="$1"
  shift
  case $which in
    set) tool="$set_tool" ;;
    code) tool="$code_tool" ;;
  esac
  out=$("$tool" "$@" 2>"$work/stderr")
  status=$?
  err=$(<"$work/stderr")
}

# row STATUS STREAM PATTERN TOOL ARGS...: the run exits STATUS with a line of STREAM (out or err)
# matching PATTERN; a usage error (2) prints nothing on standard output and ends with the hint.
row() {
  local want="$1" stream="$2" pattern="$3"
  shift 3
  run "$@"
  local text=$out
  [[ $stream == err ]] && text=$err
  [[ $status -eq $want ]] || fail "'$*' exited $status, not $want ($err)"
  grep -Eq -- "$pattern" <<<"$text" || fail "'$*' printed '$text' on std$stream, no line matching '$pattern'"
  if [[ $want -eq 2 ]]; then
    [[ -z $out ]] || fail "the usage error of '$*' printed '$out' on standard output"
    grep -Eq -- "^Try '[a-z-]+( [a-z]+)? --help' for more information\.$" <<<"$err" || fail "'$*' gave no hint: '$err'"
  fi
}

# Help and version, for the tool and for each command.
row 0 out "^Usage: splatto-set info FILE$" set --help
row 0 out "^Usage: splatto-set info FILE$" set -h
row 0 out "^splatto-set [0-9.]+$" set --version
for command in "info FILE" "build \[OPTION\]\.\.\. BMP1 BMP2 OUTPUT" "extract \[--force\] FILE DIR" "strip --pop-up" \
  "template --pop-up" "thumbnail \[-s SIZE\]"; do
  name=${command%% *}
  row 0 out "^Usage: splatto-set $command" set "$name" --help
  row 0 out "^Usage: splatto-set $command" set "$name" -h
  row 0 out "^  -h, --help +show this help and exit$" set "$name" --help
  row 0 out "^splatto-set [0-9.]+$" set "$name" --version
done
row 0 out "^  --cursor N +the game cursor" set build --help
row 0 out "^  -s, --size SIZE +" set thumbnail --help
row 0 out "^Usage: splatto-code verify CODE\.\.\.$" code --help
row 0 out "^Usage: splatto-code verify CODE\.\.\.$" code -h
for command in "verify CODE" "table \[--format" "make SCORE"; do
  name=${command%% *}
  row 0 out "^Usage: splatto-code $command" code "$name" --help
  row 0 out "^Usage: splatto-code $command" code "$name" -h
done
row 0 out "^  -f, --format FORMAT +" code table --help
row 0 out "^Usage: splatto-code verify" code verify ABC --help

# --opt=value and --opt value, options before and after the operands, a long name shortened.
row 0 out "" set build --name=Foo "$popUp" "$pie" "$work/a.set"
row 0 out '^Set name: +"Foo"$' set info "$work/a.set"
row 0 out "" set build "$popUp" "$pie" "$work/b.set" --name Bar --cursor=3
row 0 out '^Cursor: +3 ' set info "$work/b.set"
row 0 out "" set build --force --nam Baz "$popUp" "$pie" "$work/b.set"
row 0 out '^Set name: +"Baz"$' set info "$work/b.set"
row 0 out "" set build "$popUp" "$pie" --comment=2=Hello "$work/c.set"
row 0 out '^Comment 2: +"Hello"$' set info "$work/c.set"
row 0 out "" set thumbnail "$set" "$work/t.png" -s 32
row 0 out "" set thumbnail --size=48 "$set" "$work/t.png"
row 0 out "" set thumbnail -s64 "$set" "$work/t.png"
[[ $(identify -format %wx%h "$work/t.png") == 64x64 ]] || fail "-s64 did not give a 64 x 64 thumbnail"
row 0 out '^ +1  Ann +40 +1$' code table --format=text "$list"
row 0 out '^1,"Ann",40,' code table "$list" --format csv
row 0 out '^1,"Ann",40,' code table -fcsv "$list"
row 0 out "" code table "$list" -o "$work/table.csv" --format=csv
grep -q '^1,"Ann",40,' "$work/table.csv" || fail "table -o after the input wrote no table"

# The same --force before or after the operands, in every command that has it.
for place in before after; do
  rm -rf "$work/$place"
  mkdir "$work/$place"
  force() { if [[ $place == before ]]; then echo --force "$@"; else echo "$@" --force; fi; }
  row 0 out "" set build $(force "$popUp" "$pie" "$set")
  row 0 out "" set extract "$set" "$work/$place"
  row 1 err "PICT1.BMP exists; use --force" set extract "$set" "$work/$place"
  row 0 out "" set extract $(force "$set" "$work/$place")
  row 0 out "" set template --pie "$work/$place/g.png"
  row 0 out "" set template --pie $(force "$work/$place/g.png")
  row 0 out "" set strip --pop-up -o "$work/$place/s.bmp" "$work/$place/g.png" "$work/$place/g.png" \
    "$work/$place/g.png" "$work/$place/g.png" "$work/$place/g.png" --fit
  row 0 out "" set strip --pop-up --fit $(force -o "$work/$place/s.bmp" "$work/$place/g.png" "$work/$place/g.png" \
    "$work/$place/g.png" "$work/$place/g.png" "$work/$place/g.png")
done

# -- ends the options: what follows is an operand, a word that starts with '-' included.
cp "$popUp" "$work/-popup.bmp"
row 0 out "" set build -- "$popUp" "$pie" "$work/d.set"
(cd "$work" && "$set_tool" build --name Dash -- -popup.bmp "$pie" -e.set) || fail "build -- with operands starting with '-' failed"
row 0 out '^Set name: +"Dash"$' set info -- "$work/-e.set"
row 1 err "^splatto-set: cannot open --force: " set extract -- --force "$work/x"
row 0 out "^[A-P]+: score 40$" code verify -- "$(cut -f2 "$list")"
row 1 out "^-ABCDEFG: not valid" code verify -- -ABCDEFG

# A negative score is an operand, not an option.
row 0 out "^[A-P]{12}$" code make -2
row 0 out "^[A-P]{12}$" code make -- -2
row 1 out "not a score the game can make \(score -2\)$" code verify "$("$code_tool" make -2)"

# Usage errors name the wrong word, on standard error, with exit status 2.
row 2 err "^splatto-set: no command given$" set
row 2 err "^splatto-set: unknown command 'frobnicate'$" set frobnicate
row 2 err "^splatto-set: unknown option '--bogus'$" set --bogus
row 2 err "^splatto-set: unknown option '--colour'$" set build --colour red "$popUp" "$pie" "$work/x.set"
row 2 err "^splatto-set: unknown option '-x'$" set info -x "$set"
row 2 err "^Try 'splatto-set build --help' for more information\.$" set build --colour red "$popUp" "$pie" "$work/x.set"
row 2 err "^splatto-set: --name needs a value$" set build "$popUp" "$pie" "$work/x.set" --name
row 2 err "^splatto-set: -o needs a value$" set strip --pop-up "$popUp" -o
row 2 err "^splatto-set: option '--force=yes': --force takes no value$" set extract --force=yes "$set" "$work"
row 2 err "^splatto-set: option '--message' is ambiguous; it could be --message1 or --message2$" \
  set build --message hi "$popUp" "$pie" "$work/x.set"
row 2 err "^splatto-set: extra operand 'more'; extract needs a set file and a folder$" set extract "$set" "$work" more
row 2 err "^splatto-set: extra operand 'b.set'; info needs exactly one set file$" set info "$set" b.set
row 2 err "^splatto-set: -s needs a size from 16 to 1024, not '8'$" set thumbnail -s 8 "$set" "$work/x.png"
row 2 err "^splatto-set: --size needs a size from 16 to 1024, not 'big'$" set thumbnail --size=big "$set" "$work/x.png"
row 2 err "^splatto-set: --cursor needs a number from 1 to 7$" set build --cursor=-1 "$popUp" "$pie" "$work/x.set"
row 2 err "^Try 'splatto-set build --help' for more information\.$" set build --cursor=-1 "$popUp" "$pie" "$work/x.set"
row 2 err "^Try 'splatto-code make --help' for more information\.$" code make x
row 2 err "^splatto-code: unknown option '--bogus'$" code verify ABCDEFGH --bogus
row 2 err "^Try 'splatto-code verify --help' for more information\.$" code verify --bogus
row 2 err "^splatto-code: unknown command 'frobnicate'$" code frobnicate
row 2 err "^splatto-code: --report needs a value$" code table "$list" --report
row 2 err "^splatto-code: --output needs a value$" code table --output= "$list"
row 2 err "^splatto-code: extra operand '2'; make needs exactly one score$" code make 1 2
row 2 err "^splatto-code: '--2' is not a score" code make -- --2
[[ ! -e "$work/x.set" && ! -e "$work/x.png" ]] || fail "a usage error wrote a file"

# Standard output that cannot be written fails the run with the reason, whatever the command.
full() {  # full TOOL ARGS...: run with standard output on /dev/full
  local which="$1"
  shift
  case $which in set) tool="$set_tool" ;; code) tool="$code_tool" ;; esac
  err=$("$tool" "$@" 2>&1 >/dev/full)
  status=$?
  [[ $status -eq 1 && $err == *"$(basename "$tool"): write error: No space left on device"* ]] ||
    fail "'$*' >/dev/full exited $status and printed '$err'"
}
full set info "$set"
full set --help
full set build --help
full set --version
full code verify "$(cut -f2 "$list")"
full code make 40
full code --help
full code table --help
# A table larger than standard output's buffer fails at its first write, which leaves no reason.
for n in $(seq 1 400); do printf 'Player%d\t%s\n' "$n" "$("$code_tool" make $((n % 240 * 2)))"; done >"$work/long"
err=$("$code_tool" table "$work/long" 2>&1 >/dev/full)
status=$?
[[ $status -eq 1 && $err == *"splatto-code: write error"* ]] || fail "table >/dev/full exited $status and printed '$err'"
# A command that writes nothing on standard output does not care where it goes.
"$set_tool" build --force "$popUp" "$pie" "$set" >/dev/full || fail "a build with standard output on /dev/full failed"
# Standard output closed: a run that writes to it fails, one that writes nothing does not.
"$code_tool" make 40 >&- 2>"$work/stderr"
[[ $? -eq 1 && $(<"$work/stderr") == *"write error: Bad file descriptor" ]] || fail "make with standard output closed"
"$set_tool" build --force "$popUp" "$pie" "$set" >&- || fail "a build with standard output closed failed"

exit $((failures > 0))
