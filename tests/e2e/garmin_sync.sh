#!/usr/bin/env bash
# Downloads completed runs from a local stand-in for the Garmin personal API
# with the real program, logging at trace level: Tools > Download Garmin
# Activities fetches both runs into .cached_workouts (one of them zipped),
# the download dialog reports them, and the API key appears nowhere in the
# log or the cache. Then Tools > Link Garmin Activity… links the first run
# to the plan's first workout, and the saved plan holds its completed values.
set -euo pipefail

binary=$(realpath "$1")
root=$(realpath "$2")
server=$(realpath "$3")
work=$(mktemp -d)
key="e2e-personal-key-$RANDOM$RANDOM"

mkdir "$work/served" "$work/home"
encode() {
    node "$root/tools/encode_fit.mjs" "$work/served/$1.fit" <<<"{\"items\": [{\"recordedRun\": $2}]}"
}
encode 101 '{"start": 1052000000, "seconds": 1500, "lapSeconds": 300, "metresPerSecond": 3.3}'
encode 102 '{"start": 1052090000, "seconds": 2400, "lapSeconds": 1200, "metresPerSecond": 3.0}'

# The service runs until its standard input closes.
coproc SERVICE { "$server" "$work/served" "$key"; }
service_pid=$SERVICE_PID
exec {service_in}>&"${SERVICE[1]}"
cleanup() {
    # The service stops when every copy of its input's writing end is closed.
    exec {service_in}>&- || true
    [[ -n "${SERVICE[1]:-}" ]] && { exec {SERVICE[1]}>&- || true; }
    wait "$service_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
read -r -t 30 base authority <&"${SERVICE[0]}"
[[ "$base" == https://127.0.0.1:* ]] || { echo "the fake service did not start"; exit 1; }

cat >"$work/run.sh" <<'INNER'
#!/usr/bin/env bash
set -uo pipefail
binary=$1 work=$2

"$binary" --plan plan.json >"$work/out.log" 2>"$work/err.log" &
pid=$!
trap 'kill $pid 2>/dev/null' EXIT
window=$(timeout 30 xdotool search --sync --name "^Pacewright" | head -n 1)
[[ -n "$window" ]] || { echo "no main window"; exit 1; }
xdotool windowmove --sync "$window" 0 0
xdotool windowsize --sync "$window" 1280 800
sleep 2

# Tools is the fourth menu: Link Garmin Activity… its third entry, Download
# Garmin Activities its fourth.
tools_entry() {
    xdotool key --clearmodifiers alt
    sleep 0.3
    xdotool key Right Right Right Down
    sleep 0.3
    for _ in $(seq "$1"); do xdotool key Down; done
    xdotool key Return
}
download() { tools_entry 3; }
wait_for_log() {
    for _ in $(seq 300); do grep -q "$1" "$work/out.log" "$work/err.log" && return 0; sleep 0.1; done
    echo "never logged: $1"; return 1
}

download
wait_for_log "Garmin download finished: 2 downloaded, 0 cached, 0 failed" || exit 1
[[ -n "${DIALOG_SCREENSHOT:-}" ]] && import -window root "$DIALOG_SCREENSHOT"
xdotool key --clearmodifiers Escape
sleep 0.5
download
wait_for_log "Garmin download finished: 0 downloaded, 2 cached, 0 failed" || exit 1
xdotool key --clearmodifiers Escape
sleep 0.3

# Link the newest run (102) to the plan's first workout with the keyboard:
# the workout list has the focus, the activity list follows it.
tools_entry 2
sleep 1
# Without a window manager nobody gives the window back its focus when the
# menu closes.
xdotool windowfocus --sync "$window"
sleep 0.3
xdotool key Down
sleep 0.5
xdotool key Tab Down
sleep 0.5
[[ -n "${LINK_SCREENSHOT:-}" ]] && import -window root "$LINK_SCREENSHOT"
xdotool key Tab space
sleep 0.5
xdotool key --clearmodifiers ctrl+s
for _ in $(seq 100); do grep -q '"102.fit"' plan.json && break; sleep 0.1; done
xdotool key --clearmodifiers ctrl+q
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || exit 0; sleep 0.1; done
echo "program still running after Ctrl+Q"; exit 1
INNER

echo "leak:libdbus-1.so" >"$work/lsan.supp"
export LSAN_OPTIONS="suppressions=$work/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export GARMIN_PERSONAL_API_KEY="$key" PACEWRIGHT_GARMIN_API_BASE="$base" PACEWRIGHT_GARMIN_CA_FILE="$authority"
export PACEWRIGHT_LOG=trace PACEWRIGHT_LOG_STYLE=never
cd "$work/home"
cp "$root/examples/marathon-16-weeks.json" plan.json
status=0
xvfb-run -a -s "-screen 0 1280x800x24" bash "$work/run.sh" "$binary" "$work/home" || status=$?
if [[ $status -ne 0 ]]; then echo "run failed with status $status"; tail -n 30 "$work/home/err.log"; exit 1; fi

for id in 101 102; do
    cmp -s "$work/served/$id.fit" "$work/home/.cached_workouts/$id.fit" || { echo "$id.fit was not cached whole"; exit 1; }
done
if grep -rq -- "$key" "$work/home"; then echo "the API key was written out"; exit 1; fi
grep -q "Garmin activity list page 0: 2 activities" "$work/home/err.log" || { echo "no trace of the sync"; exit 1; }

# 102 is 2400 s at 3 m/s; the first workout's eight repeats are its Main
# activity, which takes the totals: 7200 m over 8 repeats, 40:00, 5:33 /km.
python3 - "$work/home/plan.json" <<'CHECK' || exit 1
import json, sys
workout = json.load(open(sys.argv[1]))["m_workouts"][0]
main = next(a for a in workout["m_activities"] if a["m_part"] == "MAIN")
found = (workout.get("m_garmin_fit_file"), main["m_num_reps_completed"], main["m_distance_covered"],
         main["m_time_needed"], main["m_pace_achieved"])
expected = ("102.fit", 8, 900, [2400, 0], [333, 0])
if found != expected:
    sys.exit(f"linked workout holds {found}, expected {expected}")
CHECK
echo "ok"
