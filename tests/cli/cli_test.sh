#!/bin/sh
# Command-line checks of olpran, one group of checks per CTest test.
#
#   cli_test.sh GROUP OLPRAN WORKDIR
#
# Every group runs in WORKDIR/GROUP with a few small Algol programs that it
# writes there itself.
set -u
group=$1 olpran=$2 work=$3
rm -rf "${work:?}/$group"
mkdir -p "$work/$group" || exit 1
cd "$work/$group" || exit 1

failures=0
fail() { echo "FAIL: $group: $*" >&2; failures=$((failures + 1)); }
show() { echo "--- stdout:"; cat out; echo "--- stderr:"; cat err; } >&2

# run COMMAND...: runs it with standard input from $input (default none),
# leaving its standard output in out, its standard error in err and its exit
# status in $status.
input=/dev/null
run() { "$@" < "$input" > out 2> err; status=$?; input=/dev/null; }
# expect STATUS STDERR COMMAND...: the exit status and the whole standard
# error must be as given ("*" leaves the standard error unchecked).
expect() {
  want_status=$1 want_err=$2
  shift 2
  run "$@"
  if [ "$status" != "$want_status" ]; then
    fail "$*: exit status $status, expected $want_status"; show
  elif [ "$want_err" != "*" ] && [ "$(cat err)" != "$want_err" ]; then
    fail "$*: standard error differs, expected '$want_err'"; show
  fi
}
# usage_error TEXT ARGS...: a command-line error: exit status 1, TEXT alone on
# the standard error and nothing on the standard output.
usage_error() {
  text=$1
  shift
  expect 1 "$text" "$olpran" "$@"
  [ -s out ] && { fail "$*: wrote to standard output"; show; }
}
# out_is TEXT: the standard output is TEXT.
out_is() { [ "$(cat out)" = "$1" ] || { fail "standard output differs, expected '$1'"; show; }; }
# file_is FILE TEXT: FILE holds TEXT.
file_is() { [ "$(cat "$1")" = "$2" ] || { fail "$1 differs, expected '$2'"; cat "$1" >&2; }; }

# Small programs: one that translates, one with a first-pass error at line 2
# (a misspelt name), one with five first-pass errors, one with an error
# found only on the second pass.
printf 'begin real x;\n  x := 1\nend\n' > good.alg
printf 'begin real x;\n  x := 1 y := 2\nend\n' > bad1.alg
printf 'begin real x, y;\n  x := 1 y;\n  x := 2 y;\n  x := 3 y;\n  x := 4 y;\n  x := 5 y\nend\n' > bad5.alg
printf 'begin Boolean b;\n  b := 1\nend\n' > bad2nd.alg
printf 'begin real x;\n  x := 1;\nend\n' > warn.alg
bad1_msg="bad1.alg:2: missing semicolon, \`else', or \`end' after statement"
bad2nd_msg="bad2nd.alg:3: type of identifier \`b' in left part of assignment statement incompatible with type of assigned expression"

case $group in

help)
  # The fixed lines of the help text; the last line (bug reports) is free.
  cat > help.txt <<EOF
Usage: $olpran [options...] [filename]

Options:
   --caret              show each message at its line and column, with the
                        source line and a caret under the place
   -d, --debug          run translator in debug mode
   -e nnn, --errormax nnn
                        maximal error allowance (0 <= nnn <= 255);
                        default: -e 0 (continue translation in any case)
   -fdiagnostics-color=WHEN
                        colour the messages of --caret: auto (on a terminal,
                        unless NO_COLOR is set; the default), always, never
   -g, --line-directives
                        write #line directives, to debug in Algol lines
   -h, --help           display this help information and exit(0)
   -l nnn, --linewidth nnn
                        desirable output line width (50 <= nnn <= 255);
                        default: -l 72
   -O, --optimize       translate for speed; the program means the same
   -o filename, --output filename
                        send output C code to filename
   -t, --notimestamp    suppress time stamp in output C code
   -v, --version        display translator version and exit(0)
   -w, --nowarn         suppress all warning messages
   -Wname, -Wno-name    give or suppress one warning (--caret shows its name)

N.B.  The translator reads input file TWICE, therefore this file should
      be assigned to regular file (but not to terminal, pipe, etc.)

EOF
  for opt in -h --help; do
    expect 0 "" "$olpran" $opt
    head -n 29 out | diff -u help.txt - >&2 || fail "$opt: help text differs"
    [ "$(wc -l < out)" = 30 ] || fail "$opt: help text is not 30 lines"
    [ -n "$(sed -n 30p out)" ] || fail "$opt: the bug-report line is empty"
  done
  # The program's name is the name it was invoked by.
  mkdir -p bin && cp "$olpran" bin/renamed
  expect 0 "" ./bin/renamed -h
  [ "$(head -n 1 out)" = "Usage: ./bin/renamed [options...] [filename]" ] || fail "usage line of a renamed program"
  # -h takes effect when met: nothing after it is examined, and earlier
  # valid options do not matter; no output file is opened.
  expect 0 "" "$olpran" -d -e 3 -o never.c -h -x missing.alg another.alg
  head -n 29 out | diff -u help.txt - >&2 || fail "help after options"
  [ -e never.c ] && fail "-o before -h created the output file"
  expect 0 "" "$olpran" missing.alg -h
  # An error before -h ends the run first.
  usage_error "Invalid option \`-x'; try $olpran --help" -x -h
  ;;

version)
  cat > version.txt <<'EOF'
                                 Was sich ueberhaupt sagen laesst, laesst
                                 sich klar sagen; und wovon man nicht reden
                                 kann, darueber muss man schweigen.
                                                         Haverlund

OLPRAN -- Algol-to-C Translator, Version 2.5
EOF
  for opt in -v --version; do
    expect 0 "" "$olpran" $opt
    head -n 6 out | diff -u version.txt - >&2 || fail "$opt: version text differs"
    [ "$(wc -l < out)" = 9 ] || fail "$opt: version text is not 9 lines"
  done
  expect 0 "" "$olpran" -v -h bad1.alg
  head -n 6 out | diff -u version.txt - >&2 || fail "-v before -h"
  expect 0 "" "$olpran" -h -v
  head -n 1 out | grep -q '^Usage: ' || fail "-h before -v"
  usage_error "Only one input file allowed" good.alg bad1.alg -v
  ;;

values)
  # Missing values: the option is the last argument.
  usage_error "No error count specified" -e
  usage_error "No error count specified" good.alg --errormax
  usage_error "No line width specified" -l
  usage_error "No line width specified" --linewidth
  usage_error "No output file name specified" -o
  usage_error "No output file name specified" --output
  # Values out of range or not wholly numeric.
  for v in 256 -1 7x x7 1.5 0x10 '5 ' 99999999999999999999; do
    usage_error "Invalid error count \`$v'" -e "$v" good.alg
  done
  usage_error "Invalid error count \`300'" --errormax 300
  for v in 49 256 7x '' -60 0 72.0; do
    usage_error "Invalid line width \`$v'" -l "$v" good.alg
  done
  usage_error "Invalid line width \`1000'" --linewidth 1000
  # Valid values: the bounds, an empty count (0), a sign, leading white space.
  for v in 0 255 '' +5 ' 7' 007; do
    expect 0 "" "$olpran" -t -e "$v" -o ok.c good.alg
  done
  for v in 50 255 ' 80' +100; do
    expect 0 "" "$olpran" -t -l "$v" -o ok.c good.alg
  done
  expect 0 "" "$olpran" -t --errormax 2 --linewidth 60 --output ok.c good.alg
  # -e and -l may be repeated (the last one counts); -o may not.
  usage_error "Invalid line width \`49x'" -l 49x -l 60 good.alg
  expect 1 "$bad1_msg
bad1.alg:3: one error detected on the first pass; translation terminated" "$olpran" -e 1 -e 0 bad1.alg
  usage_error "Only one output file allowed" -o a.c -o b.c good.alg
  usage_error "Only one output file allowed" --output a.c -o b.c
  usage_error "No output file name specified" -o a.c -o
  [ -e a.c ] && fail "a command-line error created the output file"
  ;;

options)
  # Invalid options, compared whole; letters cannot be combined.
  for a in -dw --debug=1 - -x -D --help=1 --output=x.c -e5 -l72 -oout.c --de --nowarnings -T; do
    usage_error "Invalid option \`$a'; try $olpran --help" "$a" good.alg
  done
  # Input file names: at most one; an empty name leaves standard input.
  usage_error "Only one input file allowed" good.alg good.alg
  usage_error "Only one input file allowed" good.alg -t bad1.alg
  input=good.alg
  expect 0 "" "$olpran" -t "" -o stdin.c
  [ "$(head -n 1 stdin.c)" = "/* stdin.c */" ] || fail "empty input name"
  # An empty name followed by a name: the name is the input.
  expect 0 "" "$olpran" -t -l 255 "" good.alg -o named.c
  grep -qxF '      my_dsa.file = "good.alg";' named.c || fail "an empty name before the input name"
  # The value of -o is the whole next argument, even "-d"; debug stays off.
  expect 0 "" "$olpran" -t -o -d good.alg
  [ -f ./-d ] || fail "-o -d did not name the output file -d"
  [ "$(head -n 1 ./-d)" = "/* -d */" ] || fail "-o -d: first line of the output"
  grep -q '^#if 0' ./-d && fail "-o -d switched debug mode on"
  # An empty -o value means standard output.
  expect 0 "" "$olpran" -t -o "" good.alg
  [ "$(head -n 1 out)" = "/* (stdout) */" ] || fail "-o '' does not write to standard output"
  # The long forms act like the short ones.
  expect 0 "" "$olpran" -t --output long.c good.alg
  expect 0 "" "$olpran" -t -o t1.c good.alg
  expect 0 "" "$olpran" --notimestamp --output t2.c good.alg
  sed 1d t1.c > t1.body; sed 1d t2.c > t2.body
  cmp -s t1.body t2.body || fail "--notimestamp and --output differ from -t and -o"
  expect 0 "" "$olpran" -t -d -o d1.c good.alg
  expect 0 "" "$olpran" -t --debug -o d2.c good.alg
  sed 1,/^#endif/d d1.c | sed 1,2d > d1.body; sed 1,/^#endif/d d2.c | sed 1,2d > d2.body
  [ "$(head -n 1 d1.c)" = "#if 0 /* start of translator debug output */" ] || fail "-d: first line"
  cmp -s d1.body d2.body || fail "--debug differs from -d"
  # -w and --nowarn silence warnings only.
  expect 0 "warn.alg:3: warning: unlabelled dummy statement" "$olpran" -t -o w.c warn.alg
  expect 0 "" "$olpran" -t -w -o w.c warn.alg
  expect 0 "" "$olpran" -t --nowarn -o w.c warn.alg
  expect 1 "$bad1_msg
bad1.alg:3: one error detected on the first pass; translation terminated" "$olpran" -w bad1.alg
  ;;

files)
  # Unopenable input and output files.
  usage_error "Unable to open input file \`missing.alg' - No such file or directory" missing.alg
  usage_error "Unable to open input file \`nodir/x.alg' - No such file or directory" -o o.c nodir/x.alg
  [ -e o.c ] && fail "the output file was created although the input could not be opened"
  usage_error "Unable to open output file \`nodir/x.c' - No such file or directory" -o nodir/x.c good.alg
  mkdir -p adir
  usage_error "Unable to open output file \`adir' - Is a directory" -o adir good.alg
  # The output never replaces the input it is translated from, under any name.
  cp good.alg same.alg
  usage_error "Output file \`same.alg' would overwrite the input file" -o same.alg same.alg
  usage_error "Output file \`./same.alg' would overwrite the input file" -o ./same.alg same.alg
  cmp -s good.alg same.alg || fail "the input file was changed"
  # A directory as input opens but cannot be read.
  usage_error "Read error on \`adir' - Is a directory" -o r.c adir
  # A write error is found after the final flush.
  if [ -w /dev/full ]; then
    usage_error "Write error on \`/dev/full' - No space left on device" -t -o /dev/full good.alg
  fi
  # No arguments: standard input and output, named (stdin) and (stdout).
  input=good.alg
  expect 0 "" "$olpran"
  [ "$(head -n 1 out)" = "/* (stdout) */" ] || fail "first line without -o"
  grep -q '^/\* source file: (stdin) \*/$' out || fail "source file line for standard input"
  grep -q '^/\* object file: (stdout) \*/$' out || fail "object file line for standard output"
  input=bad1.alg
  expect 1 "(stdin):2: missing semicolon, \`else', or \`end' after statement
