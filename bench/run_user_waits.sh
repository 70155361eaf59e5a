#!/usr/bin/env bash
# Times what the user waits for - start-up of both editions, New (1st, 2nd,
# 10th, 20th window), Open and Calculate on a 7-leg project, memory with the
# WebEngine helpers - beside the platform's floor (a bare WebEngine window
# loading the same report) in the same run, headless, and prints one table.
#
#   bash bench/run_user_waits.sh [build-folder]
#
# RB_BENCH_DISPLAY=xvfb (default: an X server, so painting and flushing cost
# what they cost on a desktop) or offscreen (Qt's offscreen platform, which
# skips most of that); RB_BENCH_RUNS (default 5) runs of each start-up, 3 of
# Open/Calculate and of the floor, 1 of the 20 windows (RB_BENCH_WINDOWS).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
mode=${RB_BENCH_DISPLAY:-xvfb}
if [[ $mode == xvfb && -z ${RB_BENCH_IN_XVFB:-} ]]; then
    exec xvfb-run -a -s "-screen 0 1024x768x24" env RB_BENCH_IN_XVFB=1 bash "$0" "$@"
fi
if [[ $mode == xvfb ]]; then export QT_QPA_PLATFORM=xcb; else export QT_QPA_PLATFORM=offscreen; fi
runs=${RB_BENCH_RUNS:-5}
windows=${RB_BENCH_WINDOWS:-20}
data=$here/../tests/data
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
page=$out/report_7legs.htm
cp "$data/rep_roundabout_7_median.htm" "$page"

