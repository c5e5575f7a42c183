#!/usr/bin/env bash
# Started where no display can be reached, Helixar says so in one line and
# exits with status 1, not with Qt's abort.
set -uo pipefail
helixar=$1
source "$(dirname "$0")/refusal.sh"

no_display='^helixar: .*display.*DISPLAY'
refused "DISPLAY unset" "$no_display"
refused "a display nobody serves" "$no_display" DISPLAY=:7777
refused "X11 asked for, no display" "$no_display" QT_QPA_PLATFORM=xcb