(stdin):3: one error detected on the first pass; translation terminated" "$olpran" -t
  [ -s out ] && fail "a failed translation wrote to standard output"
  # A failed translation creates no output file and leaves an existing one
  # as it was; nothing of the temporary file it wrote remains.
  expect 1 "*" "$olpran" -t -o failed.c bad1.alg
  [ -e failed.c ] && fail "a failed translation created the output file"
  echo stale > failed2.c
  chmod 640 failed2.c
  for bad in bad1.alg bad2nd.alg; do
    expect 1 "*" "$olpran" -t -o failed2.c $bad
    [ "$(cat failed2.c)" = stale ] || fail "$bad: a failed translation changed the existing output file"
  done
  expect 1 "*" "$olpran" -t -e 1 -o failed2.c bad5.alg
  [ "$(cat failed2.c)" = stale ] || fail "the error allowance changed the existing output file"
  # A successful one replaces it, keeping its permissions, and writes through
  # a symbolic link.
  expect 0 "" "$olpran" -t -o failed2.c good.alg
  [ "$(head -n 1 failed2.c)" = "/* failed2.c */" ] || fail "the output file was not replaced"
  [ "$(stat -c %a failed2.c)" = 640 ] || fail "the permissions of the output file changed"
  ln -s failed2.c link.c
  expect 0 "" "$olpran" -t -o link.c good.alg
  [ -L link.c ] || fail "the symbolic link was replaced by a file"
  [ "$(head -n 1 failed2.c)" = "/* link.c */" ] || fail "the output did not go through the link"
  leftovers=$(ls -a | grep '^\.olpran' || true)
  [ -z "$leftovers" ] || fail "temporary files left: $leftovers"
  # A new output file gets the usual permissions.
  (umask 022 && "$olpran" -t -o new.c good.alg) && [ "$(stat -c %a new.c)" = 644 ] ||
    fail "permissions of a new output file"
  # Output to a device goes there directly.
  expect 0 "" "$olpran" -t -o /dev/null good.alg
  [ -c /dev/null ] || fail "/dev/null is no longer a device"
  # Long paths, as far as the system allows (a name of 3,998 characters).
  long=$(printf '%0200d' 0)
  path=$long/$long/$long/$long/$long/$long/$long/$long/$long/$long/$long/$long/$long/$long/$long/$long/$long/$long/$long
  mkdir -p "$path"
  path=$path/$(printf '%0175d' 0).alg
  cp good.alg "$path"
  [ ${#path} = 3998 ] || fail "the long path is ${#path} characters"
  expect 0 "" "$olpran" -o "$path.c" "$path"
  grep -qxF "         $path " "$path.c" || fail "the source file line of a long path"
  cp bad1.alg "$path"
  expect 1 "$path:2: missing semicolon, \`else', or \`end' after statement
$path:3: one error detected on the first pass; translation terminated" "$olpran" -o "$path.c" "$path"
  ;;

header)
  expect 0 "" "$olpran" -t -o h.c good.alg
  cat > head.txt <<'EOF'
/* h.c */

/* generated by PELLIX OLPRAN -- Algol-to-C Translator, Version 2.5 */

#include "algol.h"

EOF
  head -n 6 h.c | diff -u head.txt - >&2 || fail "header with -t"
  [ "$(tail -n 1 h.c)" = "/* eof */" ] || fail "the trailer is not the last line"
  # Without -t: the time, then the file names.
  expect 0 "" "$olpran" -o h2.c good.alg
  sed -n 1,3p h2.c > got3; sed -n 1,3p head.txt | sed 's/h\.c/h2.c/' > want3
  diff -u want3 got3 >&2 || fail "header lines 1 to 3 without -t"
  sed -n 4p h2.c | grep -Eq '^/\* (Mon|Tue|Wed|Thu|Fri|Sat|Sun) (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) [ 1-3][0-9] [0-2][0-9]:[0-5][0-9]:[0-6][0-9] [0-9]{4} \*/$' ||
    fail "time stamp line: $(sed -n 4p h2.c)"
  [ "$(sed -n 5p h2.c)" = "/* source file: good.alg */" ] || fail "source file line"
  [ "$(sed -n 6p h2.c)" = "/* object file: h2.c */" ] || fail "object file line"
  sed 1,6d h2.c > rest2; sed 1,3d h.c > rest1
  cmp -s rest1 rest2 || fail "the rest of the file depends on -t"
  # Only precompiled procedures: no startup function.
  printf 'real procedure f(x); value x; real x;\n  f := x * 2;\n' > pre.alg
  expect 0 "" "$olpran" -t -o pre.c pre.alg
  grep -q 'int main' pre.c && fail "a file of precompiled procedures got a startup function"
  [ "$(tail -n 1 pre.c)" = "/* eof */" ] || fail "trailer of a file of precompiled procedures"
  # The input name in the activation record is a C string: backslashes and
  # double quotes escaped, cut after 100 characters (escapes included).
  cp good.alg 'a\b"c.alg'
  expect 0 "" "$olpran" -t -l 255 -o esc.c 'a\b"c.alg'
  grep -qxF '      my_dsa.file = "a\\b\"c.alg";' esc.c || fail "escaped file name"
  a96=$(printf 'a%.0s' $(seq 96)) a99=$(printf 'a%.0s' $(seq 99))
  cp good.alg "$a96$a96.alg"
  expect 0 "" "$olpran" -t -l 255 -o long.c "$a96$a96.alg"
  grep -qxF "      my_dsa.file = \"${a96}aaaa...\";" long.c || fail "file name of 196 characters"
  cp good.alg "$a99\"b.alg"
  expect 0 "" "$olpran" -t -l 255 -o long2.c "$a99\"b.alg"
  grep -qxF "      my_dsa.file = \"$a99\\\"...\";" long2.c || fail "file name cut after an escape"
  cp good.alg "$a96.alg"
  expect 0 "" "$olpran" -t -l 255 -o long3.c "$a96.alg"
  grep -qxF "      my_dsa.file = \"$a96.alg\";" long3.c || fail "file name of exactly 100 characters"
  # File names longer than a layout chunk (255 characters without a break
  # character) are legal paths: the translation must not stop on them.
  deep=$(printf 'directory%03d/' $(seq 1 30))
  mkdir -p "$deep" && cp good.alg "${deep}p.alg"
  for opt in -t ""; do
    expect 0 "" "$olpran" $opt -o "${deep}p.c" "${deep}p.alg"
    # the path may stand on a continuation line of its own, but whole
    grep -qF "${deep}p.c" "${deep}p.c" 2>/dev/null || fail "long path $opt: the output names the object file"
    [ "$(tail -n 1 "${deep}p.c" 2>/dev/null)" = "/* eof */" ] || fail "long path $opt: the output is incomplete"
  done
  # A program gets the startup function right before the trailer.
  tail -n 7 h.c > tail.got
  printf 'int main(void)\n{     /* Algol program startup code */\n      main_program_0();\n      return 0;\n}\n\n/* eof */\n' > tail.want
  diff -u tail.want tail.got >&2 || fail "startup function and trailer"
  ;;

debug)
  expect 0 "" "$olpran" -t -d -o d.c good.alg
  cat > want.txt <<'EOF'
