#!/usr/bin/env bash
# The command line and the split log, checked on the real binary: usage
# errors end with status 2 before any window opens, and debug records go to
# standard error, never to standard output. Every check runs, and the run
# fails at the end if any did.
set -euo pipefail
# shellcheck source=SCRIPTDIR/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_setup "$@"

cd "$work"
failures=0
passes=0
check() {  # description, then a command that must succeed
    local what=$1
    shift
    if "$@"; then
        echo "ok - $what"
        passes=$((passes + 1))
    else
        echo "FAILED - $what"
        failures=$((failures + 1))
    fi
}
# Runs the program with the arguments; its output goes to `out` and `err`,
# its exit status to `status`.
run() {
    status=0
    "$binary" "$@" >out 2>err || status=$?
}

run -V
check "version exits 0" test "$status" -eq 0
check "version text" grep -qx "pacewright 0.5.0" out

run --help
check "help exits 0" test "$status" -eq 0
check "help names the plan option" grep -q -- "-p,--plan PLAN" out
check "help has the plan option's text" grep -q "Path to a plan JSON file to load at startup" out

for args in "-x" "--plan" "--settings" "unexpected"; do
    run "$args"
    check "'$args' exits with status 2" test "$status" -eq 2
    check "'$args' prints usage on standard error" grep -q "Usage: pacewright" err
    check "'$args' prints nothing on standard output" test ! -s out
done

# Debug records go to standard error; with the filter raised they are gone.
run --plan
check "debug record on standard error" grep -q "DEBUG pacewright\] Parsing command line parameters." err
check "no debug record on standard output" bash -c "! grep -q DEBUG out"
PACEWRIGHT_LOG=info run --plan
check "filter hides debug records" bash -c "! grep -q DEBUG err"
check "no folder or file was created" test -z "$(find "$work" -mindepth 1 -maxdepth 1 ! -name out ! -name err)"

# The commands for scripts run without a display and print their own output only.
plan="$root/examples/marathon-16-weeks.json"
DISPLAY= run validate "$plan"
check "validate reports a status of 0 or 1" test "$status" -le 1
check "validate prints one PASS or FAIL line per rule" bash -c "test -s out && ! grep -qvE '^(PASS|FAIL) ' out"
check "validate prints nothing on standard error" test ! -s err
DISPLAY= run validate "$plan" --json
check "validate --json is JSON with a verdict" python3 -c "import json,sys; r=json.load(open('out')); sys.exit(0 if isinstance(r['passed'], bool) and r['checks'] else 1)"
DISPLAY= run validate missing.json
check "validate of a missing plan exits 2" test "$status" -eq 2
check "validate of a missing plan says so in one line" test "$(wc -l <err)" -eq 1
DISPLAY= run export html "$plan" page.html
check "export html exits 0" test "$status" -eq 0
check "export html says what it wrote" grep -qx "Exported to page.html" out
check "export html writes the page" grep -q "<html" page.html
mkdir watch
DISPLAY= run export fit "$plan" watch
check "export fit writes workout files" test -n "$(find watch -name '*.fit')"
DISPLAY= run export ics "$plan" plan.json/x.ics
check "an export that cannot write exits 1" test "$status" -eq 1
DISPLAY= run export pdf "$plan" x.pdf
check "an unknown export format is a usage error" test "$status" -eq 2
DISPLAY= run progress "$plan" --today 2026-03-01 --json
check "progress --json exits 0" test "$status" -eq 0
check "progress --json prints nothing on standard error" test ! -s err
check "progress --json has a figure for every workout, day and race" python3 -c "
import json, sys
r = json.load(open('out'))
p = json.load(open(sys.argv[1]))
ok = (r['today'] == '2026-03-01' and r['threshold_source'] == 'intensity' and r['threshold_pace'] is None
      and [w['number'] for w in r['workouts']] == list(range(1, len(p['m_workouts']) + 1))
      and r['days'][0]['date'] == p['m_start'] and r['days'][-1]['date'] == p['m_end']
      and [c['name'] for c in r['competitions']] == [c['m_name'] for c in p['m_competitions']]
      and all(isinstance(d[k], float) for d in r['days'] for k in ('load', 'fitness', 'fatigue', 'form')))
sys.exit(0 if ok else 1)" "$plan"
DISPLAY= run progress "$plan"
check "progress prints today's figures" grep -qE '^Today: ' out
DISPLAY= run progress "$plan" --today 2025-02-30
check "progress with a day that does not exist exits 2" test "$status" -eq 2
check "progress names the day in one line" bash -c "test \$(wc -l <err) -eq 1 && grep -q 2025-02-30 err && test ! -s out"
rm -rf out err page.html watch

echo "$passes passed, $failures failed"
((failures == 0)) || fail "$failures of $((passes + failures)) checks failed"
