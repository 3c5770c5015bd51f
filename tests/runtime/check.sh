#!/bin/sh
# Runs a compiled runtime test program and compares what it does with what
# it should do.
#
#   check.sh run BINARY CASE
#       CASE.out     expected standard output (required)
#       CASE.in      standard input (default: empty)
#       CASE.err     expected standard error (default: not compared)
#       CASE.status  expected exit status (default 0)
#       CASE.stack   hard limit of the C stack for the run, in KiB (only
#                    lowered, never raised)
#
#   check.sh table BINARY TABLE
#       One run per line "name|stdin|stderr" of TABLE (blank lines and lines
#       starting with # are skipped): BINARY is run with stdin as its input,
#       and must print "before" on standard output, exactly stderr on
#       standard error, and end with exit status 1.  In stdin and stderr, \n
#       stands for a newline.
#
# The length of an elided traceback ("  ... 123 more activation records")
# depends on the compiler, so standard error shows it as N.
set -u
mode=$1 bin=$2 subject=$3
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
failed=0

# run INPUT-FILE STACK-KIB: runs the binary, leaving its output in
# $work
run() {
  input=$1 stack=$2
  (if [ -n "$stack" ]; then
     for kind in S H; do   # the soft limit may not exceed the hard one
       now=$(ulimit -${kind}s)
       if [ "$now" = unlimited ] || [ "$now" -gt "$stack" ]; then
         ulimit -${kind}s "$stack" || exit 125
       fi
     done
   fi
   exec "$bin") < "$input" > "$work/stdout" 2> "$work/raw-stderr"
  status=$?
  sed 's/^  \.\.\. [0-9]* more activation records$/  ... N more activation records/' \
    "$work/raw-stderr" > "$work/stderr"
}

# expect NAME WHAT WANTED-FILE GOT-FILE
expect() {
  if ! diff -u "$3" "$4" > "$work/diff"; then
    echo "FAIL: $1: $2 differs" >&2
    cat "$work/diff" >&2
    failed=1
  fi
}

expect_status() { # NAME WANTED
  if [ "$status" != "$2" ]; then
    echo "FAIL: $1: exit status $status, expected $2" >&2
    cat "$work/stderr" >&2
    failed=1
  fi
}

case $mode in
  run)
    input=/dev/null stack=
    [ -f "$subject.in" ] && input=$subject.in
    [ -f "$subject.stack" ] && stack=$(cat "$subject.stack")
    run "$input" "$stack"
    expect "$subject" "standard output" "$subject.out" "$work/stdout"
    [ -f "$subject.err" ] && expect "$subject" "standard error" "$subject.err" "$work/stderr"
    want=0
    [ -f "$subject.status" ] && want=$(cat "$subject.status")
    expect_status "$subject" "$want"
    ;;
  table)
    printf 'before\n' > "$work/before"
    while IFS='|' read -r name stdin stderr; do
      case $name in ''|'#'*) continue ;; esac
      printf '%b' "$stdin" > "$work/stdin"
      printf '%b\n' "$stderr" > "$work/want-err"
      run "$work/stdin" ""
      expect "$name" "standard output" "$work/before" "$work/stdout"
      expect "$name" "standard error" "$work/want-err" "$work/stderr"
      expect_status "$name" 1
    done < "$subject"
    ;;
  *)
    echo "usage: check.sh run|table BINARY CASE|TABLE" >&2
    exit 2
    ;;
esac
exit $failed
