#!/usr/bin/env bash
# Under openbox the zoom keys scale the whole frame, which stays inside the
# window at every step; F11 fills the screen with it and Esc goes back; the
# zoom is there again at the next start, and SAVE writes the picture at the
# size it is drawn, its straight edges of one width.
# Usage: zoom_fits.sh HELIXAR WIDTHxHEIGHT PICTURE_CHECK CLOSE_WINDOW GRAB_SCREEN
helixar=$1
desktop=openbox
desktop_size=$2
shift 2
source "$(dirname "$0")/common.sh" "$@"
source "$(dirname "$0")/a11y.sh"
screen_w=${desktop_size%x*}
screen_h=${desktop_size#*x}

# Frame1's place and size in the window's client area, once it has settled
# (the window manager answers a change some time after it is asked for).
frame=
settle() {
    local last= now
    for _ in $(seq 30); do
        now=$(drive geometry | awk '$1 == "window" { x = $2; y = $3; w = $4; h = $5 }
            $1 == "frame" { print $2 - x, $3 - y, $4, $5, w, h }')
        [ "$now" = "$last" ] && break
        last=$now
        sleep 0.3
    done
    frame=$now
}
# Fails unless the frame lies wholly in the window, at the design's proportions.
check_inside() {
    awk -v f="$frame" -v what="$1" 'BEGIN { split(f, a, " ")
        if (a[1] < 0 || a[2] < 0 || a[1] + a[3] > a[5] || a[2] + a[4] > a[6]) {
            print what ": Frame1 " a[3] "x" a[4] "+" a[1] "+" a[2] " is cut off in " a[5] "x" a[6]; exit 1 }
        if ((a[3] / 777 - a[4] / 553)^2 > (1.5 / 553)^2) { print what ": Frame1 " a[3] "x" a[4] " lost its proportions"; exit 1 }
    }' || fail "$1"
}
frame_height() { echo "$frame" | cut -d' ' -f4; }
# Waits, settling again and again, until the frame and window meet a
# condition on $1..$6 as settle gives them; a loaded machine may pass through
# in-between sizes on the way.
wait_for_frame() {
    for _ in $(seq 20); do
        echo "$frame" | awk -v sw="$screen_w" -v sh="$screen_h" -v zh="${zoomed_height:-0}" \
            "{ exit !($1) }" && return 0
        sleep 0.5
        settle
    done
    return 1
}
press_keys() {
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
    xdotool key --clearmodifiers "$@"
    settle
}

start_helixar_heard
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^HELIXAR$' | head -n1) || fail "the window did not appear"
settle
check_inside "at start"
start_height=$(frame_height)
echo "start: $frame"

press_keys ctrl+plus
check_inside "zoomed in"
echo "zoomed in: $frame"
[ "$(frame_height)" -gt "$start_height" ] || fail "Ctrl+plus did not zoom in"
for _ in 1 2 3 4 5; do press_keys ctrl+plus; check_inside "zoomed in further"; done
echo "zoomed in as far as fits: $frame"
zoomed_height=$(frame_height)

press_keys F11
wait_for_frame '$5 == sw && $6 == sh && (sw - $3 <= 1 || sh - $4 <= 1)' ||
    fail "full screen does not fill the screen with the frame: $frame"
check_inside "full screen"
echo "full screen: $frame"
save_heard
shown=$(picture)
echo "saved picture in full screen: $shown"
picture_side=$(echo "$shown" | sed 's/.* size=\([0-9]*\)x.*/\1/')
want=$(awk -v h="$(frame_height)" 'BEGIN { printf "%d", h * 516 / 553 - 3 }')
[ "$picture_side" -ge "$want" ] || fail "the saved picture is $picture_side pixels, not the $want shown"
[ "$screen_h" -lt 1080 ] || [ "$picture_side" -ge 900 ] || fail "the picture is under 900 pixels tall"
echo "$shown" | grep -q ' edges=[0-9]*$' || fail "the gap's edges are not of one width"

press_keys Escape
wait_for_frame '$4 == zh && $6 < sh' || fail "Esc did not go back to the zoom before full screen: $frame"
check_inside "back from full screen"
drive press QUIT
expect_clean_exit

start_helixar_heard
settle
wait_for_frame '$4 == zh' || fail "the zoom was not remembered: $frame"
check_inside "the next start"
echo "next start: $frame"
drive press QUIT
expect_clean_exit
