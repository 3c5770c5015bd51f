#!/bin/sh
# Command-line tests of olcc, one group of checks per CTest test.
#
#   olcc_test.sh GROUP BINDIR CASES WORKDIR
#
# BINDIR holds olcc with olpran and tuvolk beside it (and ../include,
# ../lib with the runtime); CASES the Algol and C files used here.  CC and
# CFLAGS come from the environment, as they do for olcc itself.  Every group
# runs in WORKDIR/GROUP with a private TMPDIR, which must be empty at the
# end: olcc leaves no temporary files behind, whatever happened.
set -u
group=$1 bin=$2 cases=$3 work=$4
olcc=$bin/olcc
rm -rf "${work:?}/$group"
mkdir -p "$work/$group/tmp" || exit 1
cd "$work/$group" || exit 1
TMPDIR=$PWD/tmp
export TMPDIR
cp -R "$cases"/. . || exit 1

failures=0
fail() { echo "FAIL: $group: $*" >&2; failures=$((failures + 1)); }
show() { echo "--- stdout:"; cat out; echo "--- stderr:"; cat err; } >&2

# check STATUS STDOUT COMMAND...: runs COMMAND with standard input from the
# file named by $input (default none) and compares its exit status and its
# whole standard output (not when STDOUT is "*"); the standard output and
# error are left in out and err.
input=/dev/null
check() {
  want_status=$1 want_out=$2
  shift 2
  "$@" < "$input" > out 2> err
  status=$?
  input=/dev/null
  if [ "$status" != "$want_status" ]; then
    fail "$*: exit status $status, expected $want_status"; show
  elif [ "$want_out" != "*" ] && [ "$(cat out)" != "$want_out" ]; then
    fail "$*: standard output differs, expected '$want_out'"; show
  fi
}
err_has() { grep -qF -- "$1" err || { fail "standard error lacks '$1'"; show; }; }
err_lacks() { ! grep -qF -- "$1" err || { fail "standard error holds '$1'"; show; }; }
# tree DIR: an installation of its own in DIR, with olcc and the tools in
# DIR/bin and the runtime header; DIR/lib is left to the caller.
tree() {
  mkdir -p "$1/bin" "$1/lib" && cp "$olcc" "$bin/olpran" "$bin/tuvolk" "$1/bin/" \
    && ln -s "$bin/../include" "$1/include" || fail "cannot make the tree $1"
}
# cc_log: a C compiler that writes each command line to cc.log.
cc_log() {
  printf '#!/bin/sh\necho "$*" >> "%s/cc.log"\nexec %s "$@"\n' "$PWD" "${CC:-cc}" > logcc
  chmod +x logcc
}
err_empty() { [ ! -s err ] || { fail "standard error not empty"; show; }; }

case $group in

cli)
  check 0 "*" "$olcc" --help
  head -n 1 out | grep -q '^Usage: .*olcc \[options\.\.\.\] file\.\.\.' || fail "help: usage line"
  for opt in -- - -c -S -o -r -f -m -u -i -e --env -g -O --linewidth -w -v -###; do
    grep -qe "^   $opt" out || fail "help does not explain $opt"
  done
  check 0 "*" "$olcc" -v
  grep -q '^OLCC -- Algol 60 Compiler Driver, Version ' out || fail "version banner"
  # -h is acted on where it stands: an earlier fault ends the run first.
  check 1 "" "$olcc" -x -h
  err_has "olcc: invalid option \`-x'; try $olcc --help"
  check 0 "*" "$olcc" hello.alg -h
  for bad in -d --run=x -cS; do
    check 1 "" "$olcc" "$bad" hello.alg
    err_has "olcc: invalid option \`$bad'"
  done
  check 1 "" "$olcc"
  err_has "olcc: no input files"
  check 1 "" "$olcc" hello.alg -o
  err_has "olcc: no output file name specified"
  check 1 "" "$olcc" -o a -o b hello.alg
  err_has "olcc: only one output file allowed"
  check 1 "" "$olcc" -r
  err_has "olcc: no program file specified after \`-r'"
  check 1 "" "$olcc" -c -r hello.alg
  err_has "olcc: options \`-r' and \`-c' cannot be combined"
  # Values of translator options are checked before anything is built.
  for v in -1 256 7x; do
    check 1 "" "$olcc" -e "$v" hello.alg
    err_has "olcc: invalid error count \`$v'"
  done
  for v in 49 256 ""; do
    check 1 "" "$olcc" --linewidth "$v" hello.alg
    err_has "olcc: invalid line width \`$v'"
  done
  [ ! -e a.out ] || fail "a failed command line wrote a.out"
  ;;

