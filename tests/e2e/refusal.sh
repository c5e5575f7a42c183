# Checks a start-up that cannot show the window: Helixar says why in one line
# matching a pattern and exits with status 1, not with Qt's abort.
# refused WHAT PATTERN [VARIABLE=VALUE...] [-- ARGUMENTS...]
# runs $helixar with the variables set (and DISPLAY, WAYLAND_DISPLAY and
# QT_QPA_PLATFORM unset unless set there) and the arguments given.
refused() {
    local what=$1 pattern=$2 err status lines
    shift 2
    local variables=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        variables+=("$1")
        shift
    done
    [ $# -gt 0 ] && shift
    err=$(mktemp)
    # One that shows no window and never ends fails here, not at the test's deadline.
    timeout 30 env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u DISPLAY "${variables[@]}" "$helixar" "$@" 2>"$err" >/dev/null
    status=$?
    lines=$(wc -l <"$err")
    if [ "$status" != 1 ] || [ "$lines" != 1 ] || ! grep -q "$pattern" "$err"; then
        echo "FAIL: $what: status $status, $lines lines on stderr, wanted one like $pattern:" >&2
        sed 's/^/  /' "$err" >&2
        rm -f "$err"
        exit 1
    fi
    echo "$what: $(cat "$err")"
    rm -f "$err"
}
