#!/usr/bin/env bash
# Edits a workout's notes in the plan table of the real program, saves, undoes
# the edit with Ctrl+Z and saves again: the first save must hold the edit and
# the second the notes as they were, the rest of the plan unchanged.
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
binary=$1 work=$2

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

save_and_wait() {
    local before
    before=$(stat -c %Y.%s "$work/plan.json")
    touch -d '2000-01-01' "$work/plan.json"
    xdotool key --clearmodifiers ctrl+s
    for _ in $(seq 50); do
        [[ $(stat -c %Y "$work/plan.json") -gt 946771200 ]] && return 0
        sleep 0.1
    done
    echo "Ctrl+S wrote nothing ($before)"; return 1
}

"$binary" --plan "$work/plan.json" >"$work/out.log" 2>"$work/err.log" &
pid=$!
trap 'kill $pid 2>/dev/null' EXIT
window=$(timeout 30 xdotool search --sync --name "^Pacewright" | head -n 1)
[[ -n "$window" ]] || { echo "no main window"; exit 1; }
xdotool windowmove --sync "$window" 0 0
xdotool windowsize --sync "$window" 1280 800
sleep 2
original=$(notes_of_first_workout)

# The first workout's notes field, right of its text: the cursor lands at the end.
xdotool mousemove --sync 620 347 click 1
sleep 0.5
xdotool type --delay 50 "zq"
sleep 0.5
save_and_wait || exit 1
edited=$(notes_of_first_workout)
if [[ "$edited" != "${original}zq" ]]; then
    echo "the edit did not reach the plan: '$edited' (was '$original')"; exit 1
fi

xdotool key --clearmodifiers ctrl+z
sleep 0.5
save_and_wait || exit 1
restored=$(notes_of_first_workout)
if [[ "$restored" != "$original" ]]; then
    echo "undo did not restore the notes: '$restored', expected '$original'"; exit 1
fi
python3 - "$work/plan.json" "$work/original.json" <<'PY' || { echo "the plan differs from the original after undo"; exit 1; }
import json, sys
sys.exit(0 if json.load(open(sys.argv[1])) == json.load(open(sys.argv[2])) else 1)
PY
xdotool key --clearmodifiers ctrl+q
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || exit 0; sleep 0.1; done
echo "program still running after Ctrl+Q"; exit 1
INNER

cd "$work"
echo "leak:libdbus-1.so" >"$work/lsan.supp"
echo "leak:libfontconfig.so" >>"$work/lsan.supp"
export LSAN_OPTIONS="suppressions=$work/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
status=0
xvfb-run -a -s "-screen 0 1400x900x24" bash "$work/run.sh" "$binary" "$work" || status=$?
if [[ $status -ne 0 ]]; then echo "undo run failed with status $status"; cat "$work/err.log"; exit 1; fi
echo "ok"
