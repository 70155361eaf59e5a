#!/usr/bin/env bash
# Runs the whole suite round after round while every core is kept busy, to
# find the tests that pass or fail by chance: a test that only passes on an
# idle machine fails here sooner or later.
#   bash scripts/stress-tests.sh [rounds] [build folder...]
# rounds: default 10; build folders: default build and build-asan (built
# beforehand by scripts/build.sh and scripts/test-sanitize.sh; brought up to
# date here). RB_JOBS sets ctest's -j (default: the number of cores),
# RB_BUSY the number of busy loops beside it (default: the number of cores).
# Every round runs every test once; the run goes on after a failing round and
# prints, per build folder, how many rounds passed and what failed. Logs are
# in <build folder>/stress/. Exits non-zero when any round failed.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds="${1:-10}"
shift $(( $# > 0 ? 1 : 0 ))
dirs=("$@")
[ ${#dirs[@]} -gt 0 ] || dirs=(build build-asan)
jobs="${RB_JOBS:-$(nproc)}"
busy="${RB_BUSY:-$(nproc)}"

for d in "${dirs[@]}"; do
  if [ ! -f "$d/CMakeCache.txt" ]; then
    echo "stress: $d is not configured; build it first (scripts/build.sh or scripts/test-sanitize.sh)" >&2
    exit 2
  fi
  cmake --build "$d" -j"$jobs" >/dev/null
done

# The load: one busy loop per core, stopped however the run ends.
loops=()
stop_loops() {
  if [ ${#loops[@]} -gt 0 ]; then
    kill "${loops[@]}" 2>/dev/null || true
    wait "${loops[@]}" 2>/dev/null || true
  fi
  loops=()
}
trap stop_loops EXIT
trap 'exit 130' INT TERM
for ((i = 0; i < busy; ++i)); do
  ( while :; do :; done ) &
  loops+=($!)
done

status=0
summary=()
for d in "${dirs[@]}"; do
  mkdir -p "$d/stress"
  passed=0
  failures=()
  for ((r = 1; r <= rounds; ++r)); do
    log="$d/stress/round-$r.log"
    start=$SECONDS
    if (cd "$d" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs") >"$log" 2>&1; then
      passed=$((passed + 1))
      echo "stress: $d round $r/$rounds passed ($((SECONDS - start)) s)"
    else
      failed=$(sed -n '/The following tests FAILED/,$p' "$log" | grep -oE '[[:alnum:]_]+ \((Failed|Timeout|SEGFAULT|Subprocess aborted|Exception|Not Run)[^)]*\)' | tr '\n' ' ' || true)
      failures+=("round $r: ${failed:-see $log}")
      echo "stress: $d round $r/$rounds FAILED ($((SECONDS - start)) s): ${failed:-see $log}"
      status=1
    fi
  done
  summary+=("$d: $passed of $rounds rounds passed")
  for f in "${failures[@]+"${failures[@]}"}"; do summary+=("  $f"); done
done

stop_loops
echo "stress: $busy busy loops, ctest -j$jobs"
printf 'stress: %s\n' "${summary[@]}"
exit $status
