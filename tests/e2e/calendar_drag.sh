#!/usr/bin/env bash
# Opens the sample plan's calendar, drags the first workout of January 2026
# (Tuesday the 6th) onto Saturday the 10th with the mouse, moves it one day
# further with Alt+Right, saves with Ctrl+S and checks that only that
# workout's date changed. Set SCREENSHOT_DIR to keep a screenshot of each
# step.
set -euo pipefail
# shellcheck source=SCRIPTDIR/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_setup "$@"

cp "$root/examples/marathon-16-weeks.json" "$work/plan.json"
cp "$work/plan.json" "$work/original.json"
shot() { screenshot "${SCREENSHOT_DIR:+$SCREENSHOT_DIR/$1.png}"; }

# The grid fills the dialog: at 1280×800 the 6th's card sits at the top of
# its day in the second week row, and the 10th is four columns to its right.
drag() {  # <from x> <from y> <to x> <to y>
    xdotool mousemove --sync --window "$window" "$1" "$2" mousedown 1 &&
        xdotool mousemove --sync --window "$window" $(($1 + 30)) $(($2 + 10)) &&
        xdotool mousemove --sync --window "$window" "$3" "$4" &&
        xdotool mouseup 1
}

cd "$work"
start_display 1280x800
start_program app --plan "$work/plan.json"
wait_for_window "^Pacewright"
xdotool windowmove --sync "$window" 0 0
resize_window 1280 800
focus_window "$window"

open_dialog click 513 27
shot calendar
redraw_after drag 200 288 690 320
wait_for_title '* \*' "the change mark after the drop"
shot dropped
# The dropped card keeps the keyboard.
redraw_after press alt+Right
shot moved-on
# Escape leaves the card for its day, then closes the calendar.
settle_after press Escape
close_dialog press Escape

press ctrl+s
wait_for_title '*[^*]' "no change mark after saving"
quit_program

python3 - "$work/original.json" "$work/plan.json" <<'PY' || fail "the saved plan is not as dragged"
import json, sys
before, after = (json.load(open(path)) for path in sys.argv[1:])
old, new = before["m_workouts"], after["m_workouts"]
if old[0]["m_planned_date"] != "2026-01-06":
    print(f"the sample plan changed: its first workout is on {old[0]['m_planned_date']}")
    sys.exit(1)
if new[0] != dict(old[0], m_planned_date="2026-01-11"):
    print(f"the dragged workout is not on 2026-01-11 with all else kept: {new[0]}")
    sys.exit(1)
if new[1:] != old[1:] or after["m_competitions"] != before["m_competitions"]:
    print("entries other than the dragged workout changed")
    sys.exit(1)
PY
echo "ok"
