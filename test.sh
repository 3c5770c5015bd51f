#!/bin/sh
# Builds everything twice - plainly and with AddressSanitizer and
# UndefinedBehaviorSanitizer - and runs every test in both builds.
set -e
cd "$(dirname "$0")"
# what building and testing need beyond the compilers (libdw for fault
# reports); nothing happens where it is installed
sh tools/install-deps.sh
for variant in build:OFF build-san:ON; do
  dir=${variant%%:*}
  san=${variant##*:}
  cmake -S . -B "$dir" -G Ninja -DALGOL_SANITIZE="$san"
  cmake --build "$dir"
  ctest --test-dir "$dir" --output-on-failure -j2
done