files)
  # Every missing or unusable input is reported, and nothing is built.
  check 1 "" "$olcc" missing.alg hello.alg other.c
  err_has "olcc: unable to open input file \`missing.alg' - No such file or directory"
  err_has "olcc: unable to open input file \`other.c' - No such file or directory"
  [ ! -e a.out ] || fail "a.out written despite a missing input"
  check 1 "" "$olcc" hello.txt
  err_has "olcc: unable to open input file \`hello.txt'"
  cp hello.alg hello.txt
  check 1 "" "$olcc" hello.txt
  err_has "olcc: unknown type of input file \`hello.txt'"
  mkdir dir.alg
  check 1 "" "$olcc" dir.alg
  err_has "olcc: input file \`dir.alg' is a folder"
  # No output may replace an input or another output.
  cp hello.alg keep.alg
  check 1 "" "$olcc" -o hello.alg hello.alg
  err_has "olcc: output file \`hello.alg' would replace input file \`hello.alg'"
  cmp -s hello.alg keep.alg || fail "the source was overwritten"
  check 1 "" "$olcc" -o ./twice.c twice.alg twice.c
  err_has "would replace input file"
  check 1 "" "$olcc" -S twice.alg twice.c
  err_has "olcc: output file \`twice.c' would replace input file \`twice.c'"
  mkdir other && cp hello.alg other/
  check 1 "" "$olcc" -c hello.alg other/hello.alg
  err_has "olcc: output file \`hello.o' would be written twice"
  check 1 "" "$olcc" -c -o x.o hello.alg hello.a60
  err_has "olcc: option \`-o' with \`-c' needs exactly one file to compile"
  # Without the translator and the runtime beside it, olcc says what is missing.
  mkdir -p lonely/bin && cp "$olcc" lonely/bin/
  check 1 "" lonely/bin/olcc hello.alg
  err_has "olcc: translator \`"
  err_has "lonely/bin/olpran' not found"
  ;;

build)
  check 0 "" "$olcc" hello.alg
  err_empty
  check 0 "42 " ./a.out
  check 0 "" "$olcc" -o hello hello.alg
  check 0 "42 " ./hello
  check 0 "" "$olcc" --output "my prog;\$(x)" hello.alg
  check 0 "42 " "./my prog;\$(x)"
  # -c stops at object files; they link later, with or without -o.
  rm -f hello.c
  check 0 "" "$olcc" -c hello.alg twice.c
  [ -f hello.o ] && [ -f twice.o ] || fail "-c: hello.o or twice.o missing"
  [ ! -e hello.c ] || fail "-c without -S kept the C code"
  check 0 "" "$olcc" -c -o other.o hello.alg
  [ -f other.o ] || fail "-c -o other.o: no object file"
  check 0 "" "$olcc" -o linked other.o
  check 0 "42 " ./linked
  # --keep-c keeps the generated C code beside the build; it compiles on its own.
  check 0 "" "$olcc" --keep-c -o kept hello.alg
  grep -q '#include "algol.h"' hello.c || fail "-S: hello.c is not the translation"
  check 0 "42 " ./kept
  # The optimizing translation is the default; --literal gives the other.
  grep -q 'outinteger_0_v' hello.c || fail "default translation is not olpran -O"
  check 0 "" "$olcc" --keep-c --literal -o kept hello.alg
  ! grep -q 'outinteger_0_v' hello.c || fail "--literal: hello.c is the optimizing translation"
  check 0 "42 " ./kept
  check 0 "" "$olcc" -o again hello.c
  check 0 "42 " ./again
  # A file name with blanks and shell characters is never interpreted.
  cp hello.alg "a b;\$(false).alg"
  check 0 "42 " "$olcc" -r "a b;\$(false).alg"
  # Translator options reach olpran; a line width of 50 still compiles.
  check 0 "42 " "$olcc" -w -e 3 --linewidth 50 -r hello.alg
  ;;

