#!/bin/sh
# Fault reports from the machine state: every case of a table, for one C
# compiler and one translation, at -O0, -O2 and -O3.
#
#   run.sh CC CFLAGS OLPRAN INCDIR LIBDIR TRANSLATION WORKDIR
#
# TRANSLATION is "literal" (olpran) or "optimized" (olpran -O); olpran writes
# #line directives (-g) and the C compiler line tables (-g1 for gcc,
# -gline-tables-only for clang), as olcc has them.  trace.txt beside this
# script holds the cases, one per line "name|input|variants|stderr": the
# program trace.alg runs with input on standard input and must print
# "before", write exactly stderr on standard error (\n stands for a newline)
# and end with exit status 1.  variants is a shell pattern for the names
# CC-TRANSLATION-OPT (gcc-optimized-O2); the first line of a case whose
# pattern matches applies.  The length of an elided traceback is shown as N.
set -u
cc=$1 cflags=$2 olpran=$3 incdir=$4 libdir=$5 translation=$6 work=$7
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$work" || exit 1
failed=0

case $translation in
  literal) option= ;;
  optimized) option=-O ;;
  *) echo "run.sh: unknown translation $translation" >&2; exit 2 ;;
esac
case $($cc --version 2>&1 | head -n 1) in
  *clang*) name=clang lines=-gline-tables-only ;;
  *) name=gcc lines=-g1 ;;
esac

# Translated in the source folder, so that the reports name trace.alg alone.
# shellcheck disable=SC2086
(cd "$here" && "$olpran" -g $option trace.alg) > "$work/trace.c" || exit 1

printf 'before\n' > "$work/before"
for opt in -O0 -O2 -O3; do
  variant=$name-$translation$opt
  # clang's AddressSanitizer gives the fault calls of the checks written in
  # line no line (line 0) at -O2 and -O3, so the report falls back to the
  # records, and the optimizing translation stores no lines in them
  case "$name-$translation$opt $cflags" in
    clang-optimized-O[23]*-fsanitize=address*)
      echo "skipped: $variant under AddressSanitizer" >&2
      continue ;;
  esac
  bin=$work/trace$opt
  # shellcheck disable=SC2086
  $cc $cflags $opt $lines -I"$incdir" -o "$bin" "$work/trace.c" -L"$libdir" -lalgol -lm \
    || { echo "FAIL: $variant: C compilation failed" >&2; failed=1; continue; }
  done_cases=" "
  while IFS='|' read -r case input variants stderr; do
    case $case in ''|'#'*) continue ;; esac
    case $done_cases in *" $case "*) continue ;; esac
    # shellcheck disable=SC2254
    case $variant in $variants) ;; *) continue ;; esac
    done_cases="$done_cases$case "
    printf '%b\n' "$input" > "$work/stdin"
    printf '%b\n' "$stderr" > "$work/want"
    ALGOL_STACK=32M "$bin" < "$work/stdin" > "$work/stdout" 2> "$work/raw"
    status=$?
    sed 's/^  \.\.\. [0-9]* more activation records$/  ... N more activation records/' "$work/raw" > "$work/got"
    if ! cmp -s "$work/before" "$work/stdout" || ! cmp -s "$work/want" "$work/got" || [ $status != 1 ]; then
      echo "FAIL: $case ($variant): exit status $status" >&2
      diff -u "$work/want" "$work/got" >&2
      failed=1
    fi
  done < "$here/trace.txt"
done
exit $failed
