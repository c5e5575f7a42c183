# Drives Helixar through the accessibility bus, as a screen reader does.
# Source after common.sh, in a session bus of its own (dbus-run-session).

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
a11y_driver="$(dirname "${BASH_SOURCE[0]}")/a11y_driver.py"

# The system's Python: the bindings are a Debian package.
drive() { /usr/bin/python3 "$a11y_driver" "$@" || fail "screen-reader driver: $*"; }

# Starts Helixar and waits until the bus shows its window.
start_helixar_heard() {
    (cd "$work" && exec "$helixar") >"$work/app.log" 2>&1 &
    app_pid=$!
    drive wait
}

# Presses SAVE and waits for the file.
save_heard() {
    rm -f "$work/Helixar.jpeg"
    drive press SAVE
    for _ in $(seq 100); do [ -s "$work/Helixar.jpeg" ] && break; sleep 0.1; done
    [ -s "$work/Helixar.jpeg" ] || fail "SAVE wrote no file"
}