errors)
  # A translation error: olpran's messages and status, nothing added (olcc
  # asks for columns and carets, and for colour on a terminal alone).
  "$bin/olpran" --caret -fdiagnostics-color=never -o undeclared.c undeclared.alg 2> olpran.err
  olpran_status=$?
  check "$olpran_status" "" "$olcc" undeclared.alg
  cmp -s err olpran.err || { fail "olpran's messages did not pass unchanged"; diff olpran.err err >&2; }
  [ "$olpran_status" = 1 ] || fail "olpran exit status $olpran_status, expected 1"
  [ ! -e a.out ] || fail "a.out written after a translation error"
  # All files are translated, so one run reports the errors of each.
  check 1 "" "$olcc" undeclared.alg sub/undeclared.a60
  err_has "undeclared.alg:"
  err_has "sub/undeclared.a60:"
  # A converted file is named as the user wrote it, never by a temporary
  # name, wherever it lies, and its lines keep their numbers.
  for path in sub/undeclared.a60 ./sub/../sub/undeclared.a60 "$PWD/sub/undeclared.a60"; do
    check 1 "" "$olcc" "$path"
    err_lacks "$TMPDIR"
    err_has "undeclared.a60:2:3: error: identifier \`x' not declared"
  done
  check 1 "" "$olcc" sub/undeclared.a60
  err_has "sub/undeclared.a60:"
  # A C compiler error: the compiler's messages, then olcc's, status 1.
  check 1 "" "$olcc" hello.alg broken.c
  err_has "broken.c:1"
  err_has "olcc: C compiler \`"
  err_has "failed on \`broken.c'"
  # A link error: a code procedure that nobody supplies.
  check 1 "" "$olcc" -o twice twice.alg
  err_has "olcc: twice.alg: procedure \`twice' is declared as code but no file given defines it"
  err_lacks "twice_0"
  err_has "olcc: linking \`twice' failed"
  [ ! -e twice ] || fail "a program was left after a failed link"
  # CC and CFLAGS are honoured.
  check 1 "" "$olcc" -c mark.c
  check 0 "" env CFLAGS="${CFLAGS:-} -DOLCC_MARK" "$olcc" -c mark.c
  check 1 "" env CC=/nonexistent/cc "$olcc" -c mark.c
  err_has "olcc: unable to run \`/nonexistent/cc' - No such file or directory"
  ;;

run)
  check 0 "42 " "$olcc" -r hello.alg
  [ ! -e a.out ] || fail "-r left a.out"
  check 0 "42 " "$olcc" --run hello.alg
  # Everything after the program file is the program's, not olcc's.
  check 0 "42 " "$olcc" -r hello.alg -c --bogus -o x
  printf '41\n' > in
  input=in
  check 0 "42 " "$olcc" -r echo.alg
  # A runtime fault: the runtime's report and its exit status.
  check 1 "" "$olcc" -r fault.alg
  err_has "fault: boom"
  err_has "fault.alg:1"
  # Any exit status of the program passes through.
  check 3 "" "$olcc" quit.c -r quit.alg
  # Files before -r belong to the program, too.
  check 0 "42 " "$olcc" twice.c -r twice.alg
  check 0 "42 " "$olcc" twicelib.alg -r twice.alg
  # -L and -l reach the link, before the runtime that the library needs.
  mkdir lib
  ${CC:-cc} ${CFLAGS:-} -I"$bin/../include" -c -o lib/twice.o twice.c && ar rc lib/libtwice.a lib/twice.o \
    || fail "cannot make lib/libtwice.a"
  check 0 "42 " "$olcc" -Llib -ltwice -r twice.alg
  check 0 "42 " "$olcc" --keep-c -r hello.alg
  [ -f hello.c ] || fail "--keep-c -r did not keep hello.c"
  ;;

convert)
  check 0 "42 " "$olcc" -r hello.a60
  check 0 "" "$olcc" -o h60 hello.a60
  check 0 "42 " ./h60
  # Other extensions need -f or -m; -i and -m reach the converter.
  check 1 "" "$olcc" -r hello.free
  err_has "unknown type of input file \`hello.free'"
  check 0 "42 " "$olcc" -m -i -r hello.free
  check 1 "" "$olcc" -f -i -r hello.free
  check 0 "100 1 " "$olcc" --old-sc --old-ten -r old.a60
  check 1 "" "$olcc" --old-ten -r old.a60
  check 0 "" "$olcc" --keep-c -c -m -i hello.free
  [ -f hello.c ] && [ -f hello.o ] || fail "--keep-c -c on a free file: hello.c or hello.o missing"
  ;;

