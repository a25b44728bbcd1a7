# shellcheck shell=bash
# Shared by the end-to-end scripts, which drive the real program under a
# virtual X server the way a user would. A script sources this file, hands
# its own arguments to e2e_setup, and from then on everything it starts
# (the X server, the program, helpers registered with at_exit) is stopped and
# its scratch folder removed when it ends, however it ends.
#
#   source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
#   e2e_setup "$@"                       # sets binary, root, server, work, HOME
#   start_display 1280x800
#   start_program app --plan "$work/plan.json"
#   wait_for_window "^Pacewright"        # sets window
#   open_dialog press ctrl+n
#   ...
#   quit_program
#
# Nothing here sleeps for a fixed time: every step waits for what it needs to
# see (a window, a file, a title, a change on the screen), polling with a
# time-out, and says what it waited for when it gives up.
set -euo pipefail

e2e_lib_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# How long one wait may take. The sanitizer build is slow to draw on a busy
# machine; a step that needs longer sets it for one call:
#   E2E_WAIT_SECONDS=60 wait_for_file ...
E2E_WAIT_SECONDS=${E2E_WAIT_SECONDS:-20}
# How many pixels a change must exceed to count as the effect of a step: a
# focused text field's cursor blinks on its own.
E2E_NOISE_PIXELS=${E2E_NOISE_PIXELS:-40}
# The program counts as idle once its main thread has run for at most this
# share of the time for so many milliseconds: a blinking text cursor costs
# the sanitizer build a few milliseconds twice a second, drawing a dialog
# costs it every one of them.
E2E_BUSY_PERCENT=${E2E_BUSY_PERCENT:-5}
E2E_IDLE_MS=${E2E_IDLE_MS:-300}

e2e_cleanups=()
program_pid='' program_out='' program_err='' window=''
e2e_xvfb_pid=''
e2e_idle_from='' e2e_idle_ran=0

# Reads the arguments CMake gives every script: the program, the repository
# root and (for the scripts that need it) the stand-in Garmin service.
# `work` is an empty folder for the script; the library keeps its own files
# beside it, so a script can check that the program wrote nothing there.
e2e_setup() {  # <program> <repository root> [fake Garmin service]
    binary=$(realpath "$1")
    # shellcheck disable=SC2034  # for the scripts
    root=$(realpath "$2") server=${3:+$(realpath "$3")}
    e2e_dir=$(mktemp -d)
    work=$e2e_dir/work
    mkdir "$work" "$e2e_dir/logs" "$e2e_dir/runtime"
    chmod 700 "$e2e_dir/runtime"
    trap e2e_cleanup EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
    # The sanitizer build reports leaks at exit; the suppressions name the
    # libraries whose one-off allocations are theirs to keep.
    export LSAN_OPTIONS="suppressions=$e2e_lib_dir/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
    # A run must not reach the desktop it was started from: its session bus
    # (through the address or the runtime folder) would answer the colour
    # scheme question with the developer's own preference.
    export XDG_RUNTIME_DIR=$e2e_dir/runtime
    unset DBUS_SESSION_BUS_ADDRESS
    # Nor may it read or write the developer's own settings, profiles and
    # downloads: started outside a folder with a config folder, the program
    # keeps them in the home folder.
    export HOME=$e2e_dir/home
    mkdir "$HOME"
    unset XDG_CONFIG_HOME XDG_DATA_HOME
}

# Runs the command when the script ends; the last registered runs first.
at_exit() {  # <command> [arguments...]
    e2e_cleanups+=("$(printf '%q ' "$@")")
}

