#!/bin/sh
# Each kernel here beside its C twin: the Algol program is translated by
# olpran (literally and, where olpran has -O, optimized), both sides are
# compiled with cc -O2 (the Algol side with the flags olcc uses), and each
# is run RUNS times in pairs.  Prints the median CPU time (user + system) of
# each and the ratio Algol / C.  A kernel with a second twin NAME-checked.c
# (C with the integer checks the runtime promises) gets a line for it too.
#   bench/kernels/run.sh [BUILD_DIR] [KERNEL ...]      (RUNS=5 by default)
# ALGOL_CFLAGS replaces the arithmetic checks that olcc compiles translated
# programs with (ALGOL_CFLAGS= measures without them); CC chooses cc.
set -e
build=$(cd "${1:-build}" && pwd)
[ $# -gt 0 ] && shift
here=$(cd "$(dirname "$0")" && pwd)
runs=${RUNS:-5}
. "$here/common.sh"

# The input of each kernel (its size); kernels not listed read nothing.
input() {
  case $1 in
    matmul200) echo 200 ;;
    matmul500) echo 500 ;;
    matparam) echo 300 ;;
    manorboy) echo 20 ;;
    whetstone) echo 1000 ;;
    *) echo ;;
  esac
}
source_of() {
  case $1 in matmul*) echo matmul ;; *) echo "$1" ;; esac
}

modes=literal
"$build/bin/olpran" -O -t -o /dev/null "$here/fib.alg" 2> /dev/null && modes="literal optimized"

kernels=${*:-sieve matmul200 matmul500 matparam fib ackermann rsum counter poly quicksort jensen manorboy whetstone}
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
  checked=
  if [ -f "$here/$src-checked.c" ]; then
    checked=1
    : > "$work/checked.times"
    $cc -O2 -o "$work/$src-checked" "$here/$src-checked.c" -lm
  fi
  in=$(input "$k")
  : > "$work/c.times"
  for m in $modes; do : > "$work/$m.times"; done
  i=0
  while [ $i -lt "$runs" ]; do
    (ulimit -s unlimited 2> /dev/null; cpu_time "$work/$src-c" "$in") >> "$work/c.times"
    for m in $modes; do cpu_time "$work/$src-$m" "$in" >> "$work/$m.times"; done
    [ -z "$checked" ] || cpu_time "$work/$src-checked" "$in" >> "$work/checked.times"
    i=$((i + 1))
  done
  c=$(median < "$work/c.times")
  printf '%-10s %8s' "$k" "$c"
  for m in $modes; do
    t=$(median < "$work/$m.times")
    printf ' %10s %6s' "$t" "$(ratio "$t" "$c")"
  done
  printf '\n'
  if [ -n "$checked" ]; then
    t=$(median < "$work/checked.times")
    printf '%-10s %8s   (C with checked integer arithmetic, ratio %s)\n' "" "$t" "$(ratio "$t" "$c")"
  fi
done
