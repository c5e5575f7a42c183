#!/usr/bin/env bash
# With a display there that cannot show the window, Helixar says why in one
# line and exits with status 1: a platform Qt does not know (named, with the
# ones there are), a platform whose display is missing beside a live one, a
# display whose only output is off.
set -uo pipefail
helixar=$1
source "$(dirname "$0")/desktop.sh"
trap stop_desktop EXIT
source "$(dirname "$0")/refusal.sh"
start_desktop xvfb 1024x768

unknown='^helixar: unknown platform "garbage" .*: .*offscreen.*xcb'
refused "QT_QPA_PLATFORM=garbage" "$unknown" DISPLAY="$DISPLAY" QT_QPA_PLATFORM=garbage
refused "-platform garbage" "$unknown" DISPLAY="$DISPLAY" -- -platform garbage
refused "Wayland asked for, only X there" '^helixar: no display .*WAYLAND_DISPLAY is not set' \
    DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$desktop_dir" QT_QPA_PLATFORM=wayland
screen_off
refused "the only output off" '^helixar: the display has no screen .*DISPLAY=' DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb
