#!/bin/bash
# Builds the libFuzzer targets with clang: fuzz/out/fuzz_olpran (translator)
# and fuzz/out/fuzz_tuvolk (converter).  Standalone: it compiles the sources
# of the work tree itself and leaves the project's build alone.
#   fuzz/build.sh [-j N]
# FUZZ_SRC=DIR takes the sources from another tree, FUZZ_OUT=DIR puts the
# targets elsewhere (e.g. to fuzz a branch beside this one).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=${FUZZ_SRC:-$(dirname "$here")}
out=${FUZZ_OUT:-$here/out}
jobs=2
[ "${1:-}" = -j ] && jobs=$2

CXX=${CXX:-clang++}
SAN="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
CXXFLAGS="-std=c++20 -g -O1 $SAN"

# Compiles the sources given into $out/$1/*.o with coverage for the fuzzer.
compile() {
  local dir=$out/$1 incl=$2; shift 2
  mkdir -p "$dir"
  printf '%s\n' "$@" | xargs -P "$jobs" -I{} sh -c \
    'o="$0/$(basename {} .cpp).o"; [ "$o" -nt {} ] && [ "$o" -nt "$3" ] || exec $1 $2 -c {} -o "$o"' \
    "$dir" "$CXX" "$CXXFLAGS -fsanitize=fuzzer-no-link $incl" "$here/build.sh"
}

# Links the objects of $1 into one, with every section of writable data
# renamed to fz_data (initialised) or fz_bss (zero), so that the harness
# finds all the program's globals between __start_fz_* and __stop_fz_*.
gather() {
  local dir=$out/$1 all=$out/$1.o
  ld -r -o "$all" "$dir"/*.o
  local renames=()
  while read -r name type; do
    case $name in
      .data.rel.ro*) ;;
      .data|.data.*|.bss|.bss.*)
        if [ "$type" = NOBITS ]; then renames+=(--rename-section "$name=fz_bss")
        else renames+=(--rename-section "$name=fz_data"); fi ;;
    esac
  done < <(readelf -SW "$all" | sed -n 's/^ *\[ *[0-9]*\] \([^ ]*\) *\([A-Z_]*\) .*/\1 \2/p')
  [ ${#renames[@]} -eq 0 ] || objcopy "${renames[@]}" "$all"
}

# The converter's -u mode, where it has one; else the fourth mode is classic.
mode3=-c
grep -q '"-u"' "$top/converter/driver.cpp" && mode3=-u

mapfile -t olpran_src < <(ls "$top"/translator/{driver,scanner,declarations,statements,runtime-names}/*.cpp 2>/dev/null | grep -v '/main\.cpp$')
compile olpran "-I$top/translator -I$top/runtime" "${olpran_src[@]}"
rm -f "$out"/olpran/main.o
gather olpran
$CXX $CXXFLAGS -fsanitize=fuzzer -DFUZZ_OLPRAN "-I$top/translator" "$here/target.cpp" "$out/olpran.o" \
  -Wl,--wrap=exit -o "$out/fuzz_olpran"

mapfile -t tuvolk_src < <(ls "$top"/converter/*.cpp)
compile tuvolk "-I$top/converter -Dmain=tuvolk_main" "${tuvolk_src[@]}"
gather tuvolk
$CXX $CXXFLAGS -fsanitize=fuzzer -DFUZZ_TUVOLK "-DFUZZ_MODE3=\"$mode3\"" "$here/target.cpp" "$out/tuvolk.o" \
  -Wl,--wrap=exit -o "$out/fuzz_tuvolk"
echo "built $out/fuzz_olpran $out/fuzz_tuvolk (converter modes -c -f -m $mode3)"
