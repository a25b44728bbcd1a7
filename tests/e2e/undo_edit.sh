#!/usr/bin/env bash
# Edits a workout's notes in the plan table of the real program, saves, undoes
# the edit with Ctrl+Z and saves again: the first save must hold the edit and
# the second the notes as they were, the rest of the plan unchanged.
set -euo pipefail
# shellcheck source=SCRIPTDIR/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_setup "$@"

cp "$root/examples/marathon-16-weeks.json" "$work/plan.json"
cp "$work/plan.json" "$work/original.json"

notes_of_first_workout() {
    python3 - "$work/plan.json" <<'PY'
import json, sys
plan = json.load(open(sys.argv[1]))
# The table lists the first period's first block first, dated workouts by date.
first = min((w for w in plan["m_workouts"] if w["m_period_number"] == 1 and w["m_block_number"] == 1),
            key=lambda w: (w.get("m_planned_date") is None, w.get("m_planned_date") or ""))
print(first["m_notes"])
PY
}

plan_written_since_2000() {
    (($(stat -c %Y "$work/plan.json") > 946771200))
}

# Ctrl+S, then waits until the file is written: its time is set far back
# first, so any write shows.
save_and_wait() {
    touch -d '2000-01-01' "$work/plan.json"
    press ctrl+s
    wait_until "Ctrl+S to write the plan" plan_written_since_2000
}

cd "$work"
start_display 1400x900
start_program app --plan "$work/plan.json"
wait_for_window "^Pacewright"
xdotool windowmove --sync "$window" 0 0
resize_window 1280 800
focus_window "$window"
original=$(notes_of_first_workout)

# The first workout's notes field, right of its text: the cursor lands at the end.
click 500 194
type_text "zq"
wait_for_title '* \*' "the change mark after typing in the notes"
save_and_wait
edited=$(notes_of_first_workout)
[[ "$edited" == "${original}zq" ]] || fail "the edit did not reach the plan: '$edited' (was '$original')"

press ctrl+z
wait_for_title '* \*' "the change mark after undoing"
save_and_wait
restored=$(notes_of_first_workout)
[[ "$restored" == "$original" ]] || fail "undo did not restore the notes: '$restored', expected '$original'"
python3 - "$work/plan.json" "$work/original.json" <<'PY' || fail "the plan differs from the original after undo"
import json, sys
sys.exit(0 if json.load(open(sys.argv[1])) == json.load(open(sys.argv[2])) else 1)
PY
quit_program
echo "ok"
