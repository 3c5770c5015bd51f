#!/bin/sh
# Speed of translated programs: each program here is translated, compiled
# with cc -O2 and the flags for arithmetic faults, linked with the runtime
# and timed.
#   bench/programs/run.sh [BUILD_DIR]
# CC chooses the compiler; CHECKS replaces the flags of the checks (CHECKS=
# times the programs without them).
set -e
build=$(cd "${1:-build}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
checks=${CHECKS-"-fsanitize=signed-integer-overflow,integer-divide-by-zero -fno-sanitize-recover=all -ftrapping-math"}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for prog in "$here"/*.alg; do
  name=$(basename "$prog" .alg)
  "$build/bin/olpran" -t -o "$work/$name.c" "$prog"
  # shellcheck disable=SC2086
  ${CC:-cc} -O2 -std=c99 $checks -I"$build/include" -c -o "$work/$name.o" "$work/$name.c"
  ${CC:-cc} -o "$work/$name" "$work/$name.o" -L"$build/lib" -lalgol -lm
  /usr/bin/time -o "$work/$name.time" -f "%e s elapsed, %U s user, %M KiB max resident" \
    "$work/$name" > "$work/$name.out"
  echo "$name: $(cat "$work/$name.time"); output: $(cat "$work/$name.out")"
done
