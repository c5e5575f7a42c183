#!/usr/bin/env bash
# Under a window manager the whole window, title bar and borders included,
# lies on the screen, the frame sits where the fitting rule puts it for the
# outer size the window got and nothing of it is cut off; a whole run works.
# WM is openbox, xfwm4 or xwayland (weston's own X window manager).
# Usage: window_fits.sh HELIXAR WM WIDTHxHEIGHT PICTURE_CHECK CLOSE_WINDOW GRAB_SCREEN
helixar=$1
desktop=$2
desktop_size=$3
shift 3
source "$(dirname "$0")/common.sh" "$@"
source "$(dirname "$0")/a11y.sh"
source "$(dirname "$0")/fit_check.sh"

start_helixar_heard
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^HELIXAR$' | head -n1) ||
    fail "the window did not appear"
expect_fit "start-up" "$desktop_size"

drive slider 10 run expect "speed=5.48 million metres per second" press QUIT
expect_clean_exit
