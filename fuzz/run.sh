#!/bin/bash
# Runs a fuzz target for the given time, at the lowest priority, one process.
#   fuzz/run.sh olpran|tuvolk SECONDS [libFuzzer options...]
# Corpus, findings and the log stay in fuzz/work/TARGET/ (ignored by git):
#   corpus/    inputs that reached new code, kept from run to run
#   crashes/   inputs that crashed, hung or ended in an internal error
#   log        libFuzzer's output, with the report of each finding
# libFuzzer stops at a finding; the run then starts again on the corpus
# until the time is used up.  The executions of all runs are summed at the end.
# FUZZ_OUT=DIR runs the targets that build.sh put there.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
target=${1:?target: olpran or tuvolk}
seconds=${2:?seconds}
shift 2
bin=${FUZZ_OUT:-$here/out}/fuzz_$target
[ -x "$bin" ] || { echo "run fuzz/build.sh first" >&2; exit 1; }
work=$here/work/$target
mkdir -p "$work/corpus" "$work/crashes"
[ -n "$(ls -A "$work/corpus")" ] || python3 "$here/seeds.py" "$target" "$work/corpus"
cd "$work"
end=$(($(date +%s) + seconds))
echo "=== $(date '+%F %T') run of $seconds s" >>log
while left=$((end - $(date +%s))); [ "$left" -gt 5 ]; do
  nice -n 19 "$bin" -max_total_time="$left" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
    -artifact_prefix="$work/crashes/" -print_final_stats=1 "$@" "$work/corpus" >>log 2>&1 || true
done
total=$(sed -n '/^=== /h; /^=== /!H; ${x;p}' log | grep -a -o 'number_of_executed_units: [0-9]*' | awk '{s += $2} END {print s + 0}')
echo "=== $(date '+%F %T') end: $total executions in this run, $(ls crashes | wc -l) files in crashes/" | tee -a log
