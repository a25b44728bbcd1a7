#!/usr/bin/env bash
# Opens the sample plan, looks at two months of the calendar, adds a
# competition, moves one workout to another block and duplicates another
# through the Edit menu, saves with Ctrl+S and checks the file. Set
# SCREENSHOT_DIR to keep a screenshot of each step.
set -euo pipefail
# shellcheck source=SCRIPTDIR/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_setup "$@"

cp "$root/examples/marathon-16-weeks.json" "$work/plan.json"
cp "$work/plan.json" "$work/original.json"
shot() { screenshot "${SCREENSHOT_DIR:+$SCREENSHOT_DIR/$1.png}"; }

# The toolbar's Calendar button; the dialog fills the window, Next sits
# left of Close in its header.
calendar_next_month() {  # <name of the first month's picture> <name of the second's>
    open_dialog click 513 27
    shot "$1"
    redraw_after click 1144 35
    shot "$2"
    close_dialog press Escape
}

# An entry of the Edit menu, found by its place below the menu's title.
edit_menu_entry() {  # <x> <y>
    open_popup click 78 26
    open_dialog click "$1" "$2"
}

cd "$work"
start_display 1280x800
start_program app --plan "$work/plan.json"
wait_for_window "^Pacewright"
xdotool windowmove --sync "$window" 0 0
resize_window 1280 800
focus_window "$window"

calendar_next_month calendar-january calendar-february

# Edit > Competitions…: name, date and one discipline, then "Add".
edit_menu_entry 155 328
click 700 240
type_text "Harbour 5K"
click 265 275
type_text "2026-02-14"
click 700 379
type_text "5000"
redraw_after click 1170 379
redraw_after click 1211 445
shot competitions
close_dialog press Escape

# Edit > Move Workout…: the third workout to block 5, confirmed with Enter.
edit_menu_entry 160 272
open_popup click 735 433
redraw_after press Down Down Return
click 565 457
press ctrl+a
type_text "5"
shot move
close_dialog press Return

# Edit > Duplicate Workout…: a workout copied where it is, confirmed with Enter.
edit_menu_entry 160 245
open_popup click 735 433
redraw_after press Down Return
shot duplicate
close_dialog press Return

# The competition shows on its day in the calendar.
calendar_next_month calendar-again calendar-with-competition

press ctrl+s
wait_for_title '*[^*]' "no change mark after saving"
quit_program

python3 - "$work/original.json" "$work/plan.json" <<'PY' || fail "the saved plan is not as edited"
import json, sys
before, after = (json.load(open(path)) for path in sys.argv[1:])
def fail(text):
    print(text)
    sys.exit(1)
added = after["m_competitions"][len(before["m_competitions"]):]
if after["m_competitions"][:len(before["m_competitions"])] != before["m_competitions"] or added != [
        {"m_name": "Harbour 5K", "m_date": "2026-02-14", "m_importance": "MID",
         "m_disciplines": [{"m_sport": "RUN", "m_distance": 5000}]}]:
    fail(f"competitions not as added: {after['m_competitions']}")
old, new = before["m_workouts"], after["m_workouts"]
if len(new) != len(old) + 1:
    fail(f"{len(new)} workouts saved, expected {len(old) + 1}")
moved = dict(old[2], m_block_number=5)
if new[2] != moved:
    fail(f"the third workout was not moved to block 5: {new[2]}")
if new[:2] != old[:2] or new[3:-1] != old[3:]:
    fail("workouts other than the moved one changed")
if new[-1] != old[1]:
    fail(f"the copy differs from the second workout: {new[-1]}")
PY
echo "ok"
