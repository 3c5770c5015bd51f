#!/bin/sh
# Builds and runs one program in an environment with olcc --env ENV -r, and
# compares what it writes with the known answer.
#
#   run_env_case.sh OLCC ENV WORKDIR CASE [OLCC_OPTION]
#
# CASE is x.alg or x.a60, in any representation that olcc recognizes (the
# X1 cases: reference, classic and publication).  Beside it:
#   x.out     expected standard output, byte for byte (required)
#   x.in      standard input (default: none)
#   x.status  expected exit status (default 0)
#   x.err1    expected first line of standard error (a fault report)
set -u
olcc=$1 env=$2 work=$3 case=$4 option=${5:-}
dir=$(dirname "$case")
file=$(basename "$case")
name=${file%.*}
fail() { echo "FAIL: $env/$name: $*" >&2; exit 1; }
mkdir -p "$work/$name.tmp" || exit 1
out=$work/$name
TMPDIR=$work/$name.tmp
export TMPDIR

input=/dev/null
[ -f "$dir/$name.in" ] && input=$dir/$name.in
"$olcc" --env "$env" $option -w -r "$case" < "$input" > "$out.stdout" 2> "$out.stderr"
status=$?
want_status=0
[ -f "$dir/$name.status" ] && want_status=$(cat "$dir/$name.status")
cmp -s "$dir/$name.out" "$out.stdout" || {
  diff -u "$dir/$name.out" "$out.stdout" >&2
  cat "$out.stderr" >&2
  fail "standard output differs"
}
if [ -f "$dir/$name.err1" ]; then
  head -n 1 "$out.stderr" | diff -u "$dir/$name.err1" - >&2 || fail "first line of standard error differs"
fi
[ "$status" = "$want_status" ] || { cat "$out.stderr" >&2; fail "exit status $status, expected $want_status"; }
exit 0
