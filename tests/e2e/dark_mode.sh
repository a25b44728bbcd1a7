#!/usr/bin/env bash
# Follows the desktop's light or dark preference while running: a stand-in
# desktop portal on a private session bus first says dark, then switches to
# light and back. Each state is judged by the colours of a few icons, which
# are tinted with the theme's text colour: the theme's own text colour must
# be there and the other theme's must not (an icon painted for the wrong
# theme shows it). Set SHOTS to a folder to keep a picture of each state.
set -euo pipefail
# shellcheck source=SCRIPTDIR/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_setup "$@"

light_text="#1F1F1F" dark_text="#E6E6E6"
cd "$work"
start_session_bus
start_display 1280x800

/usr/bin/python3 "$root/tests/e2e/fake_portal.py" 1 >"$work/portal.out" 2>&1 &
at_exit kill "$!"
wait_for_file "$work/portal.out" ready

start_program app --plan "$root/examples/marathon-16-weeks.json"
wait_for_window "^Pacewright"
xdotool windowmove "$window" 0 0
resize_window 1280 800

# Pixels of exactly one colour inside one area of a photograph of the screen.
count() { convert "$1" -crop "$2" +repage -fill black +opaque "$3" -fill white -opaque "$3" \
              -format "%[fx:round(mean*w*h)]" info:; }
# Areas holding nothing but icons at 1280x800 with the sample plan: the
# toolbar's buttons, the chevrons of the first period and block, and the
# intensity icons of the first two activity rows.
areas=("toolbar 400x30+275+12" "chevrons 60x50+25+92" "first-row-icon 30x30+41+210" "second-row-icon 30x30+41+308")
# Whether every area shows the theme's text colour and none of the other
# theme's: an icon still painted for the old theme shows the old text colour.
icons_drawn_in() {  # <name> <expected text colour> <the other theme's text colour>
    local shot="$work/$1.png" area own other
    import -window root "$shot"
    why_not=''
    for area in "${areas[@]}"; do
        own=$(count "$shot" "${area#* }" "$2") other=$(count "$shot" "${area#* }" "$3")
        ((own > 20 && other == 0)) || why_not+="${area%% *}: $own pixels of $2, $other of $3; "
    done
    [[ -z "$why_not" ]]
}
check() {  # <name> <expected text colour> <the other theme's text colour>
    E2E_WAIT_SECONDS=30 wait_until "$1: icons drawn in $2" icons_drawn_in "$@"
    if [[ -n "${SHOTS:-}" ]]; then cp "$work/$1.png" "$SHOTS"/; fi
    echo "$1: icons drawn in $2"
}
control() {
    gdbus call --session --dest org.freedesktop.portal.Desktop --object-path /org/freedesktop/portal/desktop \
        --method org.pacewright.Test.PortalControl.SetColorScheme "$1" >/dev/null ||
        fail "the stand-in portal did not answer"
}

check started-dark "$dark_text" "$light_text"
control 2
check switched-light "$light_text" "$dark_text"
control 1
check back-to-dark "$dark_text" "$light_text"
# No preference leaves the theme as it is. Nothing follows from that to wait
# for, so the icons are watched for two seconds instead.
control 0
holds_for 2 "the dark theme after the preference was withdrawn" icons_drawn_in no-preference "$dark_text" "$light_text"
check no-preference "$dark_text" "$light_text"

quit_program
