#!/usr/bin/env bash
# Under a window manager on Xvfb the window fits its screen through what
# users and screens do: restored, maximised again, the screen made smaller,
# restored on it, and the screen's output turned off for a while and on
# again; a run works after it. WM is openbox or xfwm4.
# Usage: screen_change.sh HELIXAR WM PICTURE_CHECK CLOSE_WINDOW GRAB_SCREEN
helixar=$1
desktop=$2
desktop_size=1280x1024
shift 2
source "$(dirname "$0")/common.sh" "$@"
source "$(dirname "$0")/a11y.sh"
source "$(dirname "$0")/fit_check.sh"

# maximise add|remove, as the title bar's button does, and wait until the
# window manager says it is done.
maximise() {
    local want=yes now
    [ "$1" = remove ] && want=no
    wmctrl -i -r "$window" -b "$1,maximized_vert,maximized_horz"
    for _ in $(seq 50); do
        now=no
        xprop -id "$window" _NET_WM_STATE | grep -q MAXIMIZED_HORZ && now=yes
        [ "$now" = "$want" ] && return 0
        sleep 0.1
    done
    fail "the window manager did not $1 the maximised state"
}

start_helixar_heard
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^HELIXAR$' | head -n1) ||
    fail "the window did not appear"
expect_fit "start-up" 1280x1024
maximise remove
expect_fit "restored" 1280x1024
maximise add
expect_fit "maximised again" 1280x1024
set_screen_size 1023x767
expect_fit "maximised, the screen made smaller" 1023x767
[ -n "${SCREENSHOT_DIR:-}" ] && "$grab_screen" "$SCREENSHOT_DIR/maximised-smaller.png"
maximise remove
expect_fit "restored on the smaller screen" 1023x767
[ -n "${SCREENSHOT_DIR:-}" ] && "$grab_screen" "$SCREENSHOT_DIR/restored-smaller.png"

# Without a screen the program waits for one.
screen_off
sleep 1
kill -0 "$app_pid" 2>/dev/null || fail "Helixar ended when the screen went away"
set_screen_size 1023x767
[ "$(xwininfo -id "$window" | awk '/Map State/ { print $NF }')" = IsViewable ] ||
    fail "the window is not shown once the screen is back"
expect_fit "the screen back" 1023x767

drive slider 10 run expect "speed=5.48 million metres per second" press QUIT
expect_clean_exit
