#!/usr/bin/env bash
# Accessibility events a second during a run at full speed and at speed 3,
# counted by a listener on a private accessibility bus under openbox.
# Usage: bench/a11y_events.sh HELIXAR [SPEED_KEY...]
set -euo pipefail
helixar=$1
shift
runtime=$(mktemp -d)
export XDG_RUNTIME_DIR=$runtime
exec dbus-run-session -- bash -c '
    set -euo pipefail
    source "$0/../tests/e2e/desktop.sh"
    work=$(mktemp -d)
    trap "kill \$app 2>/dev/null || true; stop_desktop; rm -rf \"\$work\" \"$XDG_RUNTIME_DIR\"" EXIT
    start_desktop openbox
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    (cd "$work" && exec "$1") >"$work/app.log" 2>&1 &
    app=$!
    shift
    /usr/bin/python3 "$0/a11y_events.py" "$@"
' "$(dirname "$0")" "$helixar" "$@"
