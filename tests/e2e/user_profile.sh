#!/usr/bin/env bash
# Saves an athlete profile through the profile dialog the way a user would,
# then starts the program again with that file as --user: the dialog must
# open filled with it, and saving it again must write the same profile.
set -euo pipefail

binary=$(realpath "$1")
root=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/run.sh" <<'INNER'
#!/usr/bin/env bash
# Usage: run.sh binary log screenshot keys-after-opening... ; extra program
# arguments come from PROGRAM_ARGS.
set -uo pipefail
binary=$1 log=$2 shot=$3
shift 3

"$binary" ${PROGRAM_ARGS:-} >"$log.out" 2>"$log.err" &
pid=$!
fail() { echo "$1"; kill "$pid" 2>/dev/null; exit 1; }
window=$(timeout 30 xdotool search --sync --name "^Pacewright" | head -n 1)
[[ -n "$window" ]] || fail "no main window"
xdotool windowsize --sync "$window" 1300 850 || true
# Without a window manager the focus request can come too early; Tab only
# moves between fields of the window that has the keyboard.
for _ in $(seq 50); do
    xdotool windowfocus --sync "$window" 2>/dev/null
    [[ "$(xdotool getwindowfocus 2>/dev/null)" == "$window" ]] && break
    sleep 0.2
done
sleep 1
# Without a plan, "User Profile…" is the only entry of the Edit menu that
# can be chosen, so the keyboard finds it: Alt+E, down, Enter.
xdotool key --clearmodifiers alt+e
sleep 0.5
xdotool key --clearmodifiers Down
sleep 0.5
xdotool key --clearmodifiers Return
sleep 1
for key in "$@"; do
    case "$key" in
        type:*) xdotool type --delay 20 "${key#type:}" ;;
        *) xdotool key --clearmodifiers "$key" ;;
    esac
    sleep 0.2
done
sleep 0.5
if [[ -n "$shot" ]]; then import -window root "$shot" || true; fi
xdotool key --clearmodifiers Escape
sleep 0.3
xdotool key --clearmodifiers ctrl+q
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then fail "program still running after Ctrl+Q"; fi
wait "$pid"
INNER

echo "leak:libdbus-1.so" >"$work/lsan.supp"
export LSAN_OPTIONS="suppressions=$work/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
cd "$work"
run() { xvfb-run -a -s "-screen 0 1400x900x24" bash "$work/run.sh" "$binary" "$@"; }

# First run: the dialog opens with the keyboard in the name field; fill the
# form field by field with Tab and save with Enter.
status=0
run "$work/first" "${PROFILE_SCREENSHOT:-}" "type:Anna" Tab "type:185" Tab "type:48" Tab "type:4:30" Tab \
    "type:5:10" Tab "type:3:20" Tab "type:18:05" Tab "type:38:00" Tab "type:1:24:00" Tab "type:2:59:00" Tab \
    "type:120" Return || status=$?
if [[ $status -ne 0 ]]; then echo "first run failed with status $status"; cat "$work/first.err"; exit 1; fi
[[ -f "users/Anna.user.json" ]] || { echo "users/Anna.user.json was not written"; ls -R; exit 1; }
python3 - "users/Anna.user.json" <<'PY'
import json, sys
user = json.load(open(sys.argv[1]))
expected = {"m_name": "Anna", "m_max_heart_rate": 185, "m_resting_heart_rate": 48, "m_lactate_2mmol": [270, 0],
            "m_lactate_3mmol": [310, 0], "m_pb_1km": [200, 0], "m_pb_5km": [1085, 0], "m_pb_10km": [2280, 0],
            "m_pb_half_marathon": [5040, 0], "m_pb_full_marathon": [10740, 0]}
for key, value in expected.items():
    if user[key] != value: sys.exit(f"{key} is {user[key]!r}, expected {value!r}")
zones = user["m_training_zones"]
if [z["m_zone"] for z in zones] != [1, 2, 3, 4, 5]: sys.exit(f"zones {zones!r}")
if zones[0]["m_min_heart_rate"] != "120": sys.exit(f"zone 1 is {zones[0]!r}")
PY

# Second run: the saved file, moved elsewhere, is the start-up profile. The
# dialog shows it, and Enter saves it back under users/ unchanged.
mv users/Anna.user.json given.user.json
rmdir users
PROGRAM_ARGS="--user $work/given.user.json" run "$work/second" "${LOADED_SCREENSHOT:-}" Return || status=$?
if [[ $status -ne 0 ]]; then echo "second run failed with status $status"; cat "$work/second.err"; exit 1; fi
[[ -f "users/Anna.user.json" ]] || { echo "the loaded profile did not fill the dialog"; exit 1; }
cmp -s given.user.json users/Anna.user.json || { echo "saved profile differs from the loaded one"; exit 1; }
echo "ok"