e2e_cleanup() {
    local i
    stop_program
    for ((i = ${#e2e_cleanups[@]} - 1; i >= 0; i--)); do eval "${e2e_cleanups[i]}" || true; done
    if [[ -n "$e2e_xvfb_pid" ]]; then
        kill "$e2e_xvfb_pid" 2>/dev/null || true
        wait "$e2e_xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$e2e_dir"
}

# Ends the run: the message, then what the program last said on standard
# error, where the reason usually is. Set E2E_FAILURE_SCREENSHOT to a file
# name to keep a picture of the screen as it was.
fail() {  # <message>
    echo "FAILED: $1" >&2
    if [[ -n "${E2E_FAILURE_SCREENSHOT:-}" && -n "${DISPLAY:-}" ]]; then
        import -silent -window root "$E2E_FAILURE_SCREENSHOT" 2>/dev/null || true
    fi
    if [[ -n "$program_err" && -s "$program_err" ]]; then
        echo "--- the program's standard error, last 100 lines ($(basename "$program_err")):" >&2
        tail -n 100 "$program_err" >&2
    fi
    exit 1
}

# ---------------------------------------------------------------------------
# Waiting

# Runs the command every tenth of a second until it succeeds. Gives up after
# E2E_WAIT_SECONDS, or as soon as the program ends while it runs, since
# nothing a window would show can come true after that. A command may leave
# in `why_not` what it saw, for the failure message.
wait_until() {  # <what we wait for> <command> [arguments...]
    local what=$1
    shift
    local deadline=$((${EPOCHREALTIME/[.,]/} + E2E_WAIT_SECONDS * 1000000))
    why_not=''
    until "$@"; do
        if ((${EPOCHREALTIME/[.,]/} > deadline)); then
            fail "waited ${E2E_WAIT_SECONDS} s for ${what}${why_not:+ ($why_not)}"
        fi
        if [[ -n "$program_pid" ]] && ! kill -0 "$program_pid" 2>/dev/null; then
            # What it waited for may have come just before the end.
            "$@" && return 0
            fail "the program ended while waiting for ${what}${why_not:+ ($why_not)}"
        fi
        sleep 0.1
    done
}

# For what must not happen: checks the command every tenth of a second for
# the given time and fails the first time it does not hold. An event that
# does not come has no moment to wait for, only a time to watch for it.
holds_for() {  # <seconds> <what must hold> <command> [arguments...]
    local seconds=$1 what=$2
    shift 2
    local end=$((${EPOCHREALTIME/[.,]/} + seconds * 1000000))
    while ((${EPOCHREALTIME/[.,]/} < end)); do
        why_not=''
        "$@" || fail "${what} stopped holding${why_not:+ ($why_not)}"
        sleep 0.1
    done
}

file_contains() {  # <file> <text>
    [[ -e "$1" ]] || { why_not="there is no $1"; return 1; }
    grep -qF -- "$2" "$1"
}

# Waits until the file exists or, given a text, until it holds that text.
wait_for_file() {  # <file> [text]
    if (($# == 1)); then
        wait_until "$1 to exist" test -e "$1"
    else
        wait_until "'$2' in $1" file_contains "$1" "$2"
    fi
}

# ---------------------------------------------------------------------------
# The X server and the program

# Starts a virtual X server with one screen of the given size and makes it
# the display of everything started after. The server picks a free display
# itself and names it once it accepts connections. Without -noreset it would
# start over whenever its last client leaves, as each xdotool call does, and
# drop whoever connects meanwhile: now and then the program, which then ends
# finding no display.
start_display() {  # <width>x<height>
    local named=$e2e_dir/display
    Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp -noreset 3>"$named" >"$e2e_dir/xvfb.log" 2>&1 &
    e2e_xvfb_pid=$!
    wait_until "the virtual X server to start" e2e_display_named "$named"
    DISPLAY=":$(head -n 1 "$named")"
    export DISPLAY
    # Qt would pick Wayland where the session has it, and the windows would
    # open on the developer's desktop instead of here.
    export QT_QPA_PLATFORM=xcb
    unset WAYLAND_DISPLAY
}

e2e_display_named() {  # <file the server writes its display number to>
    kill -0 "$e2e_xvfb_pid" 2>/dev/null || fail "the virtual X server ended: $(cat "$e2e_dir/xvfb.log")"
    grep -q '^[0-9][0-9]*$' "$1" 2>/dev/null
}

# Starts a private session bus, as a desktop has, for the run's helpers and
# the program.
start_session_bus() {
    local address=$e2e_dir/bus
    dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$address" >"$e2e_dir/bus.log" 2>&1 &
    at_exit kill "$!"
    wait_until "the session bus to start" test -s "$address"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$address")
    export DBUS_SESSION_BUS_ADDRESS
}

# Starts the program in the background with the given arguments; its
# standard output and error go to program_out and program_err, named after
# the run so that a script with several runs keeps each one's.
start_program() {  # <name of the run> [program arguments...]
    program_out=$e2e_dir/logs/$1.out
    program_err=$e2e_dir/logs/$1.err
    shift
    "$binary" "$@" >"$program_out" 2>"$program_err" &
    program_pid=$!
}

program_ended() {
    ! kill -0 "$program_pid" 2>/dev/null
}

# Waits for the program to end by itself and fails unless it ended with
# status 0; the sanitizers make a leak or a fault a non-zero status.
wait_for_program_exit() {  # <what ended it, for the messages>
    local status=0
    wait_until "the program to end after $1" program_ended
    wait "$program_pid" || status=$?
    program_pid=''
    ((status == 0)) || fail "the program ended with status $status after $1"
}

# Ctrl+Q in the main window, as a user quits.
quit_program() {
    focus_window "$window"
    press ctrl+q
    wait_for_program_exit "Ctrl+Q"
}

# Stops a program that is still running, without judging how it ends.
stop_program() {
    [[ -n "$program_pid" ]] || return 0
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
    program_pid=''
}

# ---------------------------------------------------------------------------
# Windows

e2e_find_window() {  # <variable> <title pattern, an extended regular expression>
    local candidate
    for candidate in $(xdotool search --onlyvisible --name "$2" 2>/dev/null); do
        # The search also matches a window's other names; the title decides.
        if [[ "$(xdotool getwindowname "$candidate" 2>/dev/null)" =~ $2 ]]; then
            printf -v "$1" '%s' "$candidate"
            return 0
        fi
    done
    why_not="shown: $(visible_window_titles)"
    return 1
}

visible_window_titles() {
    local id title titles=()
    for id in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
        title=$(xdotool getwindowname "$id" 2>/dev/null) || continue
        [[ -z "$title" ]] || titles+=("'$title'")
    done
    echo "${titles[*]:-no window}"
}

# Waits until a window with a matching title is shown and keeps its id in
# the variable, `window` unless another is named. The helpers below act on
# the main window, kept in `window`.
wait_for_window() {  # <title pattern> [variable]
    wait_until "a window titled like '$1'" e2e_find_window "${2:-window}" "$1"
}

e2e_no_window() {  # <title pattern>
    # shellcheck disable=SC2034  # only whether one is found counts
    local found
    ! e2e_find_window found "$1"
}

wait_for_no_window() {  # <title pattern>
    wait_until "no window titled like '$1'" e2e_no_window "$1"
}

title_matches() {  # <window> <glob>
    local title
    title=$(xdotool getwindowname "$1")
    why_not="the title is '$title'"
    # shellcheck disable=SC2053  # the pattern is meant to match
    [[ "$title" == $2 ]]
}

# Waits until the window's title matches a glob pattern; `* \*` is a title
# with the mark of unsaved changes.
wait_for_title() {  # <glob> <what it means>
    wait_until "$2" title_matches "$window" "$1"
}

e2e_focused() {  # <window>
    # Without a window manager a request can come before the window can
    # take the focus; asking again is how a user would click it again.
    xdotool windowfocus "$1" 2>/dev/null || true
    [[ "$(xdotool getwindowfocus 2>/dev/null)" == "$1" ]]
}

# Gives the window the keyboard, as clicking its title would. The keys sent
# after reach it: the X server hands them on in order, after the focus.
focus_window() {  # <window>
    wait_until "the keyboard focus in window $1" e2e_focused "$1"
}

# Resizes the main window and waits until it is drawn at the new size, so
# that places in it are where that size puts them.
resize_window() {  # <width> <height>
    # shellcheck disable=SC2034  # set by the geometry xdotool prints
    local WINDOW X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$window")"
    ((WIDTH != $1 || HEIGHT != $2)) || return 0
    redraw_after xdotool windowsize --sync "$window" "$1" "$2"
}

# ---------------------------------------------------------------------------
# Input. Keys go to the focused window; places are inside the main window.

press() {  # <key>... in xdotool's names, such as ctrl+s or Down
    xdotool key --clearmodifiers "$@"
}

type_text() {  # <text>
    xdotool type --delay 50 "$1"
}

click() {  # <x> <y>, from the main window's top left corner
    xdotool mousemove --sync --window "$window" "$1" "$2" click 1
}

# ---------------------------------------------------------------------------
# The screen. The program draws its dialogs inside the main window, so what a
# step has done is often seen only in the window's pixels.

capture() {  # <file>: the main window as shown now, as a PPM picture
    import -silent -window "$window" "$1"
}

# Keeps a picture of the whole screen where the script was asked for one.
screenshot() {  # <file, or nothing for none>
    [[ -z "$1" ]] || import -silent -window root "$1"
}

# Whether the window now differs from the picture by more than a blinking
# text cursor. A pixel of the 16-bit pictures is six bytes; counting stops
# as soon as the answer is clear.
e2e_changed_from() {  # <picture before>
    local now=$e2e_dir/now.ppm enough=$((E2E_NOISE_PIXELS * 6 + 1)) bytes
    capture "$now"
    bytes=$(cmp -l "$1" "$now" 2>/dev/null | head -n "$enough" | wc -l) || true
    why_not="only $bytes bytes of the picture changed"
    ((bytes >= enough))
}

# Microseconds the program's main thread, which handles all input and draws
# every window, has run so far.
e2e_main_thread_time() {
    local ran=0 _
    read -r ran _ 2>/dev/null <"/proc/$program_pid/task/$program_pid/schedstat" || true
    echo $((ran / 1000))
}

# Whether the program has been idle for the last E2E_IDLE_MS: its main
# thread ran for at most E2E_BUSY_PERCENT of that time. Each look that finds
# it busy starts the span again.
e2e_idle() {
    local now=${EPOCHREALTIME/[.,]/} ran
    ran=$(e2e_main_thread_time)
    if [[ -z "$e2e_idle_from" ]] ||
        (((ran - e2e_idle_ran) * 100 > (now - e2e_idle_from) * E2E_BUSY_PERCENT)); then
        e2e_idle_from=$now e2e_idle_ran=$ran
        why_not="the program was still busy"
        return 1
    fi
    ((now - e2e_idle_from >= E2E_IDLE_MS * 1000))
}

# Waits until the program has dealt with everything sent to it so far.
wait_for_idle() {  # <what was sent, for the message>
    e2e_idle_from=''
    wait_until "the program to finish with: $1" e2e_idle
}

# Runs the action and waits until the program has dealt with it, for input
# whose effect the next input depends on but that need not show: Tab moves
# the focus through the program's message queue, so keys sent right after
# it can still reach the field it leaves.
settle_after() {  # <command> [arguments...]
    "$@" || fail "could not send: $*"
    wait_for_idle "$*"
}

# Runs the action and waits until the window shows its effect: first a
# change, which proves that the input arrived and hit something, then a
# program that is idle, so the next step finds what it clicks where the
# finished layout puts it. A quiet screen alone could be a program still
# busy before its next frame.
redraw_after() {  # <command> [arguments...]
    e2e_redraw "the window to change" "$@"
}

e2e_redraw() {  # <what the change means> <command> [arguments...]
    local what=$1 before=$e2e_dir/before.ppm
    shift
    capture "$before"
    "$@" || fail "could not send: $*"
    wait_until "$what after: $*" e2e_changed_from "$before"
    wait_for_idle "$*"
}

# A dialog is drawn inside the main window, over its content.
open_dialog() {  # <command> [arguments...]
    e2e_redraw "a dialog to open" "$@"
}

close_dialog() {  # <command> [arguments...]
    e2e_redraw "the dialog to close" "$@"
}

# Menus and the lists of pick lists are windows of their own.
e2e_visible_windows() {
    xdotool search --onlyvisible --name '' 2>/dev/null | sort
}

e2e_window_added() {  # <windows before>
    [[ -n "$(comm -13 <(echo "$1") <(e2e_visible_windows))" ]]
}

open_popup() {  # <command> [arguments...]
    local before
    before=$(e2e_visible_windows)
    "$@" || fail "could not send: $*"
    wait_until "a menu or list to open after: $*" e2e_window_added "$before"
}
