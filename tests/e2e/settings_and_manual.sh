#!/usr/bin/env bash
# Under a virtual X server: Ctrl+, opens the settings, a new block length
# typed and confirmed with Enter lands in config/settings.json; F1 opens the
# manual window on the repository's pages, Ctrl+W closes it, Ctrl+Q quits.
set -euo pipefail

binary=$(realpath "$1")
root=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/run.sh" <<'INNER'
#!/usr/bin/env bash
set -uo pipefail
binary=$1 plan=$2
fail() { echo "$1"; kill "$pid" 2>/dev/null; exit 1; }

"$binary" --plan "$plan" >run.out 2>run.err &
pid=$!
main=$(timeout 30 xdotool search --sync --name "^Pacewright - " | head -n 1)
[[ -n "$main" ]] || fail "no main window"
xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers ctrl+comma
sleep 1.5
# The days field sits in the first row of the dialog's first section.
xdotool mousemove --window "$main" 280 113 click 1
sleep 0.3
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 50 " 10 "
xdotool key --clearmodifiers Return
for _ in $(seq 50); do grep -q '"days_in_block": 10' config/settings.json 2>/dev/null && break; sleep 0.1; done
grep -q '"days_in_block": 10' config/settings.json || fail "settings not saved: $(cat config/settings.json 2>&1)"

xdotool key --clearmodifiers F1
manual=$(timeout 15 xdotool search --sync --name "^Pacewright - User Manual$" | head -n 1)
[[ -n "$manual" ]] || fail "no manual window"
xdotool windowfocus --sync "$manual"
xdotool key --clearmodifiers ctrl+w
for _ in $(seq 50); do xdotool search --name "^Pacewright - User Manual$" >/dev/null 2>&1 || break; sleep 0.1; done
xdotool search --name "^Pacewright - User Manual$" >/dev/null 2>&1 && fail "manual window still open after Ctrl+W"

xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers ctrl+q
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "program still running after Ctrl+Q"
wait "$pid"
INNER

echo "leak:libdbus-1.so" >"$work/lsan.supp"
export LSAN_OPTIONS="suppressions=$work/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

cd "$work"
cp -r "$root/docs" "$root/config" .
status=0
xvfb-run -a -s "-screen 0 1280x800x24" bash "$work/run.sh" "$binary" "$root/examples/marathon-16-weeks.json" || status=$?
if [[ $status -ne 0 ]]; then echo "run failed with status $status"; cat "$work/run.err"; exit 1; fi
# The rest of the file is the repository's settings, unchanged.
python3 - "$root/config/settings.json" config/settings.json <<'PY'
import json, sys
before, after = (json.load(open(p)) for p in sys.argv[1:])
before["days_in_block"] = 10
sys.exit(0 if before == after else "settings file changed beyond the block length")
PY
echo "ok"
