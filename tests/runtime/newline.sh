#!/bin/sh
# A fault report starts on a line of its own when standard output and
# standard error are one terminal: run under script(1), which gives the
# program a pseudo terminal.
#   newline.sh DEEP ARITH
# DEEP (deep.c) writes "depth " and, with a small stack, faults; ARITH
# (arith.alg) writes "before" and a line end, then faults.
set -u
deep=$1 arith=$2
command -v script > /dev/null || exit 77
failed=0

# expect WHAT WANTED COMMAND: the first two lines on the terminal
expect() {
  got=$(script -qec "$3" /dev/null < /dev/null | tr -d '\r' | head -n 2)
  if [ "$got" != "$2" ]; then
    printf 'FAIL: %s:\n%s\nexpected:\n%s\n' "$1" "$got" "$2" >&2
    failed=1
  fi
}

expect "after a blank" "depth 
fault: stack overflow" "echo 1000000 | ALGOL_STACK=1M '$deep'"
expect "after a line end" "before
fault: integer division by zero" "echo 1 | '$arith'"
# Standard error elsewhere: the report follows the output on the terminal.
expect "standard error in a file" "depth " "echo 1000000 | ALGOL_STACK=1M '$deep' 2> /dev/null"
exit $failed
