#!/usr/bin/env bash
# Opens the sample plan, looks at two months of the calendar, adds a
# competition, moves one workout to another block and duplicates another
# through the Edit menu, saves with Ctrl+S and checks the file. Set
# SCREENSHOT_DIR to keep a screenshot of each step.
set -euo pipefail

binary=$(realpath "$1")
root=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root/examples/marathon-16-weeks.json" "$work/plan.json"
cp "$work/plan.json" "$work/original.json"

cat >"$work/run.sh" <<'INNER'
#!/usr/bin/env bash
set -uo pipefail
binary=$1 work=$2 shots=$3

"$binary" --plan "$work/plan.json" >"$work/out.log" 2>"$work/err.log" &
pid=$!
fail() { echo "$1"; kill "$pid" 2>/dev/null; exit 1; }
shot() { if [[ -n "$shots" ]]; then import -window root "$shots/$1.png" || true; fi; }
click() { xdotool mousemove --sync "$1" "$2" click 1; sleep "${3:-0.8}"; }
window=$(timeout 30 xdotool search --sync --name "^Pacewright" | head -n 1)
[[ -n "$window" ]] || fail "no main window"
xdotool windowmove --sync "$window" 0 0
xdotool windowsize --sync "$window" 1280 800
sleep 2

# The toolbar's Calendar button; the dialog fills the window, Next sits
# left of Close in its header.
click 285 87 1.5
shot calendar-january
click 1144 35 1.5
shot calendar-february
xdotool key --clearmodifiers Escape
sleep 0.5

# Edit > Competitions…: name, date and one discipline, then "Add".
click 86 31
click 155 250 1.5
click 700 277 0.3
xdotool type --delay 30 "Harbour 5K"
click 265 312 0.3
xdotool type --delay 30 "2026-02-14"
click 700 416 0.3
xdotool type --delay 30 "5000"
click 1170 416
click 1211 482
shot competitions
xdotool key --clearmodifiers Escape
sleep 0.5

# Edit > Move Workout…: the third workout to block 5, confirmed with Enter.
click 86 31
click 160 194 1.5
click 735 433
xdotool key --clearmodifiers Down Down Return
sleep 1
click 565 457 0.3
xdotool key --clearmodifiers ctrl+a
xdotool type "5"
sleep 0.5
shot move
xdotool key --clearmodifiers Return
sleep 1

# Edit > Duplicate Workout…: a workout copied where it is, confirmed with Enter.
click 86 31
click 160 167 1.5
click 735 433
xdotool key --clearmodifiers Down Return
sleep 1
shot duplicate
xdotool key --clearmodifiers Return
sleep 1

# The competition shows on its day in the calendar.
click 285 87 1.5
click 1144 35 1.5
shot calendar-with-competition
xdotool key --clearmodifiers Escape
sleep 0.5

xdotool key --clearmodifiers ctrl+s
sleep 1.5
title=$(xdotool getwindowname "$window")
[[ "$title" != *" *" ]] || fail "still marked changed after saving: '$title'"
xdotool key --clearmodifiers ctrl+q
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || exit 0; sleep 0.1; done
fail "program still running after Ctrl+Q"
INNER

echo "leak:libdbus-1.so" >"$work/lsan.supp"
export LSAN_OPTIONS="suppressions=$work/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
cd "$work"
status=0
xvfb-run -a -s "-screen 0 1280x800x24" bash "$work/run.sh" "$binary" "$work" "${SCREENSHOT_DIR:-}" || status=$?
if [[ $status -ne 0 ]]; then echo "run failed with status $status"; cat "$work/err.log"; exit 1; fi

python3 - "$work/original.json" "$work/plan.json" <<'PY'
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
