# What run.sh and modules.sh share (ALGOL_CFLAGS and CC: see run.sh).
checks=${ALGOL_CFLAGS-"-fsanitize=signed-integer-overflow,integer-divide-by-zero -fno-sanitize-recover=all -ftrapping-math"}
cc=${CC:-cc}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM

# cpu_time PROGRAM INPUT: user + system seconds of one run, to the
# millisecond (bash's time reads the finished child's resource usage).
cpu_time() {
  echo "$2" > "$work/in"
  bash -c 'TIMEFORMAT="%3U %3S"; { time "$1" < "$2" > "$3" 2> "$4"; } 2> "$5"' \
    cpu_time "$1" "$work/in" "$work/out" "$work/err" "$work/time" ||
    { echo "$1 failed:" >&2; cat "$work/err" >&2; exit 1; }
  awk '{ printf "%.3f\n", $1 + $2 }' "$work/time"
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.1f", a / b; else print "-" }'; }
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
