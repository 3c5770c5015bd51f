#!/bin/sh
# Translates one Algol 60 program, compiles it against the runtime, runs it
# and compares what it prints with the known answer.
#
#   run_case.sh BINDIR INCDIR LIBDIR CC CFLAGS WORKDIR CASE [OPTION]
#
# An OPTION (-O) is given to olpran.  When olpran writes with it the same C
# text as without it, the test without it has already run that text, and the
# program is not compiled and run again.  Where the program writes on
# standard error (a fault report), the literal translation is run too and
# must write the same, traceback lines included.  With an OPTION both are
# built as olcc builds them, with #line directives and line tables (the
# optimizing translation stores no lines: its faults are placed from the
# tables alone).
#
# CASE is x.alg (reference representation) or x.a60 (classic representation,
# converted with tuvolk first; options for tuvolk may stand in x.opts).
# Beside it:   x.out     expected standard output (required)
#              x.in      standard input for the run (default: empty)
#              x.status  expected exit status (default 0)
#              x.err     expected standard error (default: not compared)
#              x.lines.err  expected standard error of the run with an
#                        OPTION, where it differs from x.err: the line of a
#                        procedure in a traceback is then that of its call,
#                        where x.err has the line of its last actual
#                        parameter evaluated
#              x.err1    expected first line of standard error (a fault
#                        report, whose traceback names source paths)
#              x.with    further files to link, one per line: .alg files are
#                        translated first, .c files are compiled as they are
set -u
bindir=$1 incdir=$2 libdir=$3 cc=$4 cflags=$5 work=$6 case=$7 option=${8-}
dir=$(dirname "$case")
file=$(basename "$case")
name=${file%.*}
mkdir -p "$work" || exit 1
lines=
if [ -n "$option" ]; then
  lines=-g
  cflags="$cflags -g1"
fi
out="$work/$name"
fail() { echo "FAIL: $name: $*" >&2; exit 1; }

src=$case
if [ "${file##*.}" = a60 ]; then
  opts=
  [ -f "$dir/$name.opts" ] && opts=$(cat "$dir/$name.opts")
  # shellcheck disable=SC2086
  "$bindir/tuvolk" $opts -o "$out.alg" "$case" || fail "tuvolk failed"
  src="$out.alg"
fi

objs=
same=yes
translate() { # $1 = Algol source, $2 = C file
  # From the source's folder, so that tracebacks name the file alone (an x.err
  # holds no path); on the standard output, so that the head of the C text
  # names no output file.
  # shellcheck disable=SC2086
  (cd "$(dirname "$1")" && "$bindir/olpran" -t $lines $option "$(basename "$1")") > "$2" || fail "olpran failed on $1"
  if [ -n "$option" ]; then
    (cd "$(dirname "$1")" && "$bindir/olpran" -t $lines "$(basename "$1")") > "$2.literal.c" || fail "olpran failed on $1"
    cmp -s "$2" "$2.literal.c" || same=no
  fi
}
translate "$src" "$out.c"
objs="$out.c"
literal_objs="$out.c.literal.c"
if [ -f "$dir/$name.with" ]; then
  while IFS= read -r extra; do
    [ -n "$extra" ] || continue
    case $extra in
      *.alg) base=$(basename "$extra" .alg)
             translate "$dir/$extra" "$work/$name-$base.c"
             objs="$objs $work/$name-$base.c"
             literal_objs="$literal_objs $work/$name-$base.c.literal.c" ;;
      *) objs="$objs $dir/$extra"
         literal_objs="$literal_objs $dir/$extra" ;;
    esac
  done < "$dir/$name.with"
fi

[ -n "$option" ] && [ $same = yes ] && exit 0

# shellcheck disable=SC2086
$cc $cflags -I"$incdir" -o "$out" $objs -L"$libdir" -lalgol -lm 2> "$out.cc-err" \
  || { cat "$out.cc-err" >&2; fail "C compilation failed"; }

input=/dev/null
[ -f "$dir/$name.in" ] && input="$dir/$name.in"
"$out" < "$input" > "$out.stdout" 2> "$out.stderr"
status=$?
want_status=0
[ -f "$dir/$name.status" ] && want_status=$(cat "$dir/$name.status")
diff -u "$dir/$name.out" "$out.stdout" >&2 || fail "standard output differs"
err=$dir/$name.err
[ -n "$option" ] && [ -f "$dir/$name.lines.err" ] && err=$dir/$name.lines.err
if [ -f "$err" ]; then
  diff -u "$err" "$out.stderr" >&2 || fail "standard error differs"
fi
if [ -f "$dir/$name.err1" ]; then
  head -n 1 "$out.stderr" | diff -u "$dir/$name.err1" - >&2 || fail "first line of standard error differs"
fi
[ "$status" = "$want_status" ] || { cat "$out.stderr" >&2; fail "exit status $status, expected $want_status"; }
if [ -n "$option" ] && [ -s "$out.stderr" ]; then
  # shellcheck disable=SC2086
  $cc $cflags -I"$incdir" -o "$out.literal" $literal_objs -L"$libdir" -lalgol -lm 2> "$out.cc-err" \
    || { cat "$out.cc-err" >&2; fail "C compilation of the literal translation failed"; }
  "$out.literal" < "$input" > "$out.literal.stdout" 2> "$out.literal.stderr"
  diff -u "$out.literal.stderr" "$out.stderr" >&2 || fail "standard error differs from the literal translation's"
fi
exit 0
