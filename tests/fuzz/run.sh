#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a set time each and reports its
# executions per second. Usage: run.sh BUILD_DIR SECONDS
# Each target grows its own corpus in BUILD_DIR/corpus/<target> from the
# committed seeds; a crash, leak or undefined behaviour leaves its input in
# BUILD_DIR/artifacts/ and fails the run.
set -uo pipefail
build=$1
seconds=$2
here="$(cd "$(dirname "$0")" && pwd)"
mkdir -p "$build/artifacts"
status=0
for t in $(tr ';' ' ' < "$build/targets.txt"); do
  mkdir -p "$build/corpus/$t"
  log="$build/fuzz_$t.log"
  "$build/fuzz_$t" "$build/corpus/$t" "$here/corpus/$t" -max_total_time="$seconds" -timeout=10 \
    -print_final_stats=1 -artifact_prefix="$build/artifacts/${t}-" > "$log" 2>&1
  rc=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  printf '== fuzz %-14s %4s s  %10s runs  %7s execs/s  %s\n' "$t" "$seconds" "${runs:-?}" "${rate:-?}" \
    "$([ $rc -eq 0 ] && echo ok || echo FAILED)"
  if [ $rc -ne 0 ]; then
    status=1
    tail -40 "$log"
  fi
done
exit $status
