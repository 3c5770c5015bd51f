#!/bin/sh
# Whetstone module by module: for each module the loop counts of all the
# others are set to 0, in the Algol text and in its C twin alike, and both
# are run with PASSES passes (3000 by default; RUNS=3 runs, the median).
# Shows where the optimized translation spends its time beside the twin.
#   bench/kernels/modules.sh [BUILD_DIR] [MODULE ...]
set -e
build=$(cd "${1:-build}" && pwd)
[ $# -gt 0 ] && shift
here=$(cd "$(dirname "$0")" && pwd)
runs=${RUNS:-3}
passes=${PASSES:-3000}
. "$here/common.sh"

printf '%-8s %8s %8s %6s\n' module "C twin" "-O" ratio
for m in ${*:-2 3 4 6 7 8 9 11}; do
  # n2 := 12 * m; ... (Algol) and n2 = 12 * m; ... (C): keep module m's count
  keep="s/(n(\\d+) :?= )(\\d+ \\* m|0)/\$2 == $m ? \$1 . \$3 : \$1 . '0'/ge"
  perl -pe "$keep" "$here/whetstone.alg" > "$work/w.alg"
  perl -pe "$keep" "$here/whetstone.c" > "$work/w.c"
  $cc -O2 -o "$work/w-c" "$work/w.c" -lm
  "$build/bin/olpran" -O -t -o "$work/w-o.c" "$work/w.alg"
  $cc -O2 -std=c99 $checks -I"$build/include" -o "$work/w-o" "$work/w-o.c" -L"$build/lib" -lalgol -lm
  : > "$work/c.times"
  : > "$work/o.times"
  i=0
  while [ $i -lt "$runs" ]; do
    cpu_time "$work/w-c" "$passes" >> "$work/c.times"
    cpu_time "$work/w-o" "$passes" >> "$work/o.times"
    i=$((i + 1))
  done
  c=$(median < "$work/c.times")
  o=$(median < "$work/o.times")
  printf '%-8s %8s %8s %6s\n' "$m" "$c" "$o" "$(ratio "$o" "$c")"
done
