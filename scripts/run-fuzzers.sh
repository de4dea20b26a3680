#!/usr/bin/env bash
# Runs every fuzz target for a bounded time; fails on any crash, leak or sanitizer report.
#   scripts/run-fuzzers.sh BUILD_DIR SECONDS_EACH [TARGET...]
# With FUZZ_RUNS set, a target also ends after that many inputs (whichever comes first).
set -uo pipefail
build=${1:-build-fuzz}
seconds=${2:-60}
only=("${@:3}")
root=$(cd "$(dirname "$0")/.." && pwd)
# Absolute: a target may change its working folder (a restore works in the folder it restores to).
build=$(cd "$build" && pwd)
status=0
# Leaks inside system libraries that live for the whole process are not findings.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/scripts/lsan.supp}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
summary=()
shopt -s nullglob
targets=()
for t in "$build"/fuzz/fuzz_*; do
  [ -f "$t" ] && [ -x "$t" ] || continue
  if [ ${#only[@]} -gt 0 ] && [[ ! " ${only[*]} " == *" ${t##*/fuzz_} "* ]]; then continue; fi
  targets+=("$t")
done
if [ ${#targets[@]} -eq 0 ]; then
  echo "no fuzz targets built"
  exit 1
fi
names=()
for t in "${targets[@]}"; do names+=("${t##*/fuzz_}"); done
echo "${#targets[@]} targets: ${names[*]}"
for target in "${targets[@]}"; do
  name=$(basename "$target"); name=${name#fuzz_}
  seeds="$root/fuzz/corpus/$name"
  work="$build/fuzz/corpus-$name"
  mkdir -p "$work" "$build/fuzz/findings-$name"
  echo "== $name: $seconds s"
  result=clean
  started=$SECONDS
  if ! "$target" -max_total_time="$seconds" ${FUZZ_RUNS:+-runs="$FUZZ_RUNS"} -print_final_stats=1 \
       -artifact_prefix="$build/fuzz/findings-$name/" "$work" ${seeds:+$( [ -d "$seeds" ] && echo "$seeds")} \
       > "$build/fuzz/$name.log" 2>&1; then
    echo "   FINDING: see $build/fuzz/$name.log and $build/fuzz/findings-$name/"
    status=1
    result=FINDING
  elif grep -qE 'runtime error:|ERROR: [A-Za-z]+Sanitizer|^SUMMARY: [A-Za-z]+Sanitizer' "$build/fuzz/$name.log"; then
    # A report that did not stop the run (e.g. from a library built without halting) still counts.
    echo "   FINDING: sanitizer report in $build/fuzz/$name.log"
    status=1
    result=FINDING
  fi
  elapsed=$((SECONDS - started))
  grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb|cov: ' "$build/fuzz/$name.log" | tail -3 | sed 's/^/   /'
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/fuzz/$name.log" | tail -1)
  last=$(grep -E 'cov: [0-9]+ ft: [0-9]+' "$build/fuzz/$name.log" | tail -1)
  cov=$(sed -n 's/.*cov: \([0-9]*\).*/\1/p' <<<"$last")
  ft=$(sed -n 's/.*ft: \([0-9]*\).*/\1/p' <<<"$last")
  summary+=("$(printf '%-24s %12s %8s %8s %9s  %s' "$name" "${runs:-?}" "$elapsed" "${cov:-?}" "${ft:-?}" "$result")")
done
echo
printf '%-24s %12s %8s %8s %9s  %s\n' target executions seconds cov features result
printf '%s\n' "${summary[@]}"
exit $status
