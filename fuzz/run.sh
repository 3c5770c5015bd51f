#!/bin/bash
# Runs a fuzz target for the given time, at the lowest priority, one process.
#   fuzz/run.sh olpran|tuvolk SECONDS [libFuzzer options...]
# Corpus, findings and the log stay in fuzz/work/TARGET/ (ignored by git):
#   corpus/    inputs that reached new code, kept from run to run
#   crashes/   inputs that crashed, hung or ended in an internal error
#   log        libFuzzer's output
# The run goes on after a finding (-fork=1 -ignore_crashes=1).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
target=${1:?target: olpran or tuvolk}
seconds=${2:?seconds}
shift 2
bin=$here/out/fuzz_$target
[ -x "$bin" ] || { echo "run fuzz/build.sh first" >&2; exit 1; }
work=$here/work/$target
mkdir -p "$work/corpus" "$work/crashes"
[ -n "$(ls -A "$work/corpus")" ] || python3 "$here/seeds.py" "$target" "$work/corpus"
cd "$work"
exec nice -n 19 "$bin" -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
  -artifact_prefix="$work/crashes/" -print_final_stats=1 "$@" "$work/corpus" >>"$work/log" 2>&1