env)
  # The environment's headings act as a block around the program, whose
  # lines keep their numbers; its Algol and C procedures are linked, and
  # one of them calls the other.
  check 1 "hi6 4.5 " "$olcc" --env ./myenv -r envuse.alg
  err_has "fault: stop 4"
  err_has "in main_program at envuse.alg:4"
  # The program's own procedure of the same name is used, and so is a C
  # code procedure of the user's own.
  check 0 "7 6 " "$olcc" --env ./myenv -r envown.alg
  sed 's/3 \*/10 */' myenv/triple.c > mytriple.c
  check 0 "7 20 " "$olcc" --env ./myenv mytriple.c -r envown.alg
  check 1 "" "$olcc" -r envown.alg
  err_has "identifier \`triple' not declared"
  # Messages are those of the file alone, converted or not, named as given.
  "$bin/olpran" --caret -fdiagnostics-color=never -o undeclared.c undeclared.alg 2> olpran.err
  check 1 "" "$olcc" --env ./myenv undeclared.alg
  cmp -s err olpran.err || { fail "--env changed olpran's messages"; diff olpran.err err >&2; }
  # An environment brings its own print: no warning about the pseudo
  # procedure, which olpran gives without one.
  printf 'begin\n  print(6)\nend\n' > envprint.alg
  check 0 "6" "$olcc" --env ./myenv -r envprint.alg
  err_lacks "pseudo procedure"
  check 0 "6" "$olcc" -r envprint.alg
  err_has "envprint.alg:2:3: warning: pseudo procedure \`print' used"
  check 1 "" "$olcc" --env "$PWD/myenv" sub/undeclared.a60
  err_has "sub/undeclared.a60:2:3: error: identifier \`x' not declared"
  err_lacks "$TMPDIR"
  # -c translates in the environment; the link brings its procedures.
  check 0 "" "$olcc" --env ./myenv -c envown.alg
  check 0 "" "$olcc" --env myenv/ -o envown envown.o
  check 0 "7 6 " ./envown
  # A fault in one of the environment's procedures is reported there.
  cp -R myenv badenv && echo 'procedure oops; x := 1;' > badenv/oops.alg
  check 1 "" "$olcc" --env ./badenv -r envown.alg
  err_has "badenv/oops.alg:1:17: error: identifier \`x' not declared"
  # Bundled environments lie in share/algol60/environments beside bin/;
  # a name without a slash is one of them.
  tree inst && cp "$bin/../lib/libalgol.a" inst/lib/
  mkdir -p inst/share/algol60/environments/other
  cp -R myenv inst/share/algol60/environments/demo
  check 0 "7 6 " inst/bin/olcc --env demo -r envown.alg
  check 1 "" inst/bin/olcc --env myenv envown.alg
  err_has "olcc: unknown environment \`myenv'; the bundled environments are: demo, other"
  err_has "olcc: a folder of your own is named with a slash, as in --env ./myenv"
  rm -r inst/share
  check 1 "" inst/bin/olcc --env demo envown.alg
  err_has "olcc: unknown environment \`demo'; no environments are bundled"
  # A bundled environment comes as its archive, built with the system, so
  # that a build compiles the program alone; without the archive its
  # sources are compiled.
  tree inst2 && cp "$bin/../lib/libalgol.a" inst2/lib/
  mkdir -p inst2/lib/algol60 inst2/share/algol60/environments
  cp "$bin/../lib/algol60/x1.a" inst2/lib/algol60/
  cp -R "$bin/../share/algol60/environments/x1" inst2/share/algol60/environments/
  printf 'begin integer i, j;\n  print(SUM(i, 1, 10, SUM(j, 1, 10, i + j)))\nend\n' > sum.alg
  check 0 "1100" inst2/bin/olcc -v --env x1 -r sum.alg
  [ "$(grep -c ' -c -o ' err)" = 1 ] || { fail "--env x1 compiled more than the program"; show; }
  err_has "inst2/bin/../lib/algol60/x1.a -lalgol"
  rm inst2/lib/algol60/x1.a
  check 0 "1100" inst2/bin/olcc -v --env x1 -r sum.alg
  [ "$(grep -c ' -c -o ' err)" -gt 1 ] || { fail "--env x1 without its archive: sources not compiled"; show; }
  # A message about one of the environment's procedures names its
  # declaration, not the program's first line, to which it is joined.
  printf 'begin\n  SPACE(1, 2)\nend\n' > badcall.alg
  check 1 "" "$olcc" --env x1 badcall.alg
  err_has "conflicts with declaration of procedure \`SPACE' beginning at line 2 of \`"
  err_has "/environments/x1/declarations.alg'"
  printf 'begin\n  FLOT(1, 2, 3, 4)\nend\n' > badcall.alg
  check 1 "" "$olcc" --env x1 badcall.alg
  err_has "procedure \`FLOT' beginning at line 9 of \`"
  # Faults of the folder and of the command line.
  mkdir empty dirdecl dirdecl/declarations.alg
  while IFS='|' read -r dir message; do
    check 1 "" "$olcc" --env "$dir" hello.alg
    err_has "olcc: $message"
  done <<'ROWS'
