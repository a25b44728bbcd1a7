#!/usr/bin/env bash
# Adds a workout to a copy of the sample plan the way a user would: Ctrl+N
# opens the add-workout dialog, Tab moves into it, the "Add Workout to Plan"
# button appends the workout, Escape closes the dialog and Ctrl+S saves.
# The saved file must hold one workout more than the sample. Set
# DIALOG_SCREENSHOT to keep a picture of the open dialog.
set -euo pipefail
# shellcheck source=SCRIPTDIR/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_setup "$@"

cp "$root/examples/marathon-16-weeks.json" "$work/plan.json"
count() { python3 -c 'import json, sys; print(len(json.load(open(sys.argv[1]))["m_workouts"]))' "$1"; }
before=$(count "$work/plan.json")
cd "$work"

start_display 1400x900
start_program app --plan "$work/plan.json"
wait_for_window "^Pacewright"
resize_window 1300 850
focus_window "$window"

open_dialog press ctrl+n
screenshot "${DIALOG_SCREENSHOT:-}"
if title_matches "$window" '* \*'; then fail "the plan changed before confirming ($why_not)"; fi
press Tab
# Find the button by its place: the dialog fills the window, and the button
# sits in its bottom right corner, inside the frame's 20 px padding.
eval "$(xdotool getwindowgeometry --shell "$window")"
click $((WIDTH - 90)) $((HEIGHT - 37))
wait_for_title '* \*' "the change mark after adding"
close_dialog press Escape
press ctrl+s
wait_for_title '*[^*]' "no change mark after saving"
quit_program

after=$(count "$work/plan.json")
[[ $after -eq $((before + 1)) ]] || fail "saved plan has $after workouts, expected $((before + 1))"
echo "ok"
