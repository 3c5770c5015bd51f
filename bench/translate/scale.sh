#!/bin/sh
# The translator at scale: olpran -t on generated programs of several shapes
# and sizes (bench/translate/gen.py), with the CPU time (the least of REPEAT
# runs, default 1: on a busy machine the least is the fairest), the peak
# memory, the size of the C text written and the speed in source lines a
# minute.
#   [REPEAT=n] [OLPRAN_OPTS=-O] bench/translate/scale.sh [BUILD_DIR [SHAPE:N ...]]
# Without sizes, each shape at a size and at ten times that size:
#   flat:100000 flat:1000000 procs:10000 procs:100000 idents:100000
#   idents:1000000 nested:100 nested:900 line:100000 line:1000000
set -e
build=${1:-build}
[ $# -gt 0 ] && shift
olpran=$(cd "$build" && pwd)/bin/olpran
gen=$(cd "$(dirname "$0")" && pwd)/gen.py
[ $# -gt 0 ] || set -- flat:100000 flat:1000000 procs:10000 procs:100000 idents:100000 idents:1000000 \
  nested:100 nested:900 line:100000 line:1000000
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '%-16s %10s %10s %9s %10s %10s %12s\n' case lines "input MB" "cpu s" "peak MB" "C text MB" "lines/min"
for case in "$@"; do
  shape=${case%:*} n=${case#*:}
  python3 "$gen" "$shape" "$n" > "$work/p.alg"
  lines=$(wc -l < "$work/p.alg")
  best=
  for run in $(seq "${REPEAT:-1}"); do
    # shellcheck disable=SC2086
    /usr/bin/time -f "%U %S %M" -o "$work/time" "$olpran" -t ${OLPRAN_OPTS:-} -o "$work/p.c" "$work/p.alg"
    read -r u s k < "$work/time"
    if [ -z "$best" ] || [ "$(echo "$u + $s < $best" | bc)" = 1 ]; then
      best=$(echo "$u + $s" | bc) user=$u sys=$s kb=$k
    fi
  done
  awk -v c="$case" -v l="$lines" -v in_b="$(wc -c < "$work/p.alg")" -v u="$user" -v s="$sys" -v kb="$kb" \
      -v out_b="$(wc -c < "$work/p.c")" 'BEGIN {
    t = u + s; if (t < 0.01) t = 0.01
    printf "%-16s %10d %10.1f %9.2f %10.1f %10.1f %12.0f\n", c, l, in_b / 1e6, u + s, kb / 1024, out_b / 1e6, l / t * 60
  }'
  rm -f "$work/p.c"
done
