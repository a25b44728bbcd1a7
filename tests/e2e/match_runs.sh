#!/usr/bin/env bash
# Matches downloaded runs to the sample plan with the real program: three
# FIT files with known start times lie in .cached_workouts, one of them from
# a watch an hour ahead of UTC that started just before midnight UTC. Ctrl+M
# opens Match Downloaded Runs, which proposes the run planned on each run's
# day; Link Selected links all three, Ctrl+S saves, and the saved plan holds
# the links and the completed values while the cache stays as it was.
# Set MATCH_SCREENSHOT to keep a picture of the dialog.
set -euo pipefail
# shellcheck source=SCRIPTDIR/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_setup "$@"

# The computer's time zone is UTC; only the watch's offset moves a day.
export TZ=UTC PACEWRIGHT_LOG=debug PACEWRIGHT_LOG_STYLE=never
mkdir -p "$work/home/config" "$work/home/.cached_workouts" "$work/originals"
cd "$work/home"
cp "$root/examples/marathon-16-weeks.json" plan.json

fit_seconds() {  # <UTC time> -> seconds since the FIT epoch
    echo $(($(date -u -d "$1" +%s) - 631065600))
}
encode() {  # <name> <start, UTC> <seconds> [extra options]
    node "$root/tools/encode_fit.mjs" "$work/originals/$1.fit" <<<"{\"items\": [{\"recordedRun\": {
        \"start\": $(fit_seconds "$2"), \"seconds\": $3, \"lapSeconds\": 100000, \"metresPerSecond\": 3.0 $4}}]}"
    cp "$work/originals/$1.fit" .cached_workouts/
}
# The plan has one run on each of 2026-01-06, 2026-01-07 and 2026-01-10, and
# none on 2026-01-09: the last run counts by the watch's day, not by UTC's.
encode evening '2026-01-06 17:00' 1800 ''
encode morning '2026-01-07 06:00' 2400 ''
encode midnight '2026-01-09 23:30' 3000 ', "utcOffset": 3600'

start_display 1280x800
start_program app --plan plan.json
wait_for_window "^Pacewright"
xdotool windowmove --sync "$window" 0 0
resize_window 1280 800
focus_window "$window"

open_dialog press ctrl+m
wait_for_file "$program_out" "Match dialog listed 3 runs"
wait_for_idle "the runs to be listed"
screenshot "${MATCH_SCREENSHOT:-}"
# The list has the focus; Link Selected follows Cancel.
settle_after press Tab
settle_after press Tab
close_dialog press space
for run in evening morning midnight; do wait_for_file "$program_out" "Linked $run.fit to a workout"; done
press ctrl+s
wait_for_file plan.json '"midnight.fit"'
quit_program

for run in evening morning midnight; do
    cmp -s "$work/originals/$run.fit" ".cached_workouts/$run.fit" || fail "$run.fit was changed in the cache"
done
[[ $(find .cached_workouts -type f | wc -l) -eq 3 ]] || fail "the cache holds other files now"

python3 - plan.json <<'CHECK' || fail "the linked workouts are not as expected"
import json, sys
workouts = json.load(open(sys.argv[1]))["m_workouts"]
linked = {w.get("m_garmin_fit_file"): (w["m_planned_date"], w["m_type"]) for w in workouts if w.get("m_garmin_fit_file")}
expected = {"evening.fit": ("2026-01-06", "RUN"), "morning.fit": ("2026-01-07", "RUN"),
            "midnight.fit": ("2026-01-10", "RUN")}
if linked != expected:
    sys.exit(f"links {linked}, expected {expected}")
for w in workouts:
    if w.get("m_garmin_fit_file") == "morning.fit":
        covered = sum(a["m_distance_covered"] * max(a["m_num_reps_completed"], 1) for a in w["m_activities"])
        # Spread over repetitions, whole metres each.
        if abs(covered - 7200) > 50:
            sys.exit(f"morning.fit filled {covered} m, expected 7200")
CHECK
echo "ok"
