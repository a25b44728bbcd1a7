#!/usr/bin/env bash
# Starts the real program under a virtual X server, checks the main window's
# title, closes it with Ctrl+Q and expects a clean exit. Runs twice: with the
# sample plan, and with a plan file that does not exist.
set -euo pipefail

binary=$(realpath "$1")
root=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/run.sh" <<'INNER'
#!/usr/bin/env bash
set -uo pipefail
binary=$1 plan=$2 expected_title=$3 log=$4

"$binary" --plan "$plan" >"$log.out" 2>"$log.err" &
pid=$!
window=$(timeout 30 xdotool search --sync --name "^Pacewright" | head -n 1)
if [[ -z "$window" ]]; then
    echo "no window titled '$expected_title'; windows:"; xdotool search --name . getwindowname %@ || true
    kill "$pid" 2>/dev/null; exit 1
fi
title=$(xdotool getwindowname "$window")
if [[ "$title" != "$expected_title" ]]; then
    echo "title is '$title', expected '$expected_title'"; kill "$pid"; exit 1
fi
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers ctrl+q
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then echo "program still running after Ctrl+Q"; kill "$pid"; exit 1; fi
wait "$pid"
INNER

# libdbus keeps one buffer of the session bus connection until the process
# ends; in sanitizer builds that would turn a clean exit into a leak report.
echo "leak:libdbus-1.so" >"$work/lsan.supp"
export LSAN_OPTIONS="suppressions=$work/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

cd "$work"  # no config folder here: the settings file is missing
sample="$root/examples/marathon-16-weeks.json"
sample_name=$(python3 -c 'import json, sys; p = json.load(open(sys.argv[1])); print("Pacewright - %s - %s - %s" % (p["m_name"], p["m_start"], p["m_end"]))' "$sample")

status=0
xvfb-run -a -s "-screen 0 1400x900x24" bash "$work/run.sh" "$binary" "$sample" "$sample_name" "$work/sample" || status=$?
if [[ $status -ne 0 ]]; then echo "sample plan run failed with status $status"; cat "$work/sample.err"; exit 1; fi
grep -q "Could not find settings file!" "$work/sample.err" || { echo "missing settings file not logged"; exit 1; }

xvfb-run -a -s "-screen 0 1400x900x24" bash "$work/run.sh" "$binary" "$work/absent.json" "Pacewright" "$work/absent" || status=$?
if [[ $status -ne 0 ]]; then echo "missing plan run failed with status $status"; cat "$work/absent.err"; exit 1; fi
grep -q "WARN pacewright::app\] Failed to load plan from $work/absent.json: " "$work/absent.err" ||
    { echo "missing plan not logged:"; cat "$work/absent.err"; exit 1; }
[[ ! -e "$work/config" ]] || { echo "a config folder was created"; exit 1; }
echo "ok"
