#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# Runs a fuzz target for a bounded time from its committed seeds, in a scratch corpus, and
# prints the number of executions. libFuzzer's own seed comes from SECTOR_DRILL_FUZZ_SEED where
# it is set, else a new one; it is printed, so that a run can be made again with the same
# choices (a run bounded by time goes as far as the machine's speed takes it). A finding fails
# the run and leaves its reproducer printed, which replays it whatever the seed.
# Usage: run_fuzz.sh TARGET SECONDS SEED_DIR
set -euo pipefail
target=$1
seconds=$2
seeds=$3
seed=${SECTOR_DRILL_FUZZ_SEED:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}
echo "fuzz: $(basename "$target") for ${seconds} s with seed $seed" \
    "(again with SECTOR_DRILL_FUZZ_SEED=$seed)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/corpus"
cp "$seeds"/* "$work/corpus/"
status=0
(cd "$work" && "$target" -seed="$seed" -max_total_time="$seconds" -print_final_stats=1 \
    -timeout=10 -rss_limit_mb=4096 -max_len=4096 corpus) >"$work/log" 2>&1 || status=$?
grep -E '^stat::number_of_executed_units|^#[0-9]+.*DONE' "$work/log" || true
if [ "$status" -ne 0 ]; then
    tail -60 "$work/log"
    for crash in "$work"/crash-* "$work"/leak-* "$work"/timeout-*; do
        [ -e "$crash" ] || continue
        echo "reproducer $(basename "$crash") (base64; decode it into a file and give that file" \
            "to $(basename "$target") to replay):"
        base64 "$crash"
    done
    echo "FAIL: fuzz seed $seed (SECTOR_DRILL_FUZZ_SEED=$seed)"
    exit "$status"
fi
