#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# Where the start-up goes: runs the program and the text floor (bench/baseline --text) under
# callgrind in Xvfb, counting instructions from exec to the end of the first frame (the first
# paint-and-flush of a window), and prints the total and the dearest items under main(). Counts
# instructions, not time: the X server's work, page faults and waiting are not in them, but they
# repeat to the instruction and do not move with the machine's load.
# Usage: bench/startup_profile.sh [BUILD_DIR [DEPTH]]   (build-bench and 3 unless given; build
# it first with bench/run.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build-bench}
depth=${2:-3}
source tests/xvfb.sh
x_session

# profile NAME PROGRAM [ARG...]: writes $work/NAME.1, the part up to the first frame.
profile() {
    local name=$1 pid
    shift
    valgrind --tool=callgrind --dump-after='QWidgetRepaintManager::paintAndFlush*' \
        --callgrind-out-file="$work/$name" "$@" 2>>"$work/valgrind.log" &
    pid=$!
    # The parts are written as the program runs; the first is complete once the second starts.
    for _ in $(seq 600); do
        [ -s "$work/$name.1" ] && break
        sleep 0.1
    done
    sleep 1
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [ -s "$work/$name.1" ] || { echo "no first frame from $*" >&2; cat "$work/valgrind.log" >&2; exit 1; }
}

profile program "$bin/app/sector-drill"
profile text-floor "$bin/bench/baseline" --text

for name in program text-floor; do
    callgrind_annotate --inclusive=yes --tree=calling "$work/$name.1" >"$work/$name.tree" 2>/dev/null
done
python3 - "$work" "$depth" <<'PY'
import re, sys
work, depth = sys.argv[1], int(sys.argv[2])

def parse(path):
    total, callees, current = 0, {}, None
    for line in open(path):
        m = re.match(r"\s*([\d,]+) \(\s*[\d.]+%\)\s+PROGRAM TOTALS", line)
        if m:
            total = int(m.group(1).replace(",", ""))
        m = re.match(r"\s*([\d,]+) \(\s*[\d.]+%\)  ([*>])  +(.*)$", line)
        if not m:
            continue
        cost, kind, name = int(m.group(1).replace(",", "")), m.group(2), m.group(3)
        name = re.sub(r" \(\d+x\)", "", name)
        if kind == "*":
            current = name
            callees.setdefault(name, [])
        elif current:
            callees[current].append((cost, name))
    return total, callees

def short(name):
    name = re.sub(r"\s*\[[^\]]*\]$", "", name).replace("???:", "")
    name = name.replace("(anonymous namespace)::", "")
    name = re.sub(r"\((?:[^()]|\([^()]*\))*\)( const)?$", "()", name)
    return name[:90]

def show(callees, name, level, seen, floor):
    for cost, callee in callees.get(name, []):
        if cost < floor or callee in seen:
            continue
        print("%12s  %s%s" % (format(cost, ","), "  " * level, short(callee)))
        if level + 1 < depth:
            show(callees, callee, level + 1, seen | {callee}, floor)

totals = {}
for name in ("program", "text-floor"):
    total, callees = parse("%s/%s.tree" % (work, name))
    totals[name] = total
    print("== %s: %s instructions to the end of the first frame" % (name, format(total, ",")))
    # main(), then the program's other threads (their entry under glibc's start_thread).
    for root in (r"\?\?\?:main \[", r".*:start_thread \["):
        key = next((k for k in callees if re.match(root, k)), None)
        if key:
            show(callees, key, 0, {key}, total // 200)
    others = sum(cost for k, v in callees.items() if re.match(r".*:start_thread \[", k)
                 for cost, _ in v)
    if others:
        print("%12s  on the main thread, the rest on others" % format(total - others, ","))
    print()
print("program / text-floor: %.3f (instructions of all threads)" %
      (totals["program"] / totals["text-floor"]))
PY
