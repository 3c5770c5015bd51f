#!/bin/bash
# Differential test of the whole chain on random valid programs.
#   fuzz/differential.sh N [FIRST_SEED]
# For each seed, gen.py writes a program and the output it must give; the
# program is translated with build/bin/olpran, literally and with -O,
# each translation compiled with gcc and clang, each with -O0 and -O2,
# against build/lib/libalgol.a, and run.  Every build must print the expected
# output and end with the expected status (0, or 1 with a fault report on
# standard error).  A failing program is kept in
# fuzz/work/differential/fail-SEED/ with what went wrong (why), the outputs
# and the C files; the summary goes to fuzz/work/differential/log.  The exit
# status is 1 when a program failed.
# Environment: BUILD (default: build of the work tree), CCS ("gcc clang"),
# OPTS ("-O0 -O2"), TRANSLATIONS ("literal optimized"), EXTRA_CFLAGS
# (default: the sanitizers for integer overflow and division), TIME_LIMIT
# (seconds: stop early when they are used up), WORK (the folder for failures
# and the log).
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(dirname "$here")
n=${1:?number of programs}
seed=${2:-$(date +%s)}
build=${BUILD:-$top/build}
ccs=${CCS:-gcc clang}
opts=${OPTS:--O0 -O2}
translations=${TRANSLATIONS:-literal optimized}
extra=${EXTRA_CFLAGS--fsanitize=signed-integer-overflow,integer-divide-by-zero -fno-sanitize-recover=all}
work=${WORK:-$here/work/differential}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$work"
[ -x "$build/bin/olpran" ] && [ -f "$build/lib/libalgol.a" ] || { echo "build $build first" >&2; exit 1; }

pass=0 fail=0
keep() {   # keep the failing program with the reason
  local d=$work/fail-$seed
  mkdir -p "$d"
  cp "$tmp"/* "$d"/ 2>/dev/null
  echo "$1" >"$d/why"
  echo "seed $seed: $1" >>"$work/log"
  fail=$((fail + 1))
}

end=$(($(date +%s) + ${TIME_LIMIT:-999999999}))
for ((k = 0; k < n && $(date +%s) < end; k++, seed++)); do
  rm -f "$tmp"/*
  if ! python3 "$here/gen.py" "$seed" "$tmp/p.alg" "$tmp/expected" 2>"$tmp/gen.err"; then
    echo "seed $seed: generator failed: $(tail -1 "$tmp/gen.err")" >>"$work/log"
    continue
  fi
  ok=1
  for tr in $translations; do
   flag=; [ "$tr" = optimized ] && flag=-O
   timeout 20 "$build/bin/olpran" $flag -t "$tmp/p.alg" -o "$tmp/p-$tr.c" 2>"$tmp/olpran.err"
   st=$?
   if [ $st -ne 0 ]; then
     keep "olpran $flag rejected or failed on a valid program (status $st): $(grep -v -m1 warning: "$tmp/olpran.err")"
     ok=0; break
   fi
   for cc in $ccs; do
    c=${cc##*/} # in file names
    for opt in $opts; do
      exe=$tmp/p$tr$c$opt
      # shellcheck disable=SC2086
      if ! timeout 120 $cc -std=c99 -Wall $opt $extra -I "$build/include" "$tmp/p-$tr.c" -L "$build/lib" -lalgol -lm \
          -o "$exe" 2>"$tmp/cc$c$opt.err"; then
        keep "$cc $opt failed to compile the $tr translation"
        ok=0; break 3
      fi
      # warnings other than unused ones are worth a look, not a failure
      if grep -v -e Wunused -e Wunneeded "$tmp/cc$c$opt.err" | grep -q 'warning:'; then
        echo "seed $seed: $cc $opt ($tr) warns: $(grep -v -e Wunused -e Wunneeded "$tmp/cc$c$opt.err" | grep -m1 'warning:')" >>"$work/log"
      fi
      timeout 20 "$exe" >"$tmp/out$c$opt" 2>"$tmp/err$c$opt" </dev/null
      st=$?
      want=$(cat "$tmp/expected.status")
      if [ $st -ne "$want" ] || { [ "$want" = 1 ] && ! grep -q '^fault: ' "$tmp/err$c$opt"; }; then
        keep "$cc $opt, $tr translation: status $st (expected $want): $(head -c 300 "$tmp/err$c$opt")"
        ok=0; break 3
      fi
      if ! cmp -s "$tmp/out$c$opt" "$tmp/expected"; then
        keep "$cc $opt, $tr translation: output differs from the expected one"
        ok=0; break 3
      fi
    done
   done
  done
  [ $ok = 1 ] && pass=$((pass + 1))
  [ $(((k + 1) % 100)) = 0 ] && echo "$(date '+%F %T') ... $pass passed, $fail failed so far" >>"$work/log"
done
echo "$(date '+%F %T') $pass passed, $fail failed (seeds up to $((seed - 1)))" | tee -a "$work/log"
[ $fail = 0 ]
