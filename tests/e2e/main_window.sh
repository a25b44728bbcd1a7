#!/usr/bin/env bash
# Starts the real program under a virtual X server, checks the main window's
# title, closes it with Ctrl+Q and expects a clean exit. Runs twice: with the
# sample plan, and with a plan file that does not exist.
set -euo pipefail
# shellcheck source=SCRIPTDIR/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_setup "$@"

# One run: the window must carry exactly the expected title.
run() {  # <name of the run> <plan> <expected title>
    start_program "$1" --plan "$2"
    wait_for_window "^Pacewright"
    local title
    title=$(xdotool getwindowname "$window")
    [[ "$title" == "$3" ]] || fail "title is '$title', expected '$3'"
    quit_program
}

cd "$work"  # no config folder here, none in the empty home folder: the settings file is missing
sample="$root/examples/marathon-16-weeks.json"
sample_name=$(python3 -c 'import json, sys; p = json.load(open(sys.argv[1])); print("Pacewright - %s - %s - %s" % (p["m_name"], p["m_start"], p["m_end"]))' "$sample")
start_display 1400x900

run sample "$sample" "$sample_name"
file_contains "$program_err" "Could not find settings file!" || fail "missing settings file not logged"

run absent "$work/absent.json" "Pacewright"
file_contains "$program_err" "WARN pacewright::app] Failed to load plan from $work/absent.json: " ||
    fail "missing plan not logged"
[[ ! -e "$work/config" ]] || fail "a config folder was created"
echo "ok"
