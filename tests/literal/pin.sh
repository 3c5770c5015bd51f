#!/bin/sh
# Holds the literal translation to its text: every program of a folder is
# translated with "olpran -t -l 255" and the whole output must equal the
# copy kept here (SET/NAME.c), with its standard error (SET/NAME.err) and
# exit status (SET/NAME.status) where they are not empty and 0.
#
#   pin.sh OLPRAN SOURCES SET WORKDIR
#
# With UPDATE=1 the copies are rewritten from what olpran wrote; read every
# change as a diff before keeping it.  A copy without its program is an
# error too, so that nothing stays pinned by a file that no longer counts.
set -u
olpran=$1 sources=$2 set=$3 work=$4
here=$(cd "$(dirname "$0")" && pwd)
pinned=$here/$set
update=${UPDATE:-0}
failures=0
fail() { echo "FAIL: $set: $*" >&2; failures=$((failures + 1)); }

rm -rf "$work" && mkdir -p "$work" "$pinned" || exit 1
for alg in "$sources"/*.alg; do
  name=$(basename "$alg" .alg)
  cp "$alg" "$work/" || exit 1
  (cd "$work" && "$olpran" -t -l 255 -o "$name.c" "$name.alg" > /dev/null 2> "$name.err")
  echo $? > "$work/$name.status"
  [ -f "$work/$name.c" ] || : > "$work/$name.c"
  for part in c err status; do
    got=$work/$name.$part want=$pinned/$name.$part
    skip=0
    case $part in
      err) [ -s "$got" ] || skip=1 ;;
      status) [ "$(cat "$got")" = 0 ] && skip=1 ;;
    esac
    if [ "$update" = 1 ]; then
      if [ $skip = 1 ]; then rm -f "$want"; else cp "$got" "$want"; fi
    elif [ $skip = 1 ]; then
      [ -f "$want" ] && fail "$name: $name.$part expected, none written"
    elif [ ! -f "$want" ]; then
      fail "$name: no pinned $set/$name.$part (UPDATE=1 makes it)"
    else
      diff -u "$want" "$got" >&2 || fail "$name: $name.$part differs"
    fi
  done
done
for want in "$pinned"/*.c; do
  [ -f "$want" ] || continue
  name=$(basename "$want" .c)
  [ -f "$sources/$name.alg" ] || fail "$name.c is pinned but $sources/$name.alg is gone"
done
[ "$failures" = 0 ]
