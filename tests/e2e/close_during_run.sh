#!/usr/bin/env bash
# Closing the window through the window manager while a run is going ends
# the program cleanly.
helixar=$1
shift
source "$(dirname "$0")/common.sh" "$@"

start_helixar
# The strongest field gives the longest run; at full speed it is over too
# soon to be met, at 1 µs of flight a second it lasts almost six seconds. A
# click on the window's empty part gives it the keyboard.
for _ in $(seq 10); do click_slider_right; done
click_at 700 400 10 10
xdotool key 2
click_run
drawn() { shown=$(save_picture); ! grep -q ' blue=0 ' <<<"$shown"; }
desktop_wait_for drawn || fail "the run had drawn nothing"
echo "$shown" | grep -q 'escaped=0' || fail "the run was over before the window was closed"
"$close_window" "$window"
expect_clean_exit
