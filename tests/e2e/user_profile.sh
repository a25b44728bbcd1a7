#!/usr/bin/env bash
# Saves an athlete profile through the profile dialog the way a user would,
# then starts the program again with that file as --user: the dialog must
# open filled with it, and saving it again must write the same profile. Set
# PROFILE_SCREENSHOT and LOADED_SCREENSHOT to keep a picture of each dialog.
set -euo pipefail
# shellcheck source=SCRIPTDIR/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_setup "$@"

# One run: opens the profile dialog, sends the keys (a "type:" key is typed
# as text), waits for the profile file the last key saves, which also closes
# the dialog, and quits. The program arguments follow "--".
run() {  # <name of the run> <screenshot> <keys...> -- [program arguments...]
    local name=$1 shot=$2 keys=()
    shift 2
    while [[ "$1" != "--" ]]; do keys+=("$1"); shift; done
    shift
    start_program "$name" "$@"
    wait_for_window "^Pacewright"
    resize_window 1300 850
    focus_window "$window"
    # Without a plan, "User Profile…" is the only entry of the Edit menu that
    # can be chosen, so the keyboard finds it: Alt+E, down, Enter.
    open_popup press alt+e
    open_dialog press Down Return
    local key
    for key in "${keys[@]}"; do
        case "$key" in
            type:*) settle_after xdotool type --delay 20 "${key#type:}" ;;
            *) settle_after press "$key" ;;
        esac
    done
    wait_until "the dialog to save users/Anna.user.json" test -e users/Anna.user.json
    screenshot "$shot"
    # Should the dialog still be open, it must not keep Ctrl+Q from quitting.
    press Escape
    quit_program
}

cd "$work"
# A config folder keeps the profiles in the working folder, under users/.
mkdir config
start_display 1400x900

# First run: the dialog opens with the keyboard in the name field; fill the
# form field by field with Tab and save with Enter.
run first "${PROFILE_SCREENSHOT:-}" "type:Anna" Tab "type:185" Tab "type:48" Tab "type:4:30" Tab \
    "type:5:10" Tab "type:3:20" Tab "type:18:05" Tab "type:38:00" Tab "type:1:24:00" Tab "type:2:59:00" Tab \
    "type:120" Return --
python3 - "users/Anna.user.json" <<'PY' || fail "the saved profile is not what was typed"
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
run second "${LOADED_SCREENSHOT:-}" Return -- --user "$work/given.user.json"
cmp -s given.user.json users/Anna.user.json || fail "saved profile differs from the loaded one"
echo "ok"
