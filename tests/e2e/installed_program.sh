#!/usr/bin/env bash
# The installed program as a desktop menu starts it: from an empty working
# folder, with a home folder of its own. The manual's pages come from the
# install, a setting that is saved lands in ~/.config/pacewright, and the
# working folder stays empty.
set -euo pipefail
# shellcheck source=SCRIPTDIR/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_setup "$@"

prefix=$e2e_dir/prefix
cmake --install "$(dirname "$binary")" --prefix "$prefix" >"$e2e_dir/install.log" ||
    fail "cmake --install failed: $(tail -5 "$e2e_dir/install.log")"
binary=$prefix/bin/pacewright
# e2e_setup gave the run an empty home folder of its own.
settings=$HOME/.config/pacewright/settings.json

cd "$work"
start_display 1280x800
start_program installed
wait_for_window "^Pacewright$"
main=$window

press F1
wait_for_window "^Pacewright - User Manual$" manual
# The page list starts at the window's top left corner; its first entry is
# the first page by file name.
# shellcheck disable=SC2154  # wait_for_window sets it
window=$manual
focus_window "$window"
redraw_after click 60 24
wait_for_file "$program_err" "Showing the manual page 01_getting_started.md ("
grep -q "Showing the manual page 01_getting_started.md ([1-9][0-9]* bytes)" "$program_err" ||
    fail "the installed manual's first page is empty"
press ctrl+w
wait_for_no_window "^Pacewright - User Manual$"

window=$main
focus_window "$window"
open_dialog press ctrl+comma
# The days field sits in the first row of the dialog's first section.
click 280 113
press ctrl+a
type_text " 10 "
press Return
wait_for_file "$settings" '"days_in_block": 10'
quit_program

# The rest of the file is the installed defaults, unchanged.
python3 - "$prefix/share/pacewright/config/settings.json" "$settings" <<'PY' || fail "saved beyond the block length"
import json, sys
before, after = (json.load(open(p)) for p in sys.argv[1:])
before["days_in_block"] = 10
sys.exit(0 if before == after else 1)
PY
left=$(find "$work" -mindepth 1)
[[ -z "$left" ]] || fail "the program wrote into the working folder: $left"
echo ok
