#!/usr/bin/env bash
# Under a virtual X server: Ctrl+, opens the settings, a new block length
# typed and confirmed with Enter lands in config/settings.json; F1 opens the
# manual window on the repository's pages, Ctrl+W closes it, Ctrl+Q quits.
set -euo pipefail
# shellcheck source=SCRIPTDIR/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_setup "$@"

cd "$work"
cp -r "$root/docs" "$root/config" .
start_display 1280x800
start_program app --plan "$root/examples/marathon-16-weeks.json"
wait_for_window "^Pacewright - "
focus_window "$window"

open_dialog press ctrl+comma
# The days field sits in the first row of the dialog's first section.
click 280 113
press ctrl+a
type_text " 10 "
press Return
wait_for_file config/settings.json '"days_in_block": 10'

press F1
wait_for_window "^Pacewright - User Manual$" manual
# shellcheck disable=SC2154  # wait_for_window sets it
focus_window "$manual"
press ctrl+w
wait_for_no_window "^Pacewright - User Manual$"

quit_program
# The rest of the file is the repository's settings, unchanged.
python3 - "$root/config/settings.json" config/settings.json <<'PY' || fail "settings file changed beyond the block length"
import json, sys
before, after = (json.load(open(p)) for p in sys.argv[1:])
before["days_in_block"] = 10
sys.exit(0 if before == after else 1)
PY
echo "ok"
