#!/usr/bin/env bash
# Downloads completed runs from a local stand-in for the Garmin personal API
# with the real program, logging at trace level: Tools > Download Garmin
# Activities fetches both runs into .cached_workouts (one of them zipped),
# the download dialog reports them, and the API key appears nowhere in the
# log or the cache. The download brought new runs, so Match Downloaded Runs
# opens by itself. Then Tools > Link Garmin Activity… links the first run to
# the plan's first workout, and the saved plan holds its completed values.
# Set DIALOG_SCREENSHOT and LINK_SCREENSHOT to keep pictures of both dialogs.
set -euo pipefail
# shellcheck source=SCRIPTDIR/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_setup "$@"

key="e2e-personal-key-$RANDOM$RANDOM"
mkdir "$work/served" "$work/home"
encode() {
    node "$root/tools/encode_fit.mjs" "$work/served/$1.fit" <<<"{\"items\": [{\"recordedRun\": $2}]}"
}
encode 101 '{"start": 1052000000, "seconds": 1500, "lapSeconds": 300, "metresPerSecond": 3.3}'
encode 102 '{"start": 1052090000, "seconds": 2400, "lapSeconds": 1200, "metresPerSecond": 3.0}'

# The service runs until its standard input closes.
coproc SERVICE { "$server" "$work/served" "$key"; }
# shellcheck disable=SC2153  # coproc sets it
service_pid=$SERVICE_PID
exec {service_in}>&"${SERVICE[1]}"
stop_service() {
    # The service stops when every copy of its input's writing end is closed.
    exec {service_in}>&- || true
    # shellcheck disable=SC1083  # bash closes the descriptor the element holds
    [[ -n "${SERVICE[1]:-}" ]] && { exec {SERVICE[1]}>&- || true; }
    wait "$service_pid" 2>/dev/null || true
}
at_exit stop_service
read -r -t 30 base authority <&"${SERVICE[0]}" || true
[[ "${base:-}" == https://127.0.0.1:* ]] || fail "the fake service did not start"

export GARMIN_PERSONAL_API_KEY="$key" PACEWRIGHT_GARMIN_API_BASE="$base" PACEWRIGHT_GARMIN_CA_FILE="$authority"
export PACEWRIGHT_LOG=trace PACEWRIGHT_LOG_STYLE=never
cd "$work/home"
# A config folder keeps the downloads in the working folder.
mkdir config
cp "$root/examples/marathon-16-weeks.json" plan.json

start_display 1280x800
start_program app --plan plan.json
wait_for_window "^Pacewright"
xdotool windowmove --sync "$window" 0 0
resize_window 1280 800
focus_window "$window"

# Tools is the fourth menu: Link Garmin Activity… its fourth entry, Match
# Downloaded Runs… its fifth, Download Garmin Activities its sixth.
tools_entry() {  # <how many entries down from the first>
    press alt Right Right Right
    open_popup press Down
    local _
    for _ in $(seq "$1"); do press Down; done
    press Return
}

open_dialog tools_entry 5
wait_for_file "$program_out" "Garmin download finished: 2 downloaded, 0 cached, 0 failed"
wait_for_file "$program_out" "Match dialog listed 2 runs"
wait_for_idle "the match dialog"
screenshot "${DIALOG_SCREENSHOT:-}"
close_dialog press Escape
open_dialog tools_entry 5
wait_for_file "$program_out" "Garmin download finished: 0 downloaded, 2 cached, 0 failed"
close_dialog press Escape

# Link the newest run (102) to the plan's first workout with the keyboard:
# the workout search has the focus and the workout list follows it; the
# activity list follows its own search and the check box that lists runs
# from outside the plan's days, as these are.
open_dialog tools_entry 3
# Without a window manager nobody gives the window back its focus when the
# menu closes.
focus_window "$window"
settle_after press Tab
redraw_after press Down
settle_after press Tab
settle_after press Tab
redraw_after press space
settle_after press Tab
redraw_after press Down
screenshot "${LINK_SCREENSHOT:-}"
settle_after press Tab
press space
wait_for_file "$program_out" "Linked 102.fit to a workout"
press ctrl+s
wait_for_file plan.json '"102.fit"'
quit_program

for id in 101 102; do
    cmp -s "$work/served/$id.fit" "$work/home/.cached_workouts/$id.fit" || fail "$id.fit was not cached whole"
done
if grep -rq -- "$key" "$work/home" "$program_out" "$program_err"; then fail "the API key was written out"; fi
file_contains "$program_err" "Garmin activity list page 0: 2 activities" || fail "no trace of the sync"

# 102 is 2400 s at 3 m/s; the first workout's one run is its Main activity,
# which takes the totals: 7200 m, 40:00, 5:33 /km.
python3 - "$work/home/plan.json" <<'CHECK' || fail "the linked workout is not as expected"
import json, sys
workout = json.load(open(sys.argv[1]))["m_workouts"][0]
main = next(a for a in workout["m_activities"] if a["m_part"] == "MAIN")
found = (workout.get("m_garmin_fit_file"), main["m_num_reps_completed"], main["m_distance_covered"],
         main["m_time_needed"], main["m_pace_achieved"])
expected = ("102.fit", 1, 7200, [2400, 0], [333, 0])
if found != expected:
    sys.exit(f"linked workout holds {found}, expected {expected}")
CHECK
echo "ok"
