#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# Measures the program against a bare Qt window in one run and prints the figures:
#   startup: exec to window mapped and to first frame, and peak resident memory, timed from
#            outside under Xvfb, runs interleaved (program, baseline, program, ...);
#   profile: where the start-up goes, in instructions counted by callgrind up to the first frame
#            (bench/startup_profile.sh), which the machine's load does not move;
#   turnaround: judge of a right answer to the next figure painted, in-process;
#   core: the core alone: reduce, reading a box, one question, judging a huge box;
#   idle: CPU time and wake-ups over 10 s, before the start and with the caret in a box;
#   page: the web page, navigation to its whole start screen against a static copy of that start
#         screen and to the program ready against a copy that fetches the program at once, on
#         this machine and under Lighthouse's mobile profile, from a server that compresses and
#         one that does not; a class of forty opening it at once through one school link of
#         20 Mbit/s against the link's floor; and Lighthouse's performance audit (web/dev/bench/);
#         PAGE_BEFORE=path times another build of the page's folder too, an older commit's say;
#   windows: the Win32 program under Wine on Xvfb, exec of `wine program.exe` to window mapped
#            and to first frame, against a bare Win32 window of the same size under the same
#            Wine, one with a line of Japanese text and one with the program's icon, manifest
#            and start button (bench/windows/), interleaved, with peak memory and the sizes of
#            the program and of its installer; WIN_TREE=path times another windows tree than
#            build-win.
# The 10 MB judging prints ms_per_MB, labelled in seconds by Google Benchmark's inverse rate.
# Usage: bench/run.sh [RUNS] [SECTION...]   (RUNS per program after a warm-up, 15 unless given;
# every section unless some are named). PROGRAM=path times another build of the program against
# the same floors, an older commit's say.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
install_missing "${BUILD_PACKAGES[@]}" xvfb xauth x11-utils xdotool libbenchmark-dev \
    libxcb1-dev libxcb-damage0-dev python3 valgrind
build_preset bench >/dev/null

runs=15
if [[ ${1:-} =~ ^[0-9]+$ ]]; then
    runs=$1
    shift
