#!/bin/sh
# Converter throughput and memory: converts a large generated program in the
# classic representation and in the free one with operator words, and prints
# the time and the peak memory of each run. Both must stay flat as the input
# grows: the conversion is one pass that keeps no more than a word.
#
#   bench/convert/run.sh [TUVOLK [MEGABYTES]]
#
# TUVOLK defaults to build/bin/tuvolk, MEGABYTES to 100.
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
grow "$work/classic.a60"
grow "$work/free.a60"

measure() { # name, options...
  name=$1
  shift
  if [ -x /usr/bin/time ]; then
    /usr/bin/time -f "$name: %e s elapsed, %U s user, %M KB peak memory" "$tuvolk" "$@" -o "$work/out.alg" "$work/$name.a60"
  else
    echo "$name:"
    time "$tuvolk" "$@" -o "$work/out.alg" "$work/$name.a60"
  fi
}

echo "converting $mb MB"
measure classic
measure free -m -i
