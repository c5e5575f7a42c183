#!/usr/bin/env bash
# The speed and pause keys on a real X server, as a teacher uses them: 3 for
# a slow run, P to hold the spiral while talking about it, P to go on, then
# the right button's menu back to full speed.
helixar=$1
shift
source "$(dirname "$0")/common.sh" "$@"

start_helixar
# A click on the window's empty part gives it the keyboard, with no window
# manager to do so.
click_at 700 400 10 10
# The key, the click and the pause reach the window in the order sent.
xdotool key 3
click_run
drawn() { local shown; shown=$(save_picture); ! grep -q ' blue=0 ' <<<"$shown"; }
desktop_wait_for drawn || fail "the run drew nothing"
xdotool key p
# Held once two pictures in a row are the same.
held=$(save_picture)
still() { local now; now=$(save_picture); [ "$now" = "$held" ] && return 0; held=$now; return 1; }
desktop_wait_for still || fail "the picture kept moving after P"
echo "paused: $held"
echo "$held" | grep -q 'escaped=0' || fail "the run was over: the speed key did not slow it"
echo "$held" | grep -q ' blue=0 ' && fail "the run had drawn nothing before the pause"
sleep 1.5
[ "$(save_picture)" = "$held" ] || fail "the picture moved during the pause"

xdotool key p
moves() { moved=$(save_picture); [ "$moved" != "$held" ]; }
desktop_wait_for moves || fail "the run did not go on after the pause"
echo "$moved" | grep -q 'escaped=0' || fail "the run hurried after the pause"

# The picture's menu, by the right button: its first item is full speed.
# The menu is a window of its own, there once Helixar shows one more.
shown_windows() { xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l; }
windows_before=$(shown_windows)
click_at 300 300 10 10
xdotool click 3
menu_shown() { [ "$(shown_windows)" -gt "$windows_before" ]; }
desktop_wait_for menu_shown || fail "the right button opened no menu"
xdotool key Down Return
for _ in $(seq 50); do
    sleep 0.2
    save_picture | grep -q 'escaped=1' && break
done
picture | grep -q 'escaped=1' || fail "full speed from the menu did not finish the run"

click_quit
expect_clean_exit
