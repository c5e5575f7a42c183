#!/usr/bin/env bash
# The lab as a panel of the window under openbox: opened with L it lies on
# the screen beside the frame (or under it) and covers none of it, at zoom 1
# and in full screen; its text grows with the zoom; closed, the frame is
# where it was. With SCREENSHOTS set to a folder, the lab is kept there as
# lab-SIZE-LANGUAGE.png, in LAB_LANGUAGE's language (a code of the window's):
# at zoom 1 on a small screen, in full screen on a larger one.
# Usage: lab_panel.sh HELIXAR WIDTHxHEIGHT PICTURE_CHECK CLOSE_WINDOW GRAB_SCREEN
helixar=$1
desktop=openbox
desktop_size=$2
shift 2
source "$(dirname "$0")/common.sh" "$@"
source "$(dirname "$0")/a11y.sh"
screen_w=${desktop_size%x*}
screen_h=${desktop_size#*x}
language=${LAB_LANGUAGE:-en}
if [ "$language" != en ]; then
    export LANG=$language.UTF-8 A11Y_TRANSLATION=$HELIXAR_TRANSLATIONS/helixar_$language.ts
    unset LANGUAGE LC_ALL LC_MESSAGES
fi

shot() {
    [ -n "${SCREENSHOTS:-}" ] || return 0
    [ "$1" = "$([ "$screen_w" -le 1024 ] && echo zoom1 || echo fullscreen)" ] || return 0
    sleep 0.5
    "$grab_screen" "$SCREENSHOTS/lab-$desktop_size-$language.png" || fail "no screenshot $1"
}

# The frame's and the lab's extents on the screen, once they have settled.
layout=
settle() {
    local last= now
    for _ in $(seq 30); do
        now=$( (drive geometry; drive lab) | awk '$1 == "frame" || $1 == "lab" || $1 == "labTitle" { printf "%s %s %s %s %s ", $1, $2, $3, $4, $5 }')
        [ -n "$now" ] && [ "$now" = "$last" ] && break
        last=$now
        sleep 0.4
    done
    layout=$now
}
# Fails unless the lab is open, on the screen and clear of the frame, with
# its title as tall as the frame's zoom makes it; prints the title's height
# to the frame's.
check_apart() {
    echo "$1: $layout" >&2
    awk -v l="$layout" -v sw="$screen_w" -v sh="$screen_h" -v what="$1" 'BEGIN {
        n = split(l, a, " ")
        for (i = 1; i <= n; i += 5) { x[a[i]] = a[i+1]; y[a[i]] = a[i+2]; w[a[i]] = a[i+3]; h[a[i]] = a[i+4] }
        if (!("lab" in x)) { print what ": no lab on the bus"; exit 1 }
        for (k in x) if (x[k] < 0 || y[k] < 0 || x[k] + w[k] > sw || y[k] + h[k] > sh) {
            print what ": " k " " w[k] "x" h[k] "+" x[k] "+" y[k] " is off the screen"; exit 1 }
        if (x["lab"] < x["frame"] + w["frame"] && x["frame"] < x["lab"] + w["lab"] &&
            y["lab"] < y["frame"] + h["frame"] && y["frame"] < y["lab"] + h["lab"]) {
            print what ": the lab covers the frame"; exit 1 }
        printf "%.4f\n", h["labTitle"] / h["frame"]
    }' || fail "$1"
}

start_helixar_heard
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^HELIXAR$' | head -n1) ||
    fail "the window did not appear"
frame() { drive geometry | awk '$1 == "frame"'; }
frame_left_from() { local now; now=$(frame); [ -n "$now" ] && [ "$now" != "$1" ]; }
settle
frame_before=$(drive geometry | awk '$1 == "frame"')
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove --window "$window" 5 5 click 1
xdotool key 2 l
settle
zoom1=$(check_apart "zoom 1")
# A run kept behind a second one, at 0.15 T.
drive run press RESET slider 5 run
shot zoom1

frame_zoom1=$(frame)
xdotool key F11
desktop_wait_for frame_left_from "$frame_zoom1" || fail "F11 left the frame at $frame_zoom1"
settle
full=$(check_apart "full screen")
# The lab's text grows as the frame does.
awk -v a="$zoom1" -v b="$full" 'BEGIN { exit !((a - b)^2 < (0.15 * a)^2) }' ||
    fail "the lab's title is $full of the frame's height in full screen, $zoom1 at zoom 1"
shot fullscreen
frame_full=$(frame)
xdotool key Escape
desktop_wait_for frame_left_from "$frame_full" || fail "Esc left the frame at $frame_full"

xdotool key l
for _ in $(seq 20); do
    [ "$(drive geometry | awk '$1 == "frame"')" = "$frame_before" ] && break
    sleep 0.4
done
[ "$(drive geometry | awk '$1 == "frame"')" = "$frame_before" ] ||
    fail "closed, the lab left the frame at $(drive geometry | awk '$1 == "frame"'), not $frame_before"
for _ in $(seq 20); do
    drive lab | grep -q '^lab ' || break
    sleep 0.4
done
drive lab | grep -q "^lab " && fail "the lab is still shown on the bus once closed: $(drive lab; drive geometry)"
drive press QUIT
expect_clean_exit
