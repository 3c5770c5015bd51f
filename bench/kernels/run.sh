#!/bin/sh
# Each kernel here beside its C twin: the Algol program is translated by
# olpran (literally and, where olpran has -O, optimized), both sides are
# compiled with cc -O2 (the Algol side with the flags olcc uses), and each
# is run RUNS times in pairs.  Prints the median CPU time (user + system) of
# each and the ratio Algol / C.
#   bench/kernels/run.sh [BUILD_DIR] [KERNEL ...]      (RUNS=5 by default)
# ALGOL_CFLAGS replaces the arithmetic checks that olcc compiles translated
# programs with (ALGOL_CFLAGS= measures without them); CC chooses cc.
set -e
build=$(cd "${1:-build}" && pwd)
[ $# -gt 0 ] && shift
here=$(cd "$(dirname "$0")" && pwd)
runs=${RUNS:-5}
checks=${ALGOL_CFLAGS-"-fsanitize=signed-integer-overflow,integer-divide-by-zero -fno-sanitize-recover=all -ftrapping-math"}
cc=${CC:-cc}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM

# The input of each kernel (its size); kernels not listed read nothing.
input() {
  case $1 in
    matmul200) echo 200 ;;
    matmul500) echo 500 ;;
    manorboy) echo 20 ;;
    whetstone) echo 1000 ;;
    *) echo ;;
  esac
}
source_of() {
  case $1 in matmul*) echo matmul ;; *) echo "$1" ;; esac
}

# cpu_time PROGRAM INPUT: user + system seconds of one run, to the
# millisecond (bash's time reads the finished child's resource usage).
cpu_time() {
  echo "$2" > "$work/in"
  bash -c 'TIMEFORMAT="%3U %3S"; { time "$1" < "$2" > "$3" 2> "$4"; } 2> "$5"' \
    cpu_time "$1" "$work/in" "$work/out" "$work/err" "$work/time" ||
    { echo "$1 failed:" >&2; cat "$work/err" >&2; exit 1; }
  awk '{ printf "%.3f\n", $1 + $2 }' "$work/time"
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

modes=literal
"$build/bin/olpran" -O -t -o /dev/null "$here/fib.alg" 2> /dev/null && modes="literal optimized"

kernels=${*:-sieve matmul200 matmul500 fib quicksort jensen manorboy whetstone}
printf '%-10s %8s' kernel "C twin"
for m in $modes; do printf ' %10s %6s' "$m" ratio; done
printf '\n'
for k in $kernels; do
  src=$(source_of "$k")
  $cc -O2 -o "$work/$src-c" "$here/$src.c" -lm
  for m in $modes; do
    opt=; [ "$m" = optimized ] && opt=-O
    "$build/bin/olpran" $opt -t -o "$work/$src-$m.c" "$here/$src.alg"
    $cc -O2 -std=c99 $checks -I"$build/include" -c -o "$work/$src-$m.o" "$work/$src-$m.c"
    $cc -o "$work/$src-$m" "$work/$src-$m.o" -L"$build/lib" -lalgol -lm
  done
  in=$(input "$k")
  : > "$work/c.times"
  for m in $modes; do : > "$work/$m.times"; done
  i=0
  while [ $i -lt "$runs" ]; do
    (ulimit -s unlimited 2> /dev/null; cpu_time "$work/$src-c" "$in") >> "$work/c.times"
    for m in $modes; do cpu_time "$work/$src-$m" "$in" >> "$work/$m.times"; done
    i=$((i + 1))
  done
  c=$(median < "$work/c.times")
  printf '%-10s %8s' "$k" "$c"
  for m in $modes; do
    t=$(median < "$work/$m.times")
    printf ' %10s %6s' "$t" "$(awk -v a="$t" -v b="$c" 'BEGIN { if (b > 0) printf "%.1f", a / b; else print "-" }')"
  done
  printf '\n'
done
