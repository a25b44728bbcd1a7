#!/usr/bin/env bash
# Cold start: milliseconds from exec to the first shown window under a
# virtual X server, for a bare Qt window (the baseline), the program without
# a plan and the program with a plan; the median of eleven runs each.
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
# command. One xev, connected before the command starts, reports every
# window mapped on the screen as it happens: nothing polls, so nothing but
# the program and the X server competes for the processors while it starts.
# Now and then xev or the program finds no X connection to be had; such a
# run fails and is made again.
time_to_window() {
    local name=$1; shift
    local start end pid line window status waited=0
    coproc XEV { exec stdbuf -oL xev -root -event substructure; }
    sleep 0.2  # until xev has asked for the events
    start=$(date +%s%N)
    "$@" >/dev/null 2>program.err &
    pid=$!
    while true; do
        IFS= read -r -t 1 line <&"${XEV[0]}"
        status=$?  # above 128 when a second passed with nothing to read
        if (( status == 0 )); then
            [[ $line == MapNotify* ]] || continue
            # The next line names the window: "event 0x…, window 0x…, override NO".
            IFS= read -r -t 1 line <&"${XEV[0]}"
            end=$(date +%s%N)
            window=${line##*window }
            window=${window%%,*}
            [[ $(xdotool getwindowname "$window" 2>/dev/null) =~ $name ]] && break
            continue
        fi
        if (( status <= 128 )) || ! kill -0 "$pid" 2>/dev/null || (( ++waited > 30 )); then
            echo "no window named like '$name' from: $*" >&2
            grep -v DEBUG program.err | tail -n 3 >&2
            kill "$pid" ${XEV_PID:-} 2>/dev/null
            wait 2>/dev/null
            return 1
        fi
    done
    kill "$pid" "$XEV_PID"
    wait 2>/dev/null
    echo $(( (end - start) / 1000000 ))
}
median() { printf '%s\n' "$@" | sort -n | sed -n "$(( ($# + 1) / 2 ))p"; }
# One run of each in turn, eleven rounds: the virtual machine's speed drifts
# by a third over minutes, and taking turns lets the drift touch all three
# alike instead of one block of runs.
labels=("bare Qt window" "Pacewright, no plan")
names=("^Bare Qt window" "^Pacewright")
[[ -n "$plan" ]] && labels+=("Pacewright, $(basename "$plan")") && names+=("^Pacewright")
command_of() {  # <index>: sets `command`
    case $1 in
        0) command=("$bare") ;;
        1) command=("$binary") ;;
        2) command=("$binary" --plan "$plan") ;;
    esac
}
declare -a runs
for round in 0 1 2 3 4 5 6 7 8 9 10 11; do
    for i in "${!labels[@]}"; do
        command_of "$i"
        ms=
        for _ in 1 2 3; do ms=$(time_to_window "${names[$i]}" "${command[@]}") && break; done
        [[ -n "$ms" ]] || { echo "gave up on '${labels[$i]}' after three failed runs" >&2; exit 1; }
        (( round == 0 )) && continue  # the first round warms the file cache
        runs[$i]="${runs[$i]:-} $ms"
    done
done
declare -a middle
for i in "${!labels[@]}"; do
    # shellcheck disable=SC2086  # the runs are words
    middle[$i]=$(median ${runs[$i]})
    echo "${labels[$i]}: ${middle[$i]} ms (runs:${runs[$i]})"
done
bare_ms=${middle[0]} empty_ms=${middle[1]}
echo "no plan: $(( empty_ms * 100 / bare_ms ))% of the bare window (goal: at most 130%)"
if [[ -n "$plan" ]]; then
    plan_ms=${middle[2]}
    echo "with the plan: $(( plan_ms * 100 / bare_ms ))% of the bare window, the plan adds $(( plan_ms - empty_ms )) ms (goal: at most 40 ms)"
fi
INNER
