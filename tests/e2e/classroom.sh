#!/usr/bin/env bash
# A lesson under a window manager, by the keyboard: a slow run paused with
# its legend, the picture's menu, steps to the next gap crossings, the help
# on F1, "Save picture as" writing a PNG to the Pictures folder of a home
# made for the test, the lab, and full screen. With SCREENSHOTS set to a folder, the screens are kept
# there as PNGs for the README.
helixar=$1
shift
desktop=openbox
source "$(dirname "$0")/common.sh" "$@"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
mkdir -p "$HOME/Pictures"

shot() {
    [ -n "${SCREENSHOTS:-}" ] || return 0
    sleep 0.3
    "$grab_screen" "$SCREENSHOTS/$1.png" || fail "no screenshot $1"
}
# Waits for a window of Helixar's titled exactly so, and gives its id.
await_window() {
    timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" | head -n1
}

start_helixar
# A click on the window's empty part gives it the keyboard.
click_at 700 400 10 10
xdotool key 3
click_run
sleep 3
xdotool key p
held=$(save_picture)
echo "$held" | grep -q 'escaped=0' || fail "the run was over: the speed key did not slow it"

# The menu of the picture, by its right button: a window of its own, there
# once Helixar shows one more.
shown_windows() { xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l; }
windows_before=$(shown_windows)
xdotool mousemove --window "$window" $((frame_left + 8 + 380)) $((frame_top + 16 + 120)) click 3
menu_shown() { [ "$(shown_windows)" -gt "$windows_before" ]; }
desktop_wait_for menu_shown || fail "the right button opened no menu"
shot menu
xdotool key Escape
menu_closed() { [ "$(shown_windows)" -le "$windows_before" ]; }
desktop_wait_for menu_closed || fail "Esc did not close the menu"

# Right steps during a run from whichever control has the focus, and leaves
# it there: SAVE, clicked, keeps it, so Space saves the stepped picture.
click_save
xdotool key 1
# A step has come to rest once two pictures in a row are the same.
step_done() { local now; now=$(save_picture); [ "$now" = "$last_picture" ] && return 0; last_picture=$now; return 1; }
for _ in 1 2; do
    xdotool key Right
    last_picture=$(save_picture)
    desktop_wait_for step_done || fail "a step to the next crossing did not come to rest"
done
rm -f "$work/Helixar.jpeg"
xdotool key space
desktop_wait_for test -s "$work/Helixar.jpeg" || true
kill -0 "$app_pid" 2>/dev/null || fail "Right walked the focus onto QUIT"
stepped=$(picture)
echo "$stepped" | grep -q 'escaped=0' || fail "a step ran the run to its end"
blue() { sed -n 's/.* blue=\([0-9]*\).*/\1/p'; }
[ "$(blue <<<"$stepped")" -gt "$(blue <<<"$held")" ] || fail "Right did not move the proton on"
sleep 1
[ "$(save_picture | blue)" = "$(blue <<<"$stepped")" ] || fail "the run did not stay paused after its step"

# Help on F1, closed by Esc.
xdotool key F1
await_window "Helixar Help" >/dev/null || fail "F1 opened no help"
shot help
xdotool key Escape
help_closed() { ! xdotool search --onlyvisible --name '^Helixar Help$' >/dev/null; }
desktop_wait_for help_closed || fail "Esc did not close the help"

# Save as: the dialog opens in Pictures with a fresh name; Return saves it.
xdotool key ctrl+shift+s
await_window "Save picture as" >/dev/null || fail "Ctrl+Shift+S opened no dialog"
shot save-as
xdotool key Return
for _ in $(seq 50); do
    [ -f "$HOME/Pictures/helixar-0.10T.png" ] && break
    sleep 0.1
done
[ -f "$HOME/Pictures/helixar-0.10T.png" ] || fail "Save as wrote no helixar-0.10T.png in Pictures"
"$picture_check" "$HOME/Pictures/helixar-0.10T.png" | grep -q '^format=png ' || fail "Save as wrote no PNG"
shot saved

# The run at full speed to its end, then a new one, at 1 µs of flight a
# second, watched in the lab opened during it; L closes it again.
xdotool key 1 p
run_over() { local shown; shown=$(save_picture); grep -q 'escaped=1' <<<"$shown"; }
desktop_wait_for run_over || fail "the run at full speed did not end"
click_at 552 16 113 33  # RESET
xdotool key 2
click_run
xdotool key l
sleep 5

xdotool key l 1
sleep 1

# Full screen for the back of the room, and back.
xdotool key F11
fills_screen() { eval "$(xdotool getwindowgeometry --shell "$window")"; [ "$WIDTH" = 1024 ] && [ "$HEIGHT" = 768 ]; }
desktop_wait_for fills_screen || fail "F11 did not fill the screen: ${WIDTH}x$HEIGHT"
shot fullscreen
xdotool key Escape
sleep 1

"$close_window" "$window"
expect_clean_exit