./nosuch|unable to open environment `./nosuch' - No such file or directory
./hello.alg|environment `./hello.alg' is not a folder
./empty|environment `./empty' has no declarations.alg
./dirdecl|read error on `./dirdecl/declarations.alg' - Is a directory
ROWS
  if [ "$(id -u)" != 0 ]; then
    chmod 0 empty
    check 1 "" "$olcc" --env ./empty hello.alg
    err_has "olcc: unable to read environment \`./empty' - Permission denied"
    chmod 755 empty
  fi
  check 1 "" "$olcc" --env ./myenv --env ./myenv hello.alg
  err_has "olcc: only one environment allowed"
  check 1 "" "$olcc" hello.alg --env
  err_has "olcc: no environment specified after \`--env'"
  [ ! -e a.out ] || fail "a failed --env wrote a.out"
  ;;

arith)
  # The C code translated from Algol is compiled with the arithmetic checks,
  # whose handlers are in the runtime library; C files and the link are
  # compiled as they are.
  check 1 "" "$olcc" -r overflow.alg
  err_has "fault: integer overflow"
  cc_log
  checks="-fsanitize=signed-integer-overflow,integer-divide-by-zero -fno-sanitize-recover=all -ftrapping-math"
  rm -f cc.log
  # The tests' own CFLAGS hold the checks too: without them here.
  plain_cflags=$(printf '%s\n' "${CFLAGS:-}" | sed "s/$checks//")
  check 0 "" env CC="$PWD/logcc" CFLAGS="$plain_cflags" "$olcc" twice.alg twice.c
  grep -F -- "-twice.c" cc.log | grep -qF -- "$checks" \
    || fail "translated C compiled without the checks: $(cat cc.log)"
  grep -vF -- "-twice.c" cc.log | grep -qF -- "$checks" \
    && fail "the checks reached a C file or the link: $(cat cc.log)"
  ;;

ccopts)
  # C compiler options reach cc where cc would use them, after CFLAGS.
  cc_log
  check 0 "42 " env CC="$PWD/logcc" "$olcc" -O1 -g -Wall -DOLCC_MARK -D OTHER=2 -UX -U Y \
    -std=c99 -fno-common -pthread -Wl,-O1 -Wa,--noexecstack mark.c -r hello.alg
  grep -e ' -c ' cc.log > compiles
  grep -ve ' -c ' cc.log > links
  [ "$(wc -l < compiles)" = 2 ] && [ "$(wc -l < links)" = 1 ] || fail "cc calls: $(cat cc.log)"
  for opt in -O1 -g -Wall -DOLCC_MARK -DOTHER=2 -UX -UY -std=c99 -fno-common -pthread \
    -Wa,--noexecstack; do
    [ "$(grep -c -e " $opt " compiles)" = 2 ] || fail "$opt did not reach both compilations"
  done
  for opt in -O1 -g -Wall -std=c99 -fno-common -pthread -Wl,-O1; do
    grep -qe " $opt " links || fail "$opt did not reach the link"
  done
  for opt in -D -U -Wa, -Wp,; do
    ! grep -qe " $opt" links || fail "$opt reached the link"
  done
  ! grep -qe " -Wl," compiles || fail "-Wl, reached a compilation"
  check 0 "" "$olcc" -c -D OLCC_MARK mark.c
  check 1 "" env CFLAGS="${CFLAGS:-} -DOLCC_MARK" "$olcc" -c -UOLCC_MARK mark.c
  err_has "CFLAGS not passed on"
  # -f and -m alone keep their meaning; what is no C option stays an error.
  check 0 "42 " "$olcc" -m -i -r hello.free
  for bad in -std -D -X; do
    check 1 "" "$olcc" hello.alg "$bad"
  done
  err_has "olcc: invalid option \`-X'"
  check 1 "" "$olcc" hello.alg -D
  err_has "olcc: no macro name specified"
  ;;