fi
sections=("$@")
[ ${#sections[@]} -gt 0 ] || sections=(startup profile turnaround core idle page windows)
bin=build-bench
program=${PROGRAM:-$bin/app/sector-drill}
baseline=$bin/bench/baseline
source tests/xvfb.sh
x_session

startup() {
    echo "== Start-up under Xvfb: $runs runs each after 2 warm-up runs, interleaved"
    for _ in 1 2; do
        $bin/bench/x_launch "$program" >/dev/null
        $bin/bench/x_launch "$baseline" >/dev/null
        $bin/bench/x_launch "$baseline" --text >/dev/null
    done
    for _ in $(seq "$runs"); do
        {
            echo "program $($bin/bench/x_launch "$program")"
            echo "baseline $($bin/bench/x_launch "$baseline")"
            echo "text-floor $($bin/bench/x_launch "$baseline" --text)"
        } >>"$work/startup"
    done
    python3 bench/launch_table.py "$work/startup" program baseline text-floor
    echo "(baseline is a bare window, text-floor one with a line of Japanese text)"
}

profile() {
    echo
    echo "== Where the start-up goes, in instructions to the first frame"
    bench/startup_profile.sh "$bin" 3
}

turnaround() {
    echo
    echo "== Turn-around, in-process, offscreen"
    $bin/bench/turnaround_bench
}

core() {
    echo
    echo "== The core alone"
    $bin/bench/quiz_bench --benchmark_counters_tabular=true 2>/dev/null
}

# CPU time and context switches of all of a process's threads over 10 s.
measure_idle() {  # measure_idle LABEL PID
    python3 - "$1" "$2" <<'PY'
import glob, os, sys, time
label, pid = sys.argv[1], sys.argv[2]
tick = os.sysconf("SC_CLK_TCK")
def sample():
    ticks = switches = 0
    for task in glob.glob("/proc/%s/task/*" % pid):
        try:
            fields = open(task + "/stat").read().rsplit(")", 1)[1].split()
            ticks += int(fields[11]) + int(fields[12])  # utime, stime
            for line in open(task + "/status"):
                if "ctxt_switches" in line:
                    switches += int(line.split()[1])
        except OSError:
            pass
    return ticks, switches
t0, s0 = sample()
time.sleep(10)
t1, s1 = sample()
print("%-40s CPU %5.0f ms, context switches %4d" % (label, (t1 - t0) * 1000 / tick, s1 - s0))
PY
}

idle() {
    echo
    echo "== Idle cost over 10 s (the caret's blink follows the desktop's cursor flash time)"
    "$baseline" & pid=$!
    sleep 2
    measure_idle "bare Qt window" "$pid"
    kill "$pid"; wait "$pid" 2>/dev/null || true

    "$program" & pid=$!
    xid=$(wait_for_window "$pid")
    sleep 2
    measure_idle "program, before the start" "$pid"
    xdotool mousemove --window "$xid" 200 96 click 1
    sleep 1
    measure_idle "program, caret in the numerator box" "$pid"
    kill "$pid"; wait "$pid" 2>/dev/null || true

    "$baseline" --line-edit & pid=$!
    xid=$(timeout 20 xdotool search --sync --pid "$pid" | head -1)
    xdotool mousemove --window "$xid" 160 376 click 1  # focus, as a pupil's click gives it
    sleep 2
    measure_idle "bare Qt line edit with the caret" "$pid"
    kill "$pid"; wait "$pid" 2>/dev/null || true
}

page() {
    install_missing "${WEB_PACKAGES[@]}"
    install_web_test_tools
    build_web >/dev/null
    echo "== The page: its whole start screen against a static copy of it, $runs runs each"
    node web/dev/bench/load_time.mjs build-web/web/site "$runs" ${PAGE_BEFORE:+--before "$PAGE_BEFORE"}
    echo "== A class of forty opening the page at once on one school link"
    node web/dev/bench/classroom.mjs build-web/web/site 5
    node web/dev/bench/lighthouse.mjs build-web/web/site 3
}

windows() {
    install_missing "${WIN_PACKAGES[@]}"
    local tree=${WIN_TREE:-build-win}
    if [ -z "${WIN_TREE:-}" ]; then build_preset windows >/dev/null; fi
    local exe=$tree/packaging/windows/sector-drill.exe floor=$tree/bench/windows/win32_floor.exe
    local controls=$tree/bench/windows/win32_floor_controls.exe
    local msis=("$tree"/packaging/windows/sector-drill-*.msi)
    local msi=${msis[0]}
    echo
    echo "== The Win32 program under Wine on Xvfb: $runs runs each after 2 warm-up runs, interleaved"
    # A prefix of its own, its wineserver kept running as a signed-in PC's session keeps it.
    (
        export HOME=$work/wine-home WINEPREFIX=$work/wine-prefix WINEDEBUG=-all
        export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
        mkdir -p "$HOME"
        wineboot -i >/dev/null 2>&1
        wineserver -w
        wineserver -p
        trap 'wineserver -k' EXIT
        for _ in 1 2; do
            $bin/bench/x_launch wine "$exe" >/dev/null
            $bin/bench/x_launch wine "$floor" >/dev/null
            $bin/bench/x_launch wine "$floor" --text >/dev/null
            $bin/bench/x_launch wine "$controls" --controls >/dev/null
        done
        for _ in $(seq "$runs"); do
            {
                echo "program $($bin/bench/x_launch wine "$exe")"
                echo "floor $($bin/bench/x_launch wine "$floor")"
                echo "text-floor $($bin/bench/x_launch wine "$floor" --text)"
                echo "controls $($bin/bench/x_launch wine "$controls" --controls)"
            } >>"$work/windows"
        done
    )
    python3 bench/launch_table.py "$work/windows" program floor text-floor controls
    echo "(floor is a bare Win32 window of the program's size, text-floor one with a line of"
    echo " Japanese text, controls one with the program's icon and its start button, a push button"
    echo " of the common controls of version 6 through the program's manifest; the program is the"
    echo " one handed out, signed if the tree signs)"
    printf '%-28s %8d bytes\n' "$(basename "$exe")" "$(stat -c %s "$exe")" \
        "$(basename "$msi")" "$(stat -c %s "$msi")" "$(basename "$floor") (the floor)" \
        "$(stat -c %s "$floor")"
}

for section in "${sections[@]}"; do
    case $section in
        startup | profile | turnaround | core | idle | page | windows) "$section" ;;
        *) echo "no section $section: startup, profile, turnaround, core, idle, page, windows" >&2; exit 2 ;;
    esac
done
