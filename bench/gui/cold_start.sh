#!/usr/bin/env bash
# Cold start of the real binary: milliseconds from exec to its first shown
# window under a virtual X server, five runs.
# Usage: bench/gui/cold_start.sh <pacewright binary> [plan file]
set -euo pipefail
binary=$(realpath "$1")
plan=${2:-}
xvfb-run -a -s "-screen 0 1400x900x24" bash -s "$binary" "$plan" <<'INNER'
binary=$1 plan=$2
for run in 1 2 3 4 5; do
    start=$(date +%s%N)
    if [[ -n "$plan" ]]; then "$binary" --plan "$plan" >/dev/null 2>&1 & else "$binary" >/dev/null 2>&1 & fi
    pid=$!
    xdotool search --sync --onlyvisible --name "^Pacewright" >/dev/null
    end=$(date +%s%N)
    echo "run $run: $(( (end - start) / 1000000 )) ms to the first shown window"
    kill "$pid"; wait "$pid" 2>/dev/null || true
done
INNER