gdb)
  # -g: the C code leads back to the Algol lines of the file as given, also
  # a converted one, and the program is built for the debugger.
  cc_log
  check 0 "" env CC="$PWD/logcc" "$olcc" -g --keep-c -c steps.alg hello.a60
  grep -q '^#line 4 "steps.alg"$' steps.c || fail "-g: no #line for steps.alg"
  grep -q '^#line 1 "hello.a60"$' hello.c || fail "-g: no #line for hello.a60"
  [ "$(grep -c -e ' -g ' cc.log)" = 2 ] || fail "-g did not reach cc: $(cat cc.log)"
  rm -f cc.log
  check 0 "" env -u CFLAGS CC="$PWD/logcc" "$olcc" -g -c steps.alg
  ! grep -q -e '-O2' cc.log || fail "-g without CFLAGS still optimizes: $(cat cc.log)"
  # Without -g, olpran still writes #line and the C compiler line tables,
  # from which a fault report finds its lines.
  rm -f cc.log
  check 0 "" env CC="$PWD/logcc" "$olcc" --keep-c -c steps.alg twice.c
  grep -q '^#line 4 "steps.alg"$' steps.c || fail "no #line without -g"
  [ "$(grep -c -e ' -g1 ' cc.log)" = 1 ] || fail "-g1 not for the translated code alone: $(cat cc.log)"
  # With -g the debugger's Algol support is linked, where the system has it.
  check 0 "" "$olcc" -v -g -o dbg steps.alg
  if [ -f "$bin/../lib/algol60-gdb.o" ]; then err_has "/algol60-gdb.o"; fi
  check 0 "" "$olcc" -v -o dbg steps.alg
  err_lacks "algol60-gdb.o"
  if ! command -v gdb > /dev/null 2>&1; then
    echo "gdb not found: the debugging session is not tried"
  else
    check 0 "" "$olcc" -g -o steps steps.alg
    gdb -batch -nx -ex 'break steps.alg:4' -ex run -ex bt -ex list -ex 'print dsa_1->n_4' \
      ./steps > session 2>&1
    if grep -q 'ptrace' session && ! grep -q '^Breakpoint 1,' session; then
      echo "gdb cannot trace here: the debugging session is not tried"
    else
      for line in 'Breakpoint 1, sq_3 (n_4=...) at' \
        'steps.alg:4' '4	    sq := n * n' 'in main_program_0 () at' 'steps.alg:8' \
        '1	begin' '$1 = 1'; do
        grep -qF -- "$line" session || { fail "gdb session lacks '$line'"; cat session >&2; }
      done
    fi
  fi
  ;;

deep)
  # An Algol call of a simple procedure takes at most 64 bytes of C stack in
  # the optimizing translation (olcc's default, with cc -O2): ten million
  # nested calls run in 610 MiB (64 million bytes to the million).  The
  # sanitizers' frames are larger, so that build does not try.
  case " ${CFLAGS:-} " in
    *-fsanitize=address*) echo "sanitizer build: the depth of recursion is not measured"; exit 0 ;;
  esac
  cat > deep.alg <<'EOF_ALG'
begin
  integer procedure depth(n); value n; integer n;
    depth := if n = 0 then 0 else depth(n - 1) + 1;
  outinteger(1, depth(10000000))
