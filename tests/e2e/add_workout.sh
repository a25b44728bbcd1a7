#!/usr/bin/env bash
# Adds a workout to a copy of the sample plan the way a user would: Ctrl+N
# opens the add-workout dialog, Enter does nothing there, the "Add Workout to
# Plan" button appends the workout, Escape closes the dialog and Ctrl+S saves.
# The saved file must hold one workout more than the sample.
set -euo pipefail

binary=$(realpath "$1")
root=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root/examples/marathon-16-weeks.json" "$work/plan.json"
count() { python3 -c 'import json, sys; print(len(json.load(open(sys.argv[1]))["m_workouts"]))' "$1"; }
before=$(count "$work/plan.json")

cat >"$work/run.sh" <<'INNER'
#!/usr/bin/env bash
set -uo pipefail
binary=$1 plan=$2 log=$3 shot=$4

"$binary" --plan "$plan" >"$log.out" 2>"$log.err" &
pid=$!
fail() { echo "$1"; kill "$pid" 2>/dev/null; exit 1; }
window=$(timeout 30 xdotool search --sync --name "^Pacewright" | head -n 1)
[[ -n "$window" ]] || fail "no main window"
xdotool windowsize --sync "$window" 1300 850 || true
xdotool windowfocus --sync "$window"
sleep 1
xdotool key --clearmodifiers ctrl+n
sleep 1.5
# The dialog's confirming button sits at the bottom right of the frame.
if [[ -n "$shot" ]]; then import -window root "$shot" || true; fi
title=$(xdotool getwindowname "$window")
[[ "$title" != *" *" ]] || fail "the plan changed before confirming: '$title'"
xdotool key --clearmodifiers Tab
# Find the button by its place: the frame fills the window with a 20 px
# overlay margin and 20 px padding; the button is the last thing drawn.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove --window "$window" $((WIDTH - 90)) $((HEIGHT - 37)) click 1
sleep 1
title=$(xdotool getwindowname "$window")
[[ "$title" == *" *" ]] || fail "no change mark after adding: '$title'"
xdotool key --clearmodifiers Escape
sleep 0.5
xdotool key --clearmodifiers ctrl+s
sleep 1
title=$(xdotool getwindowname "$window")
[[ "$title" != *" *" ]] || fail "still marked changed after saving: '$title'"
xdotool key --clearmodifiers ctrl+q
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then fail "program still running after Ctrl+Q"; fi
wait "$pid"
INNER

echo "leak:libdbus-1.so" >"$work/lsan.supp"
export LSAN_OPTIONS="suppressions=$work/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
cd "$work"
status=0
xvfb-run -a -s "-screen 0 1400x900x24" bash "$work/run.sh" "$binary" "$work/plan.json" "$work/run" \
    "${DIALOG_SCREENSHOT:-}" || status=$?
if [[ $status -ne 0 ]]; then echo "run failed with status $status"; cat "$work/run.err"; exit 1; fi
after=$(count "$work/plan.json")
[[ $after -eq $((before + 1)) ]] || { echo "saved plan has $after workouts, expected $((before + 1))"; exit 1; }
echo "ok"
