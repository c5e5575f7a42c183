#!/usr/bin/env bash
# The lab as a screen reader's user meets it: opened with the key L, the
# deuteron and 10 000 V chosen, a run, and its numbers read from the bus,
# which must be helixar-orbit's for the same apparatus.
# Usage: lab_a11y.sh HELIXAR HELIXAR_ORBIT PICTURE_CHECK CLOSE_WINDOW GRAB_SCREEN
helixar=$1
orbit=$2
shift 2
source "$(dirname "$0")/common.sh" "$@"
source "$(dirname "$0")/a11y.sh"

lab() { /usr/bin/python3 "$(dirname "$a11y_driver")/lab_driver.py" "$@" || fail "lab driver: $*"; }

start_helixar
drive wait
# A click on the window's empty part gives it the keyboard, with no window
# manager to do so.
click_at 700 400 10 10
xdotool key l
lab choose Deuteron voltage 10000
drive expect "frames=ACCELERATION OF A DEUTERON,B in tesla,Particle,The run"
lab run
passages=$(lab number "Gap passages")
energy=$(lab number "Kinetic energy")
echo "lab: $passages passages, $energy"

report=$("$orbit" --particle deuteron --voltage 10000)
expected_passages=$(awk '$1 == "gap" && $2 == "passages" { print $3 }' <<<"$report")
expected_energy=$(awk '/^passage/ { table = 1; next } table && NF >= 3 { last = $2 } END { printf "%.1f kiloelectronvolts", last }' <<<"$report")
echo "helixar-orbit: $expected_passages passages, $expected_energy"
[ -n "$expected_passages" ] || fail "helixar-orbit gave no report"
[ "$passages" = "$expected_passages" ] || fail "the lab says $passages passages, helixar-orbit $expected_passages"
[ "$energy" = "$expected_energy" ] || fail "the lab says $energy, helixar-orbit $expected_energy"
drive press QUIT
expect_clean_exit
