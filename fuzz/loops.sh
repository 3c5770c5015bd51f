#!/bin/bash
# The loops of loops.py in both translations.
#   fuzz/loops.sh FIRST_SEED LAST_SEED
# Each program is built by build/bin/olcc with -O (its default) and with
# --literal and run; the two must print the same output and fault report
# and end with the same status.  A program that differs is kept in
# fuzz/work/loops/SEED.alg; the exit status is 1 when one did.  CC
# chooses the compiler, BUILD the build folder.
set -u
here=$(cd "$(dirname "$0")" && pwd)
olcc=${BUILD:-$(dirname "$here")/build}/bin/olcc
work=$here/work/loops
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$work"
failed=0
for seed in $(seq "$1" "$2"); do
  python3 "$here/loops.py" "$seed" > "$tmp/p.alg"
  for t in optimized literal; do
    opt=; [ $t = literal ] && opt=--literal
    if ! "$olcc" $opt -o "$tmp/$t" "$tmp/p.alg" 2> "$tmp/cc"; then
      echo "seed $seed: $t translation does not build"; cat "$tmp/cc"; failed=1; continue 2
    fi
    (cd "$tmp" && ./"$t" > "$t.out" 2> "$t.err"; echo $? > "$t.status")
  done
  for f in out err status; do
    if ! cmp -s "$tmp/optimized.$f" "$tmp/literal.$f"; then
      echo "seed $seed: the translations differ in $f"
      cp "$tmp/p.alg" "$work/$seed.alg"
      failed=1
      break
    fi
  done
done
echo "seeds $1 to $2: $([ $failed = 0 ] && echo "no difference" || echo "differences above")"
exit $failed