# One run of a benchmark program in a home and report folder of its own,
# started from build/bin where the program finds its data files.
run_one() {
    local result=$1 program=$2
    shift 2
    local home
    home=$(mktemp -d)
    mkdir -p "$home/run" && chmod 700 "$home/run"
    (cd "$build/bin" && env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache" \
        XDG_DATA_HOME="$home/.local/share" XDG_RUNTIME_DIR="$home/run" QTWEBENGINE_DISABLE_SANDBOX=1 \
        RB_BENCH_WINDOWS="$windows" "$@" timeout 300 "$build/bench/$program") \
        >>"$out/$result.txt" 2>>"$out/stderr.txt" || echo "failed: $result" >>"$out/stderr.txt"
    rm -rf "$home"
    sleep 0.5
}

for ((i = 0; i < runs; i++)); do
    run_one start_velmore bench_user_waits RB_BENCH_EDITION=velmore RB_BENCH_SCENARIO=startup
    run_one start_roundabout bench_user_waits RB_BENCH_EDITION=roundabout RB_BENCH_SCENARIO=startup
done
for ((i = 0; i < 3; i++)); do
    run_one floor bench_floor_webengine RB_BENCH_PAGE="$page"
    run_one calc bench_user_waits RB_BENCH_EDITION=roundabout RB_BENCH_SCENARIO=calc \
        RB_BENCH_PROJECT="$out/seven_legs.ROF"
done
run_one windows bench_user_waits RB_BENCH_EDITION=roundabout RB_BENCH_SCENARIO=windows

python3 - "$out" "$mode" "$windows" <<'PY'
import os, statistics, sys
out, mode, n = sys.argv[1], sys.argv[2], int(sys.argv[3])
def load(name):
    vals = {}
    path = os.path.join(out, name + ".txt")
    if os.path.exists(path):
        for line in open(path):
            k, _, v = line.strip().partition(" ")
            try: vals.setdefault(k, []).append(float(v))
            except ValueError: pass
    return {k: statistics.median(v) for k, v in vals.items()}
vel, rnd, calc, win, floor = (load(x) for x in ("start_velmore", "start_roundabout", "calc", "windows", "floor"))
def f(d, k): return d.get(k)
rows = []
def row(what, value, base, unit="ms", note=""):
    v = "n/a" if value is None else f"{value:.1f} {unit}"
    b = "" if base is None else f"{base:.1f} {unit}"
    r = "" if value is None or not base else f"{value / base:.2f}x"
    rows.append((what, v, b, r, note))
row("velmore: start to idle start dialog", f(vel, "start_idle_ms"), f(floor, "start_idle_ms"), note="floor: start to page loaded, idle")
row("roundabout: start to idle start dialog", f(rnd, "start_idle_ms"), f(floor, "start_idle_ms"))
row("roundabout vs velmore, start (goal <= 1.10x)", f(rnd, "start_idle_ms"), f(vel, "start_idle_ms"), note="base: velmore")
row("velmore: start, main-thread CPU", f(vel, "start_cpu_ms"), f(floor, "start_cpu_ms"))
row("roundabout: start, main-thread CPU", f(rnd, "start_cpu_ms"), f(floor, "start_cpu_ms"))
row("velmore: memory at idle start dialog (PSS, with helpers)", f(vel, "start_pss_mb"), f(floor, "windows1_pss_mb"), "MB", f"helpers: {f(vel, 'start_helpers') or 0:.0f}")
row("roundabout: memory at idle start dialog (PSS, with helpers)", f(rnd, "start_pss_mb"), f(floor, "windows1_pss_mb"), "MB", f"helpers: {f(rnd, 'start_helpers') or 0:.0f}")
for i in (1, 2, 10, 20):
    fb = "new2" if i == 1 else f"new{i}"
    row(f"New, window {i}: shown, loaded, report page loaded", f(win, f"new{i}_wall_ms"), f(floor, f"{fb}_wall_ms"), note="floor: a further view in the window")
    row(f"New, window {i}: main-thread CPU", f(win, f"new{i}_cpu_ms"), f(floor, f"{fb}_cpu_ms"))
c2, c20 = f(win, "new2_cpu_ms"), f(win, f"new{n}_cpu_ms")
row(f"New: CPU of window {n} vs window 2 (goal <= 1.30x)", c20, c2, note="base: window 2")
row("Open a 7-leg project until its report has loaded", f(calc, "open_wall_ms"), f(floor, "new2_wall_ms"))
row("Open: main-thread CPU", f(calc, "open_cpu_ms"), f(floor, "new2_cpu_ms"))
row("Calculate, 7 legs, until the report page has loaded (goal <= 50 ms, < 2x)", f(calc, "calc_wall_ms"), f(floor, "reload_wall_ms"), note="floor: the same page loaded again")
row("Calculate: main-thread CPU", f(calc, "calc_cpu_ms"), f(floor, "reload_cpu_ms"))
row("memory after 1 window (PSS, with helpers)", f(win, "windows1_pss_mb"), f(floor, "windows1_pss_mb"), "MB", f"helpers: {f(win, 'windows1_helpers') or 0:.0f}")
row(f"memory after {n} windows", f(win, f"windows{n}_pss_mb"), f(floor, f"windows{n}_pss_mb"), "MB", f"helpers: {f(win, f'windows{n}_helpers') or 0:.0f}")
per = lambda d: None if d.get(f"windows{n}_pss_mb") is None or d.get("windows1_pss_mb") is None else (d[f"windows{n}_pss_mb"] - d["windows1_pss_mb"]) / (n - 1)
row("memory per extra window (goal <= 20 MB)", per(win), per(floor), "MB")
print(f"display: {mode}; load average: {open('/proc/loadavg').read().split()[0]}; medians")
print("| what the user waits for | program | floor (same run) | ratio | note |")
print("|---|---|---|---|---|")
for r in rows: print("| " + " | ".join(r) + " |")
PY
# The benchmark's own complaints (a dialog that came, a run that failed);
# WebEngine's start-up chatter is left out.
if grep -qE '^(bench:|failed:)' "$out/stderr.txt" 2>/dev/null; then
    echo
    echo "messages of the runs:"
    grep -E '^(bench:|failed:)' "$out/stderr.txt" | sort | uniq -c | sort -rn | head -20
fi
