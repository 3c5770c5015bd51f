#!/bin/sh
# Builds and runs one program in an environment with olcc --env ENV -r, and
# compares what it writes with the known answer.
#
#   run_env_case.sh OLCC ENV WORKDIR CASE
#
# CASE is x.alg (reference representation) or x.a60 (another one, which olcc
# converts).  Beside it:
#   x.out     expected standard output, byte for byte (required)
#   x.in      standard input (default: none)
#   x.status  expected exit status (default 0)
#   x.err1    expected first line of standard error (a fault report)
#   x.opts    further options for olcc, before the file
#   x.tuvolk  options for converting x.a60 with tuvolk before olcc runs, as
#             for the publication representation (-u), which olcc does not
#             choose itself
set -u
olcc=$1 env=$2 work=$3 case=$4
dir=$(dirname "$case")
file=$(basename "$case")
name=${file%.*}
fail() { echo "FAIL: $env/$name: $*" >&2; exit 1; }
mkdir -p "$work/$name.tmp" || exit 1
out=$work/$name
TMPDIR=$work/$name.tmp
export TMPDIR

src=$case
if [ -f "$dir/$name.tuvolk" ]; then
  src=$work/$name.alg
  # shellcheck disable=SC2046
  "$(dirname "$olcc")/tuvolk" $(cat "$dir/$name.tuvolk") -o "$src" "$case" || fail "tuvolk failed"
fi
opts=
[ -f "$dir/$name.opts" ] && opts=$(cat "$dir/$name.opts")
input=/dev/null
[ -f "$dir/$name.in" ] && input=$dir/$name.in
# shellcheck disable=SC2086
"$olcc" --env "$env" -w $opts -r "$src" < "$input" > "$out.stdout" 2> "$out.stderr"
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
