#!/bin/sh
# Converter throughput and memory: converts a large generated program in the
# classic representation, in the free one with operator words and in the
# publication one (UTF-8, underlined keywords), and prints
# the time and the peak memory of each run. Both must stay flat as the input
# grows: the conversion is one pass that keeps no more than a word.
#
#   bench/convert/run.sh [TUVOLK [MEGABYTES]]
#
# TUVOLK defaults to build/bin/tuvolk, MEGABYTES to 100. The cut at the end
# may leave a word or string open, which is reported.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
tuvolk=${1:-$here/../../build/bin/tuvolk}
mb=${2:-100}
[ -x "$tuvolk" ] || { echo "no converter at $tuvolk; build first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Doubles the block in $1 until it holds $mb megabytes, then cuts it there.
grow() {
  while [ "$(wc -c < "$1")" -lt $((mb * 1048576)) ]; do
    cat "$1" "$1" > "$1.tmp" && mv "$1.tmp" "$1"
  done
  head -c $((mb * 1048576)) "$1" > "$1.tmp" && mv "$1.tmp" "$1"
}

cat > "$work/classic.a60" <<'ALGOL'
'BEGIN' 'COMMENT' an ordinary block, many times over;
   'INTEGER' 'ARRAY' table(/1:100/); 'REAL' x, y; 'INTEGER' i, total;
   'FOR' i ..= 1 'STEP' 1 'UNTIL' 100 'DO' table(/i/) ..= i * i + 3'10'2;
   'IF' x 'LESS' y 'AND' 'NOT' (x = y) 'THEN' x ..= y ** 2 'ELSE' 'GO TO' done;
   outstring(1, `value of total: ');  total ..= total 'DIV' 7;
done.. 'END';
ALGOL
cat > "$work/free.a60" <<'ALGOL'
BEGIN COMMENT an ordinary block, many times over;
   INTEGER ARRAY Table[1:100]; REAL X, Y; INTEGER I, Total;
   FOR I := 1 STEP 1 UNTIL 100 DO Table[I] := I * I + 3#2;
   IF X LESS Y AND NOT (X = Y) THEN X := Y POWER 2 ELSE GO TO Done;
   OUTSTRING(1, "value of total: ");  Total := Total DIV 7;
Done: END;
ALGOL
cat > "$work/publication.a60" <<'ALGOL'
b̲e̲g̲i̲n̲ c̲o̲m̲m̲e̲n̲t̲ an ordinary block, many times over;
   i̲n̲t̲e̲g̲e̲r̲ a̲r̲r̲a̲y̲ table[1:100]; r̲e̲a̲l̲ x, y; i̲n̲t̲e̲g̲e̲r̲ i, total;
   f̲o̲r̲ i := 1 s̲t̲e̲p̲ 1 u̲n̲t̲i̲l̲ 100 d̲o̲ table[i] := i × i + 3⏨2;
   i̲f̲ x < y ∧ ¬ (x = y) t̲h̲e̲n̲ x := y ↑ 2 e̲l̲s̲e̲ g̲o̲ t̲o̲ done;
   outstring(1, ‘value of ‘total’: ’);  total := total ÷ 7;
done: e̲n̲d̲;
ALGOL
grow "$work/classic.a60"
grow "$work/free.a60"
grow "$work/publication.a60"

measure() { # name, options...
  name=$1
  shift
  if [ -x /usr/bin/time ]; then
    /usr/bin/time -f "$name: %e s elapsed, %U s user, %M KB peak memory" "$tuvolk" "$@" -o "$work/out.alg" "$work/$name.a60" || true
  else
    echo "$name:"
    time "$tuvolk" "$@" -o "$work/out.alg" "$work/$name.a60" || true
  fi
}

echo "converting $mb MB"
measure classic
measure free -m -i
measure publication -u
