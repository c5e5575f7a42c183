# Shared by the end-to-end tests: a private desktop and Helixar's controls.
# Usage: source common.sh PICTURE_CHECK CLOSE_WINDOW GRAB_SCREEN
# and set $helixar to the program before start_helixar.

set -euo pipefail
picture_check=$1
close_window=$2
grab_screen=$3

work=$(mktemp -d)
# What Helixar remembers (its zoom) stays in the test's own folder.
export XDG_CONFIG_HOME=$work/config
app_pid=
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    stop_desktop
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [ -f "$work/app.log" ] && sed 's/^/  helixar: /' "$work/app.log" >&2
    exit 1
}

# A bare X server unless the test names another desktop in $desktop.
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
start_desktop "${desktop:-xvfb}" "${desktop_size:-1024x768}"

# Starts Helixar in $work, or in the folder given, under the command that
# follows it, if any (another user, a limit, a mount of its own).
start_helixar() {
    local dir=${1:-$work}
    [ $# -gt 0 ] && shift
    (cd "$dir" && exec "$@" "$helixar") >"$work/app.log" 2>&1 &
    app_pid=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^HELIXAR$' | head -n1) ||
        fail "the window did not appear"
    sleep 0.5
    # The frame sits at half the spare width and a third of the spare height,
    # in twips of 1/15 pixel; the controls keep their designed places in it.
    eval "$(xdotool getwindowgeometry --shell "$window")"
    frame_left=$(awk -v w="$WIDTH" 'BEGIN { printf "%d", (w * 15 - 11655) / 2 / 15 + 0.5 }')
    frame_top=$(awk -v h="$HEIGHT" 'BEGIN { printf "%d", (h * 15 - 8295) / 3 / 15 + 0.5 }')
}

# Clicks the middle of a button given its designed left, top, width, height in pixels.
click_at() {
    xdotool mousemove --window "$window" $((frame_left + $1 + $3 / 2)) $((frame_top + $2 + $4 / 2)) click 1
}
click_run() { click_at 552 48 113 33; }
click_stop() { click_at 552 80 113 33; }
click_save() { click_at 552 112 113 33; }
click_quit() { click_at 664 16 89 33; }
# The field slider's right arrow, inside the frame "B [T]".
click_slider_right() { click_at $((544 + 8 + 193 - 17)) $((168 + 32)) 17 25; }

# Waits for Helixar to end and checks that it ended cleanly.
expect_clean_exit() {
    local status=0
    for _ in $(seq 200); do
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$app_pid" 2>/dev/null && fail "Helixar did not end"
    wait "$app_pid" || status=$?
    app_pid=
    [ "$status" = 0 ] || fail "Helixar exited with status $status"
    if grep -q 'ERROR: AddressSanitizer\|runtime error' "$work/app.log"; then
        fail "sanitizer report"
    fi
}

picture() { "$picture_check" "$work/Helixar.jpeg"; }

# SAVE, and what the picture it wrote shows, once the file is there: a file
# that is written whole or not at all, so its being there is the sign.
save_picture() {
    rm -f "$work/Helixar.jpeg"
    click_save
    desktop_wait_for test -s "$work/Helixar.jpeg" || fail "SAVE wrote no file"
    picture
}
