#!/bin/sh
# The size of the stack the runtime runs the program on: ALGOL_STACK, the
# soft limit the program starts with and the memory of the machine decide
# it; the hard limit plays no part.
#   stack.sh LIMITS DEEP
# LIMITS prints the size of its stack; DEEP (deep.alg) recurses as deep as
# its input says.
set -u
limits=$1 deep=$2
failed=0
memory=$(($(awk '/^MemTotal:/ { print $2 }' /proc/meminfo) * 1024))
half=$((memory / 2))
default=$((2 << 30))
[ "$default" -gt "$half" ] && default=$half
G=$((1 << 30))

# expect WHAT WANTED COMMAND...: the stack size chosen
expect() {
  what=$1 want=$2
  shift 2
  got=$("$@" 2>&1)
  if [ "$got" != "$want" ]; then
    echo "FAIL: $what: stack size $got, expected $want" >&2
    failed=1
  fi
}

run() { (eval "$1"; exec "$limits"); }

expect "default" "$default" run ""
expect "ALGOL_STACK=100M" $((100 << 20)) run "ALGOL_STACK=100M; export ALGOL_STACK"
expect "ALGOL_STACK=1g" "$G" run "ALGOL_STACK=1g; export ALGOL_STACK"
expect "ALGOL_STACK=65536" 65536 run "ALGOL_STACK=65536; export ALGOL_STACK"
expect "ALGOL_STACK empty" "$default" run "ALGOL_STACK=; export ALGOL_STACK"
expect "ALGOL_STACK beyond memory" "$memory" run "ALGOL_STACK=100000000G; export ALGOL_STACK"
hard=$(ulimit -Hs)
if [ "$hard" = unlimited ]; then
  expect "ulimit -s unlimited" "$memory" run "ulimit -s unlimited"
fi
expect "hard limit 300M" "$default" run "ulimit -s 307200"
expect "hard limit below ALGOL_STACK" "$G" run "ulimit -s 307200; ALGOL_STACK=1G; export ALGOL_STACK"
# (the stack is whole pages)
quarter=$((memory / 4096 * 1024))
if [ "$quarter" -gt "$default" ]; then
  expect "ulimit -s above the default" $(((quarter + 4095) / 4096 * 4096)) run "ulimit -Ss $((memory / 4096))"
fi

# Bad values end the program before it starts, with a message.
for value in abc 12Q 0 -5 1.5G 10KB 99999999999999999999999; do
  out=$(ALGOL_STACK=$value "$limits" 2>&1)
  status=$?
  if [ "$status" != 1 ] || [ "$out" != "fault: ALGOL_STACK=$value is not a stack size: give bytes, with suffix K, M or G" ]; then
    echo "FAIL: ALGOL_STACK=$value: status $status, message: $out" >&2
    failed=1
  fi
done
out=$(ALGOL_STACK=1000 "$limits" 2>&1)
status=$?
if [ "$status" != 1 ] || [ "$out" != "fault: ALGOL_STACK=1000 is too small: the stack needs at least 64K" ]; then
  echo "FAIL: ALGOL_STACK=1000: status $status, message: $out" >&2
  failed=1
fi

# The size takes effect: a million levels need more than 16M and less than
# 3G (the sanitizers make frames larger), whatever the hard limit.
out=$(echo 1000000 | ALGOL_STACK=3G "$deep" 2>&1)
[ "$out" = "depth 1000000 " ] || { echo "FAIL: ALGOL_STACK=3G: $out" >&2; failed=1; }
out=$( (ulimit -s 8192; echo 1000000 | ALGOL_STACK=3G "$deep" 2>&1) )
[ "$out" = "depth 1000000 " ] || { echo "FAIL: hard limit 8M, ALGOL_STACK=3G: $out" >&2; failed=1; }
out=$(echo 1000000 | ALGOL_STACK=16M "$deep" 2>&1 >/dev/null | head -n 1)
[ "$out" = "fault: stack overflow" ] || { echo "FAIL: ALGOL_STACK=16M: $out" >&2; failed=1; }
if [ "$hard" = unlimited ]; then
  out=$( (ulimit -s unlimited; echo 1000000 | "$deep" 2>&1) )
  [ "$out" = "depth 1000000 " ] || { echo "FAIL: ulimit -s unlimited: $out" >&2; failed=1; }
fi
exit $failed
