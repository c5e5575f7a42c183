#!/usr/bin/env bash
# RESET and RUN clicked in turn as fast as the X server takes them, far past
# the deepest nesting of runs: nothing crashes, RUN stays greyed after RESET
# at the deepest nesting, and once STOP has ended the runs RESET turns it on
# again and RUN starts a run.
# Usage: nesting_bound.sh HELIXAR PICTURE_CHECK CLOSE_WINDOW GRAB_SCREEN NESTING_CLICKS
helixar=$1
shift
nesting_clicks=$4
source "$(dirname "$0")/common.sh" "$@"

clicks() { "$nesting_clicks" "$window" "$frame_left" "$frame_top" "$@"; }
stack_kib() { awk '/^VmStk/ { print $2 }' "/proc/$app_pid/status"; }
# Returns once Helixar has handled every click sent so far: SAVE comes after them.
settle() {
    rm -f "$work/Helixar.jpeg"
    click_save
    for _ in $(seq 1200); do
        [ -f "$work/Helixar.jpeg" ] && break
        kill -0 "$app_pid" 2>/dev/null || fail "Helixar ended during the clicks"
        sleep 0.1
    done
    [ -f "$work/Helixar.jpeg" ] || fail "Helixar did not catch up with the clicks"
    sleep 0.5 # and has painted
}
click_reset() { click_at 552 16 113 33; }

start_helixar
stack_at_start=$(stack_kib)
clicks storm 2500 || fail "the click driver failed"
click_reset
settle
echo "stack grown to $(stack_kib) KiB after 2500 RESET and RUN clicks, from $stack_at_start KiB"
if clicks run-enabled; then fail "RUN is enabled after RESET at the deepest nesting"; fi

click_stop
click_reset
settle
clicks run-enabled || fail "RUN stayed greyed after STOP and RESET"
picture | grep -q ' blue=0 ' || fail "RESET left a trail on the picture"
click_run
drawn() { local shown; settle; shown=$(picture); ! grep -q ' blue=0 ' <<<"$shown"; }
desktop_wait_for drawn || fail "RUN after the runs had ended drew nothing"

click_quit
expect_clean_exit
