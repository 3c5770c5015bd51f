#!/bin/sh
# Speed of translated programs: each program here is translated, compiled
# with cc -O2 against the runtime and timed.
#   bench/programs/run.sh [BUILD_DIR]
set -e
build=$(cd "${1:-build}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for prog in "$here"/*.alg; do
  name=$(basename "$prog" .alg)
  "$build/bin/olpran" -t -o "$work/$name.c" "$prog"
  ${CC:-cc} -O2 -std=c99 -I"$build/include" -o "$work/$name" "$work/$name.c" -L"$build/lib" -lalgol -lm
  /usr/bin/time -o "$work/$name.time" -f "%e s elapsed, %U s user, %M KiB max resident" \
    "$work/$name" > "$work/$name.out"
  echo "$name: $(cat "$work/$name.time"); output: $(cat "$work/$name.out")"
done
