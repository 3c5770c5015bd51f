#!/bin/sh
# olpran -g: #line directives that lead the C text back to Algol lines.
#
#   line_directives.sh OLPRAN CC CFLAGS INCDIR LIBDIR WORKDIR
#
# The translation with -g must compile and run as the plain one does, every
# directive must stand on a line of its own at any line width, and, when gdb
# is present, a breakpoint on an Algol line must stop in the C function of
# the procedure, with the Algol source listed and the procedures in the
# backtrace.
set -u
olpran=$1 cc=$2 cflags=$3 incdir=$4 libdir=$5 work=$6
rm -rf "$work"
mkdir -p "$work" || exit 1
cd "$work" || exit 1
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cat > prog.alg <<'ALG'
begin
  integer procedure sq(n); value n; integer n;
  begin
    sq := n * n
  end;
  integer i, s;
  s := 0;
  for i := 1 step 1 until 3 do
    s := s + sq(i);
  outstring(1, "a long string that the layout cuts into pieces at the width of fifty\n");
  outinteger(1, s)
end
ALG

# Plain and -g translations: the same C once the directives are taken out
# (at the default width, where no line of this program is broken).
"$olpran" -t -o plain.c prog.alg || fail "plain translation"
"$olpran" -t -g -o g.c prog.alg || fail "translation with -g"
"$olpran" -t --line-directives < prog.alg > long.c || fail "translation with --line-directives"
sed 's/(stdin)/prog.alg/; s/(stdout)/g.c/' long.c | cmp -s g.c - || fail "-g and --line-directives differ"
sed '1s/g.c/plain.c/; /^#line /d' g.c > stripped.c
cmp -s plain.c stripped.c || { diff plain.c stripped.c >&2; fail "-g changes more than the directives"; }
grep -q '^#line 4 "prog.alg"$' g.c || fail "no directive for line 4"

# A directive is a whole line, also where the layout breaks lines, and the
# file name in it is a C string.
mkdir -p 'dir "q"'
cp prog.alg 'dir "q"/p.alg'
"$olpran" -t -g -l 50 -o narrow.c 'dir "q"/p.alg' || fail "translation with -g -l 50"
bad=$(grep -n '#line' narrow.c | grep -v '^[0-9]*:#line [0-9]* "dir \\"q\\"/p.alg"$')
[ -z "$bad" ] || fail "directive not on a line of its own: $bad"

# Both translations compile and give the same answer.
for f in plain g narrow; do
  # shellcheck disable=SC2086
  $cc $cflags -g -I"$incdir" $f.c -L"$libdir" -lalgol -lm -o $f 2> $f.cc-err ||
    { cat $f.cc-err >&2; fail "$f.c does not compile"; continue; }
  ./$f > $f.out || fail "$f does not run"
done
cmp -s plain.out g.out || fail "-g program gives another answer"
cmp -s plain.out narrow.out || fail "-g -l 50 program gives another answer"

# gdb steps through the Algol source.
if command -v gdb > /dev/null 2>&1 && [ -x g ]; then
  gdb -batch -ex 'break prog.alg:4' -ex run -ex bt -ex 'list 4,4' ./g > gdb.out 2>&1 < /dev/null
  grep -q 'Breakpoint 1 at .*file .*prog.alg, line 4' gdb.out || fail "gdb: no breakpoint on prog.alg:4"
  grep -q '^#0 .*sq_3 .* at .*prog.alg:4$' gdb.out || fail "gdb: not stopped in sq_3 at prog.alg:4"
  grep -q '^#[0-9].* _sigma_1 () at .*prog.alg:9$' gdb.out || fail "gdb: the for statement is not in the backtrace"
  grep -q '^#[0-9].* main_program_0 () at .*prog.alg:8$' gdb.out || fail "gdb: the program is not in the backtrace"
  grep -q '^4	    sq := n \* n$' gdb.out || fail "gdb: list does not show the Algol source"
  [ $failures = 0 ] || cat gdb.out >&2
else
  echo "gdb not found: stepping not checked"
fi

[ $failures = 0 ] || { echo "$failures failure(s)" >&2; exit 1; }
echo "line directives: all checks passed"
