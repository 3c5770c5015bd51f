#!/bin/sh
# Converts DIR/x.a60 with the options in DIR/x.opts (if any) and compares the
# result with the reference version DIR/ref/x.alg.
#
#   golden.sh TUVOLK DIR/x.a60
#
# With UPDATE=1 in the environment the reference version is written instead;
# read the change as a diff before keeping it.
set -u
tuvolk=$1 case=$2
dir=$(dirname "$case")
name=$(basename "$case" .a60)
opts=
[ -f "$dir/$name.opts" ] && opts=$(cat "$dir/$name.opts")
want="$dir/ref/$name.alg"
got=$(mktemp) || exit 1
trap 'rm -f "$got"' EXIT
# shellcheck disable=SC2086
"$tuvolk" $opts -o "$got" "$case" || { echo "FAIL: $name: tuvolk failed" >&2; exit 1; }
if [ "${UPDATE:-0}" = 1 ]; then
  cp "$got" "$want"
  exit 0
fi
diff -u "$want" "$got" >&2 || { echo "FAIL: $name: output differs from $want" >&2; exit 1; }