end
EOF_ALG
  # as olcc compiles by default: -O2
  check 0 "" env CFLAGS="${CFLAGS:-} -O2" "$olcc" -o deep deep.alg
  check 0 "10000000 " env ALGOL_STACK=610M ./deep
  # Running off the stack in such calls, which cc inlines into each other,
  # still reports every record.
  cat > runaway.alg <<'EOF_ALG'
begin
  integer procedure f(n); value n; integer n;
    f := f(n + 1) + 1;
  outinteger(1, f(0))
end
EOF_ALG
  check 0 "" env CFLAGS="${CFLAGS:-} -O2" "$olcc" -o runaway runaway.alg
  check 1 "" env ALGOL_STACK=1M ./runaway
  err_has "fault: stack overflow"
  err_has "  in f at runaway.alg:3"
  err_has "  in main_program at runaway.alg:4"
  err_lacks "  in ? at"
  ;;

robust)
  # After --, every argument is a file, and one that begins with - reaches
  # no tool as an option.
  cp hello.alg ./-h.alg && cp hello.a60 ./-h.a60 && cp twice.c ./-t.c
  check 0 "" "$olcc" --keep-c -o dash -- -h.alg -t.c
  check 0 "42 " ./dash
  [ -f ./-h.c ] || fail "--keep-c did not keep -h.c"
  check 0 "42 " "$olcc" --env ./myenv -r -h.a60
  check 1 "" "$olcc" -- -c
  err_has "olcc: unable to open input file \`-c'"
  # Outputs that cannot be written are reported before anything is built.
  check 1 "" "$olcc" -o nosuch/p hello.alg
  err_has "olcc: unable to write output file \`nosuch/p' - No such file or directory"
  check 1 "" "$olcc" -o hello.alg/p hello.alg
  err_has "olcc: unable to write output file \`hello.alg/p' - Not a directory"
  check 1 "" env TMPDIR="$PWD/nosuch" "$olcc" hello.alg
  err_has "olcc: unable to create a temporary folder in \`$PWD/nosuch' - No such file or directory; set TMPDIR"
  # The hint after a failed compilation says where -S writes the C code.
  check 1 "" env CC=false "$olcc" hello.alg
  err_has "olcc: C compiler \`false' failed on the C code translated from \`hello.alg' (option -S writes that code to \`hello.c')"
  check 1 "" env CC=false "$olcc" twice.alg twice.c
  err_has "(option -S writes that code to \`twice.c' when that is not one of the input files)"
  check 1 "" env CC=false "$olcc" --keep-c hello.alg
  err_has "translated from \`hello.alg' (kept in \`hello.c')"
  if [ "$(id -u)" != 0 ]; then
    mkdir ro && chmod 555 ro
    (cd ro && check 1 "" env CC=false "$olcc" -o ../p ../hello.alg)
    err_has "when olcc runs in a folder you can write to)"
    (cd ro && check 1 "" "$olcc" -c ../hello.alg)
    err_has "olcc: unable to write output file \`hello.o' - Permission denied"
    chmod 755 ro
  fi
  # Readers that go away and signals: nothing is left behind.
  python3 "$(dirname "$0")/signals.py" "$olcc" || fail "signals.py"
  ;;

steps)
  # -S stops after the C text, as cc -S stops after the assembly.
  check 0 "" "$olcc" -S hello.alg twice.c
  grep -q '#include "algol.h"' hello.c || fail "-S: hello.c is not the translation"
  [ ! -e a.out ] && [ ! -e hello.o ] || fail "-S compiled or linked"
  err_has "olcc: warning: \`twice.c' not used because nothing is compiled"
  check 1 "" "$olcc" -S hello.alg hello.a60
  err_has "olcc: output file \`hello.c' would be written twice"
  check 0 "" "$olcc" -S -o mine.c hello.a60
  grep -q 'main_program' mine.c || fail "-S -o mine.c: not the translation"
  check 1 "" "$olcc" -S -r hello.alg
  err_has "olcc: options \`-r' and \`-S' cannot be combined"
  # -v prints each command as it runs it, -### without running any.
  rm -f a.out
  check 0 "" "$olcc" -v hello.a60
  [ -x a.out ] || fail "-v: no a.out"
  for tool in /tuvolk /olpran " -c -o " " -lalgol -lm"; do
    grep -qF -- "$tool" err || { fail "-v does not show$tool"; show; }
  done
  [ "$(wc -l < err)" = 4 ] || { fail "-v: not one line a command"; show; }
  rm -f a.out
  check 0 "" "$olcc" -### -r hello.a60 "an argument"
  [ "$(wc -l < err)" = 5 ] || { fail "-###: not one line a command"; show; }
  grep -qF "/run/hello 'an argument'" err || { fail "-###: the program's run"; show; }
  [ ! -e a.out ] || fail "-### built a.out"
  check 0 "" "$olcc" -### -o nothing hello.alg
  [ ! -e nothing ] || fail "-### linked"
  # - reads the program from standard input, in any representation.
  input=hello.alg; check 0 "42 " "$olcc" -r -
  input=hello.a60; check 0 "42 " "$olcc" -r -
  input=hello.free; check 0 "42 " "$olcc" -m -i -r -
  input=undeclared.alg; check 1 "" "$olcc" -
  err_has "<stdin>:"
  input=hello.alg; check 0 "" "$olcc" -S -
  grep -q main_program stdin.c || fail "-S -: no stdin.c"
  check 1 "" "$olcc" - -
  err_has "olcc: standard input (-) can be read only once"
  ;;

