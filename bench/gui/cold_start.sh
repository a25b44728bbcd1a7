#!/usr/bin/env bash
# Cold start: milliseconds from exec to the first shown window under a
# virtual X server, for a bare Qt window (the baseline), the program without
# a plan and the program with a plan; the median of seven runs each.
# Usage: bench/gui/cold_start.sh <pacewright binary> <bare window binary> [plan file]
set -euo pipefail
binary=$(realpath "$1")
bare=$(realpath "$2")
plan=${3:-}
[[ -n "$plan" ]] && plan=$(realpath "$plan")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"  # no settings, user or cache folders of a developer's checkout

xvfb-run -a -s "-screen 0 1400x900x24" bash -s "$binary" "$bare" "$plan" <<'INNER'
binary=$1 bare=$2 plan=$3
# Milliseconds until a window named like $1 is mapped; the rest is the
# command. xdotool is asked every 5 ms or so (each ask takes a few more),
# where `xdotool search --sync` sleeps half a second between asks. Each ask
# is a new connection to the X server, which at times leaves the program
# none to connect with: such a run fails and is made again.
time_to_window() {
    local name=$1; shift
    local start end pid
    start=$(date +%s%N)
    "$@" >/dev/null 2>program.err &
    pid=$!
    until xdotool search --onlyvisible --name "$name" >/dev/null 2>&1; do
        if ! kill -0 "$pid" 2>/dev/null || (( $(date +%s%N) - start > 30000000000 )); then
            echo "no window named like '$name' from: $*" >&2
            grep -v DEBUG program.err | tail -n 3 >&2
            kill "$pid" 2>/dev/null
            return 1
        fi
        sleep 0.005
    done
    end=$(date +%s%N)
    kill "$pid"; wait "$pid" 2>/dev/null
    echo $(( (end - start) / 1000000 ))
}
median() { printf '%s\n' "$@" | sort -n | sed -n "$(( ($# + 1) / 2 ))p"; }
measure() {  # <label> <window name> <command...>
    local label=$1 name=$2; shift 2
    local runs=()
    time_to_window "$name" "$@" >/dev/null  # warms the file cache
    local ms
    for _ in 1 2 3 4 5 6 7; do
        for _ in 1 2 3; do ms=$(time_to_window "$name" "$@") && break; done
        runs+=("$ms")
    done
    local middle
    middle=$(median "${runs[@]}")
    echo "$label: $middle ms (runs: ${runs[*]})" >&2
    echo "$middle"
}
bare_ms=$(measure "bare Qt window" "^Bare Qt window" "$bare")
empty_ms=$(measure "Pacewright, no plan" "^Pacewright" "$binary")
echo "no plan: $(( empty_ms * 100 / bare_ms ))% of the bare window (goal: at most 130%)"
if [[ -n "$plan" ]]; then
    plan_ms=$(measure "Pacewright, $(basename "$plan")" "^Pacewright" "$binary" --plan "$plan")
    echo "with the plan: $(( plan_ms * 100 / bare_ms ))% of the bare window, the plan adds $(( plan_ms - empty_ms )) ms (goal: at most 40 ms)"
fi
INNER
