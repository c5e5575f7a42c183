#!/usr/bin/env bash
# A blind student's what-if in the lab, heard through Orca: the lab opened
# with L, the deuteron chosen, a voltage refused with its reason, 10 000 V
# taken, a run, and its end heard with what the lab shows, as
# helixar-orbit reports the same flight.
# Usage: lab_heard.sh HELIXAR HELIXAR_ORBIT PICTURE_CHECK CLOSE_WINDOW GRAB_SCREEN
helixar=$1
orbit=$2
shift 2
desktop=openbox
source "$(dirname "$0")/common.sh" "$@"
source "$(dirname "$0")/orca.sh"
source "$(dirname "$0")/a11y.sh"

report=$("$orbit" --particle deuteron --voltage 10000)
passages=$(awk '$1 == "gap" && $2 == "passages" { print $3 }' <<<"$report")
energy=$(awk '/^passage/ { table = 1; next } table && NF >= 3 { last = $2 } END { printf "%.1f", last }' <<<"$report")
[ -n "$passages" ] && [ -n "$energy" ] || fail "helixar-orbit gave no report"

start_orca
mark_spoken
start_helixar
heard "Accelerator picture image" || fail "the picture was not heard at start-up: $(said_since)"

keys_heard "l" "Helixar lab"
echo "lab opened: $(said_since)"
keys_heard "Down Down" "Deuteron"
keys_heard "Tab" "Dee voltage U" "5000 volts spin button"
keys_heard "ctrl+a 9 9 9 9 9 Return" "lies outside 500 to 50000 volts" "The voltage stays 5000 volts"
keys_heard "ctrl+a 1 0 0 0 0 Return" "Dee voltage: 10"

mark_spoken
drive press RUN
heard "Run ended: Deuteron, " 60 || fail "the run's end was not heard: $(said_since)"
heard "$passages gap passages, $energy kiloelectronvolts" || fail "the lab's numbers were not heard: $(said_since)"
# At full speed the start is over before Orca asks: still heard, before the end.
said_since | grep -q "Running, B 0.10 tesla.*Run ended: Deuteron" || fail "the start was not heard: $(said_since)"
echo "run: $(said_since)"

fdd0=$(printf '\357\267\220')
if grep -nE "μ|µ|\[|\]|E06|m / s|·|×|⁻|²|½|$fdd0|bad content" "$spoken"; then fail "misreadable text was spoken"; fi
drive press QUIT
expect_clean_exit
