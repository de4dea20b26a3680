#!/usr/bin/env bash
# What the last build in a build folder cost, from its .ninja_log: steps, summed step time, the share
# of precompiled headers and of tests, the slowest steps, the folders that cost most, each plug-in
# family, and how often the compiler cache hit.
#   scripts/build-stats.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
log="$build/.ninja_log"
if [ ! -f "$log" ]; then
  echo "build-stats: no $log (build first)"
  exit 1
fi

# Ninja appends one line per output when a step ends: start, end (ms since that build began), mtime,
# output, command hash. A step with several outputs gives several lines with one hash; a new build
# starts again from 0, so the last build is what follows the last drop of the end time.
# What each plug-in family builds (the build writes it): its folder of objects and its programs and
# modules, so that each family's steps are summed.
families="$build/plugin-families.txt"
[ -f "$families" ] || families=/dev/null
awk -F'\t' '
  function pct(part, whole) { return whole > 0 ? 100 * part / whole : 0 }
  FNR == NR {
    split($0, ff, " ")
    if (ff[2] == "") next
    if (!(ff[1] in family_seen)) { family_seen[ff[1]] = 1; family_order[++nfamilies] = ff[1] }
    if (ff[2] ~ /\/$/) { prefix_family[ff[2]] = ff[1] } else { file_family[ff[2]] = ff[1] }
    next
  }
  /^#/ { next }
  {
    end = $2 + 0
    if (n > 0 && end < last_end) { n = 0; delete seen }
    last_end = end
    key = $1 "\t" $2 "\t" $5
    if (key in seen) next
    seen[key] = 1
    n++
    start[n] = $1 + 0; stop[n] = end; out[n] = $4
  }
  END {
    if (n == 0) { print "build-stats: the log holds no step"; exit 1 }
    for (i = 1; i <= n; i++) {
      t = (stop[i] - start[i]) / 1000
      total += t
      if (stop[i] > wall) wall = stop[i]
      if (out[i] ~ /\.(gch|pch)$/) { pch += t; npch++ }
      if (out[i] ~ /(^|\/)tests\/|_tests[._\/]|testsupport|testplugin_|pch_tests/) tests += t
      folder = out[i]
      sub(/\/.*/, "", folder)
      if (out[i] !~ /\//) folder = "(top)"
      by_folder[folder] += t
      if (out[i] in file_family) {
        by_family[file_family[out[i]]] += t
      } else {
        for (p in prefix_family) if (index(out[i], p) == 1) { by_family[prefix_family[p]] += t; break }
      }
      dur[i] = t
    }
    printf "steps:              %d\n", n
    printf "summed step time:   %.1f s (first start to last end %.1f s)\n", total, wall / 1000
    printf "precompiled headers: %.1f s, %.1f %% (%d headers)\n", pch, pct(pch, total), npch
    printf "tests:              %.1f s, %.1f %%\n", tests, pct(tests, total)
    print "slowest steps:"
    for (k = 1; k <= 10 && k <= n; k++) {
      best = 0
      for (i = 1; i <= n; i++) if (!(i in taken) && (best == 0 || dur[i] > dur[best])) best = i
      taken[best] = 1
      printf "  %7.1f s  %s\n", dur[best], out[best]
    }
    print "by folder:"
    for (k = 1; k <= 10; k++) {
      best = ""
      for (f in by_folder) if (!(f in shown) && (best == "" || by_folder[f] > by_folder[best])) best = f
      if (best == "") break
      shown[best] = 1
      printf "  %7.1f s  %5.1f %%  %s\n", by_folder[best], pct(by_folder[best], total), best
    }
    if (nfamilies > 0) {
      print "by plug-in family (its libraries, modules and test programs):"
      for (k = 1; k <= nfamilies; k++)
        printf "  %7.1f s  %5.1f %%  %s\n", by_family[family_order[k]], pct(by_family[family_order[k]], total), family_order[k]
    }
  }
' "$families" "$log"

# The cache: the calls of the last build (counted in the build folder by the build itself), else the
# totals of the whole cache.
if ! command -v ccache >/dev/null; then
  echo "compiler cache:     ccache is not installed"
  exit 0
fi
stats="$build/ccache-stats.log"
if [ -s "$stats" ]; then
  summary=$(CCACHE_STATSLOG="$(cd "$(dirname "$stats")" && pwd)/$(basename "$stats")" ccache --show-log-stats)
  scope="last build"
else
  summary=$(ccache --show-stats)
  scope="whole cache, ccache -s"
fi
printf '%s\n' "$summary" | awk -v scope="$scope" '
  /^Cacheable calls:/ { split($0, a, /[:\/(]/); cacheable = a[2] + 0; calls = a[3] + 0 }
  /^  Hits:/ { split($0, a, /[:\/(]/); hits = a[2] + 0 }
  END {
    if (calls == 0) { printf "compiler cache:     no compile call (%s)\n", scope; exit }
    printf "compiler cache:     %d of %d compile calls hit, %.1f %% (%d not cacheable; %s)\n",
           hits, calls, 100 * hits / calls, calls - cacheable, scope
  }'
