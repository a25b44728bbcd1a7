#!/usr/bin/env bash
# Finds a workout by its notes the way a user would, in the smallest window:
# Ctrl+F and a few letters scroll the match to the top of the table, below
# the find bar. Typing into the notes field there must then edit that workout
# and no other, as the saved plan shows.
set -euo pipefail
# shellcheck source=SCRIPTDIR/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_setup "$@"

cp "$root/examples/marathon-16-weeks.json" "$work/plan.json"
cp "$work/plan.json" "$work/original.json"

cd "$work"
start_display 1400x900
start_program app --plan "$work/plan.json"
wait_for_window "^Pacewright"
xdotool windowmove --sync "$window" 0 0
# The smallest window the program allows: finding must work there too.
resize_window 900 600
focus_window "$window"

redraw_after press ctrl+f
settle_after type_text "tune-up"
# The match heads the table: its notes field is the second line under the
# find bar; clicking right of its text puts the cursor at the end.
click 400 166
type_text "zq"
wait_for_title '* \*' "the change mark after typing in the found workout's notes"
press ctrl+s
wait_for_title '*[^*]' "no change mark after saving"
quit_program

python3 - "$work/original.json" "$work/plan.json" <<'PY' || fail "the saved plan is not as edited"
import json, sys
before, after = (json.load(open(path))["m_workouts"] for path in sys.argv[1:])
changed = [(b["m_notes"], a["m_notes"]) for b, a in zip(before, after) if a != b]
if len(before) != len(after) or changed != [("Tune-up race", "Tune-up racezq")]:
    sys.exit(f"changed workouts: {changed}")
PY
echo "ok"
