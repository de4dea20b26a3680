#!/usr/bin/env bash
# Runs every fuzz target for a bounded time; fails on any crash, leak or sanitizer report.
#   scripts/run-fuzzers.sh BUILD_DIR SECONDS_EACH
set -uo pipefail
build=${1:-build-fuzz}
seconds=${2:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
status=0
shopt -s nullglob
targets=()
for t in "$build"/fuzz/fuzz_*; do
  [ -f "$t" ] && [ -x "$t" ] && targets+=("$t")
done
if [ ${#targets[@]} -eq 0 ]; then
  echo "no fuzz targets built"
  exit 1
fi
for target in "${targets[@]}"; do
  name=$(basename "$target"); name=${name#fuzz_}
  seeds="$root/fuzz/corpus/$name"
  work="$build/fuzz/corpus-$name"
  mkdir -p "$work" "$build/fuzz/findings-$name"
  echo "== $name: $seconds s"
  if ! "$target" -max_total_time="$seconds" -print_final_stats=1 \
       -artifact_prefix="$build/fuzz/findings-$name/" "$work" ${seeds:+$( [ -d "$seeds" ] && echo "$seeds")} \
       > "$build/fuzz/$name.log" 2>&1; then
    echo "   FINDING: see $build/fuzz/$name.log and $build/fuzz/findings-$name/"
    status=1
  fi
  grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb|cov: ' "$build/fuzz/$name.log" | tail -3 | sed 's/^/   /'
done
exit $status
