#!/bin/sh
# Translation speed: olpran on a generated program of N statements (default
# 100000), timed over three runs.
#   bench/translate/run.sh [BUILD_DIR] [N]
set -e
build=${1:-build}
n=${2:-100000}
olpran=$(cd "$build" && pwd)/bin/olpran
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - "$n" > "$work/big.alg" <<'PY'
import sys
n = int(sys.argv[1])
print("begin integer i, j; real x; real array a[1:100];")
print("  procedure p(u, v); value u; real u, v; v := v + u;")
for k in range(n):
    print(f"  x := x + a[{k % 100 + 1}] * {k}; if x > {k} then j := j + 1 else p(x, a[i]);")
print("  outreal(1, x) end")
PY
echo "input: $(wc -c < "$work/big.alg") bytes, $n statement pairs"
for run in 1 2 3; do
  /usr/bin/time -f "run $run: %e s elapsed, %U s user, %M KiB max resident" \
    "$olpran" -t -o "$work/big.c" "$work/big.alg"
done
echo "output: $(wc -c < "$work/big.c") bytes"