recognize)
  # A .alg or .a60 file that plainly holds another representation is
  # converted from it, and its messages keep its name and lines.
  cp pub.a60 pub.alg && cp hello.a60 classic.alg && cp sub/undeclared.a60 classic2.alg
  printf "L: 'begin' outinteger(1, 42) 'end'\n" > labelled.alg
  for file in pub.a60 pub.alg classic.alg labelled.alg; do
    check 0 "42 " "$olcc" -r "$file"
  done
  check 1 "" "$olcc" classic2.alg
  err_has "classic2.alg:2:3: error: identifier \`x' not declared"
  # Strings and a label at the start mislead nothing.
  check 0 "6 × 7 'end'" "$olcc" -r strings.alg
  # Where olcc cannot tell, or an option says otherwise: one message.
  cp hello.alg plain.a60 && cp hello.alg plain.txt && cp hello.a60 classic.txt && cp pub.a60 pub.txt
  check 0 "42 " "$olcc" -u -r pub.txt
  # -f, -m, -u and -i apply to a file of any name, and the hint about
  # keywords in capitals names options that work as given.
  printf 'BEGIN INTEGER I;\n  I := 6 * 7;\n  OUTINTEGER(1, I)\nEND\n' > caps.alg
  cp caps.alg caps.txt
  tr -d '\n' < hello.free > free.a60
  for opts in "-f -i" "-m -i" "-i"; do
    check 0 "42 " "$olcc" $opts -r caps.alg
  done
  check 0 "42 " "$olcc" -m -i -r free.a60
  check 0 "42 " "$olcc" -f -r hello.alg
  while IFS='|' read -r opt file message; do
    check 1 "" "$olcc" $opt "$file"
    err_has "olcc: \`$file' looks like $message"
    [ "$(wc -l < err)" = 1 ] || { fail "$opt $file: more than one message"; show; }
  done <<'ROWS'
|plain.a60|the reference representation or a free one (keyword `begin' as a plain word on line 1); name it `plain.alg' for the reference representation, or use -f or -m for a free one
|caps.alg|a free representation with its keywords in capitals (BEGIN on line 1); use -f -i, or -m -i when its operators are written as words too
-f|caps.alg|a free representation with its keywords in capitals (BEGIN on line 1); add -i, so that its keywords are read in small letters
-u|caps.txt|a free representation with its keywords in capitals (BEGIN on line 1); use -f -i or -m -i instead of -u
-u|plain.txt|the reference representation or a free one (keyword `begin' as a plain word on line 1); name it `plain.alg' for the reference representation, or use -f or -m instead of -u for a free one
-f|classic.txt|the classic representation (keyword begin between apostrophes on line 1); name it `classic.a60'
-m|pub.txt|the publication representation (underlined keyword on line 1); use -u instead of -f or -m
ROWS
  ;;

*)
  echo "olcc_test.sh: unknown group \`$group'" >&2
  exit 1 ;;
esac

leftover=$(ls -A "$TMPDIR")
[ -z "$leftover" ] || fail "temporary files left behind: $leftover"
[ "$failures" = 0 ] || exit 1
exit 0
