#!/usr/bin/env bash
# Started where no display can be reached, Helixar says so in one line and
# exits with status 1, not with Qt's abort.
set -uo pipefail
helixar=$1
err=$(mktemp)
trap 'rm -f "$err"' EXIT

check() {
    local what=$1
    shift
    env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u DISPLAY "$@" "$helixar" 2>"$err" >/dev/null
    local status=$?
    local lines
    lines=$(wc -l <"$err")
    if [ "$status" != 1 ] || [ "$lines" != 1 ] || ! grep -q '^helixar: .*display.*DISPLAY' "$err"; then
        echo "FAIL: $what: status $status, $lines lines on stderr:" >&2
        sed 's/^/  /' "$err" >&2
        exit 1
    fi
    echo "$what: $(cat "$err")"
}

check "DISPLAY unset"
check "a display nobody serves" DISPLAY=:7777
check "X11 asked for, no display" QT_QPA_PLATFORM=xcb