#if 0 /* start of translator debug output */

     1: delim  |begin|
     1: delim  |real|
     1: ident  |x|
     1: delim  |;|
     2: ident  |x|
     2: delim  |:=|
     2: int    |1|
     3: delim  |end|
     3: delim  |eof|

#endif /* end of translator debug output */

/* d.c */
EOF
  head -n 15 d.c | diff -u want.txt - >&2 || fail "debug section"
  # A first-pass failure leaves only the debug section, the echoed errors
  # and the echoed summary.
  expect 1 "$bad1_msg
bad1.alg:3: one error detected on the first pass; translation terminated" "$olpran" -t -d -o d1.c bad1.alg
  [ "$(grep -c '^>>bad1.alg:2: missing semicolon' d1.c)" = 1 ] || fail "debug: the error is not echoed once"
  tail -n 3 d1.c > got
  printf '\n#endif /* end of translator debug output */\n\n>>bad1.alg:3: one error detected on the first pass; translation terminated\n' | tail -n 3 > want
  diff -u want got >&2 || fail "debug: the end of the file after a first-pass error"
  # Second-pass errors are not echoed; the output stays empty of C text.
  expect 1 "$bad2nd_msg
bad2nd.alg:3: one error detected on the second pass; translation terminated" "$olpran" -t -d -o d2.c bad2nd.alg
  grep -q '^>>' d2.c && fail "debug: a second-pass error was echoed"
  [ "$(tail -n 2 d2.c | head -n 1)" = "#endif /* end of translator debug output */" ] && [ -z "$(tail -n 1 d2.c)" ] ||
    fail "debug: C text after a second-pass error"
  # Warnings are echoed too, with their prefix.
  expect 0 "warn.alg:3: warning: unlabelled dummy statement" "$olpran" -t -d -o w.c warn.alg
  grep -qx '>>warn.alg:3: warning: unlabelled dummy statement' w.c || fail "debug: the warning is not echoed"
  ;;

allowance)
  # No allowance: every error, then the summary.
  expect 1 "bad5.alg:2: missing semicolon, \`else', or \`end' after statement
bad5.alg:3: missing semicolon, \`else', or \`end' after statement
bad5.alg:4: missing semicolon, \`else', or \`end' after statement
bad5.alg:5: missing semicolon, \`else', or \`end' after statement
bad5.alg:7: missing semicolon, \`else', or \`end' after statement
bad5.alg:7: 5 errors detected on the first pass; translation terminated" "$olpran" -t bad5.alg
  expect 1 "bad5.alg:2: missing semicolon, \`else', or \`end' after statement
bad5.alg:2: too many errors detected; translation terminated" "$olpran" -t -e 1 bad5.alg
  expect 1 "bad5.alg:2: missing semicolon, \`else', or \`end' after statement
bad5.alg:3: missing semicolon, \`else', or \`end' after statement
bad5.alg:4: missing semicolon, \`else', or \`end' after statement
bad5.alg:4: too many errors detected; translation terminated" "$olpran" -t -e 3 bad5.alg
  expect 1 "$bad1_msg
bad1.alg:3: one error detected on the first pass; translation terminated
bad1.alg:3: too many errors detected; translation terminated" "$olpran" -t -e 2 bad1.alg
  expect 1 "$bad1_msg
bad1.alg:3: one error detected on the first pass; translation terminated" "$olpran" -t -e 3 bad1.alg
  expect 1 "$bad2nd_msg
bad2nd.alg:3: one error detected on the second pass; translation terminated
bad2nd.alg:3: too many errors detected; translation terminated" "$olpran" -t -e 2 bad2nd.alg
  # The allowance ends the run with the output file empty; in debug mode
  # the termination line is echoed as well.
  expect 1 "*" "$olpran" -t -d -e 1 -o e1.c bad5.alg
  [ "$(tail -n 1 e1.c)" = ">>bad5.alg:2: too many errors detected; translation terminated" ] ||
    fail "debug: the termination line is not echoed last"
  grep -q '^#endif' e1.c && fail "the allowance did not end the run at once"
  ;;

*)
  echo "unknown group $group" >&2; exit 2 ;;
esac

[ "$failures" = 0 ]
