#!/usr/bin/env bash
# Follows the desktop's light or dark preference while running: a stand-in
# desktop portal on a private session bus (dbus-run-session hands its address
# to everything it starts) first says dark, then switches to light and back.
# Each state is judged by the colours of a few icons, which are tinted with
# the theme's text colour: the theme's own text colour must be there and the
# other theme's must not (an icon painted for the wrong theme shows it).
set -euo pipefail

binary=$(realpath "$1")
root=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ROOT="$root"

cat >"$work/run.sh" <<'INNER'
#!/usr/bin/env bash
set -uo pipefail
binary=$1 work=$2
light_text="#1F1F1F" dark_text="#E6E6E6"

/usr/bin/python3 "$ROOT/tests/e2e/fake_portal.py" 1 >"$work/portal.out" 2>&1 &
portal=$!
for _ in $(seq 100); do grep -q ready "$work/portal.out" 2>/dev/null && break; sleep 0.1; done
grep -q ready "$work/portal.out" || { echo "the stand-in portal did not start"; cat "$work/portal.out"; exit 1; }

"$binary" --plan "$ROOT/examples/marathon-16-weeks.json" >"$work/app.out" 2>"$work/app.err" &
pid=$!
fail() { echo "$1"; kill "$pid" "$portal" 2>/dev/null; exit 1; }
window=
for _ in $(seq 300); do
    for candidate in $(xdotool search --onlyvisible --name "^Pacewright" 2>/dev/null); do
        [[ "$(xdotool getwindowname "$candidate")" == Pacewright* ]] && window=$candidate
    done
    [[ -n "$window" ]] && break
    sleep 0.1
done
[[ -n "$window" ]] || fail "no main window"
xdotool windowmove "$window" 0 0
xdotool windowsize --sync "$window" 1280 800 || true

# Pixels of exactly one colour inside one area of a photograph of the screen.
count() { convert "$1" -crop "$2" +repage -fill black +opaque "$3" -fill white -opaque "$3" \
              -format "%[fx:round(mean*w*h)]" info:; }
# Areas holding nothing but icons at 1280x800 with the sample plan: the
# toolbar's buttons, the chevrons of the first period and block, and the
# intensity icons of the first two activity rows.
areas=("toolbar 400x40+25+67" "chevrons 30x60+50+225" "first-row-icon 30x30+81+365" "second-row-icon 30x30+81+411")
# Waits until every area shows the theme's text colour and none of the other
# theme's: an icon still painted for the old theme shows the old text colour.
check() {  # <name> <expected text colour> <the other theme's text colour>
    local shot="$work/$1.png" verdict=
    for _ in $(seq 40); do
        import -window root "$shot"
        verdict=
        for area in "${areas[@]}"; do
            local own other
            own=$(count "$shot" "${area#* }" "$2") other=$(count "$shot" "${area#* }" "$3")
            (( own > 20 && other == 0 )) || verdict+="${area%% *}: $own pixels of $2, $other of $3; "
        done
        [[ -z "$verdict" ]] && break
        sleep 0.5
    done
    [[ -n "${SHOTS:-}" ]] && cp "$shot" "$SHOTS"/
    [[ -z "$verdict" ]] || fail "$1: $verdict"
    echo "$1: icons drawn in $2"
}
control() {
    gdbus call --session --dest org.freedesktop.portal.Desktop --object-path /org/freedesktop/portal/desktop \
        --method org.pacewright.Test.PortalControl.SetColorScheme "$1" >/dev/null || fail "the stand-in portal did not answer"
}

check started-dark "$dark_text" "$light_text"
control 2
check switched-light "$light_text" "$dark_text"
control 1
check back-to-dark "$dark_text" "$light_text"
# No preference leaves the theme as it is.
control 0
sleep 2
check no-preference "$dark_text" "$light_text"

kill "$pid" "$portal" 2>/dev/null
wait "$pid" 2>/dev/null
exit 0
INNER

echo "leak:libdbus-1.so" >"$work/lsan.supp"
export LSAN_OPTIONS="suppressions=$work/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
cd "$work"
dbus-run-session -- xvfb-run -a -s "-screen 0 1280x800x24" bash "$work/run.sh" "$binary" "$work" ||
    { echo "run failed"; cat "$work/app.err" | tail -20; exit 1; }
