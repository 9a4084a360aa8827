#!/usr/bin/env bash
# fuzz_all.sh BUILT_FUZZERS CORPORA OUT: runs every fuzzer side by side, about a million
# executions each, on a copy of its corpus. Sanitizer reports halt a fuzzer; a fuzzer that
# stops on one fails the run, and its crashing input and the report's first lines are
# printed. Each fuzzer's executions are printed when all have finished.
#   OV_FUZZ_RUNS   executions per fuzzer (default 1000000)
#   OV_FUZZ_TIME   seconds a fuzzer may take at most (default 420)
#   OV_FUZZ_JOBS   parallel processes per fuzzer, "name=N ..." for the slow ones
set -uo pipefail
built=$1 corpora=$2 out=$3
runs=${OV_FUZZ_RUNS:-1000000}
limit=${OV_FUZZ_TIME:-420}
# The slowest fuzzers (a few thousand executions a second) run as several processes.
jobs_of=${OV_FUZZ_JOBS:-"fuzz_mesh_image=3 fuzz_island_mockup=2 fuzz_save_text=2"}
rm -rf "$out" && mkdir -p "$out"
built=$(cd "$built" && pwd) corpora=$(cd "$corpora" && pwd) out=$(cd "$out" && pwd)
export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}

names=()
for f in "$built"/*/fuzz_*; do
  [ -x "$f" ] || continue
  name=$(basename "$f")
  names+=("$name")
  work="$out/$name"
  mkdir -p "$work/corpus" "$work/artifacts"
  [ -d "$corpora/$name" ] && cp -r "$corpora/$name"/. "$work/corpus"/
  jobs=$(tr ' ' '\n' <<<"$jobs_of" | sed -n "s/^$name=//p")
  jobs=${jobs:-1}
  (
    cd "$work"
    for j in $(seq "$jobs"); do
      "$f" -runs=$((runs / jobs)) -max_total_time="$limit" -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$work/artifacts/" corpus >"$work/job$j.log" 2>&1 &
    done
    failed=0
    for _ in $(seq "$jobs"); do wait -n || failed=1; done
    exit $failed
  ) &
  echo $! >"$work/pid"
done

status=0
for name in "${names[@]}"; do
  work="$out/$name"
  wait "$(cat "$work/pid")"
  rc=$?
  execs=$(cat "$work"/job*.log | sed -n 's/^stat::number_of_executed_units: *//p' | paste -sd+ | bc)
  seconds=$(cat "$work"/job*.log | sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' | sort -n | tail -n 1)
  if [ "$rc" -eq 0 ]; then
    printf -- '-- %-22s %9s executions in %ss\n' "$name" "${execs:-0}" "${seconds:-?}"
    continue
  fi
  status=1
  printf -- '-- %-22s FAILED after %s executions\n' "$name" "${execs:-0}"
  for input in "$work"/artifacts/*; do
    [ -e "$input" ] && echo "   input: $input"
  done
  for log in "$work"/job*.log; do
    grep -q -E 'ERROR: |runtime error:|==[0-9]+==' "$log" || continue
    echo "   report ($log):"
    grep -m 1 -A 14 -E 'runtime error:|ERROR: ' "$log" | sed 's/^/     /'
  done
done
exit $status
