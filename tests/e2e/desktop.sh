# Starts a private desktop for a test or a benchmark and sets the variables a
# Qt program needs to reach it. Source it, then call
#   start_desktop KIND [WIDTHxHEIGHT]
# with KIND one of
#   xvfb            a bare X server, no window manager
#   openbox         openbox on Xvfb
#   xfwm4           xfwm4 on Xvfb
#   xwayland        an X client of Xwayland inside weston
#   weston-pixman   a native Wayland client of weston, pixman renderer
#   weston          a native Wayland client of weston's default renderer
# and stop_desktop when done (the caller's EXIT trap should call it).
# On Xvfb, set_screen_size and screen_off change the screen as a monitor
# does that switches modes or is turned off.
# Everything lives in $desktop_dir, made here.

desktop_dir=$(mktemp -d)
desktop_pids=()

stop_desktop() {
    local pid
    for pid in "${desktop_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${desktop_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    desktop_pids=()
    rm -rf "$desktop_dir"
}

desktop_fail() {
    echo "FAIL: $*" >&2
    for log in "$desktop_dir"/*.log; do [ -f "$log" ] && sed "s|^|  $(basename "$log"): |" "$log" >&2; done
    exit 1
}

# Waits until the command succeeds, for at most ten seconds.
desktop_wait_for() {
    for _ in $(seq 100); do "$@" && return 0; sleep 0.1; done
    return 1
}

start_xvfb() {
    local size=$1 attempt display pid
    unset WAYLAND_DISPLAY
    export QT_QPA_PLATFORM=xcb
    # Weston's Xwayland takes the lowest free display numbers, and so does
    # Xvfb's own choice, so servers started side by side race for them; a
    # random high number is free almost always, and another is tried if not.
    for attempt in $(seq 10); do
        display=$((200 + RANDOM % 5000))
        # -noreset: the check below is the first client; its leaving must not
        # restart the server under the next one.
        Xvfb ":$display" -screen 0 "${size}x24" -nolisten tcp -noreset >"$desktop_dir/xvfb.log" 2>&1 &
        pid=$!
        export DISPLAY=":$display"
        # The display must answer, and from this server, not another's: one
        # that finds its number taken ends at once.
        for _ in $(seq 100); do
            kill -0 "$pid" 2>/dev/null || break
            if xprop -root -len 0 _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1; then
                sleep 0.2
                kill -0 "$pid" 2>/dev/null || break
                desktop_pids+=("$pid")
                return 0
            fi
            sleep 0.1
        done
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    desktop_fail "no Xvfb answered"
}

# set_screen_size WIDTHxHEIGHT, no larger than the size the server started with.
set_screen_size() {
    local size=$1 w=${1%x*} h=${1#*x}
    # A mode of that size, unless there is one already.
    xrandr --newmode "$size" 60 "$w" $((w + 1)) $((w + 2)) $((w + 3)) "$h" $((h + 1)) $((h + 2)) $((h + 3)) \
        2>/dev/null || true
    xrandr --addmode screen "$size" 2>/dev/null || true
    xrandr --output screen --mode "$size" || desktop_fail "the screen cannot take the size $size"
}

# The server's only output off: the display answers but has no screen.
screen_off() {
    # Xvfb refuses to shrink its root window to nothing, and says so, but
    # turns the output off all the same.
    xrandr --output screen --off 2>/dev/null || true
    xrandr | grep -q '^screen connected [0-9]' && desktop_fail "the screen's output is still on"
    return 0
}

start_window_manager() {
    local wm=$1
    case $wm in
    openbox) openbox --sm-disable >"$desktop_dir/wm.log" 2>&1 & ;;
    xfwm4) xfwm4 --compositor=off --sm-client-disable >"$desktop_dir/wm.log" 2>&1 & ;;
    esac
    desktop_pids+=($!)
    # A window manager announces itself on the root window.
    desktop_wait_for sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' ||
        desktop_fail "$wm did not start"
}

start_weston() {
    local size=$1
    shift
    export XDG_RUNTIME_DIR="$desktop_dir/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    # --debug lets weston-screenshooter take a picture of the screen.
    weston --backend=headless-backend.so --width="${size%x*}" --height="${size#*x}" \
        --socket=wayland-helixar --idle-time=0 --debug --log="$desktop_dir/weston.log" "$@" \
        >"$desktop_dir/weston-out.log" 2>&1 &
    desktop_pids+=($!)
    desktop_wait_for test -S "$XDG_RUNTIME_DIR/wayland-helixar" || desktop_fail "weston did not start"
    export WAYLAND_DISPLAY=wayland-helixar
}

start_desktop() {
    local kind=$1 size=${2:-1024x768}
    case $kind in
    xvfb) start_xvfb "$size" ;;
    openbox | xfwm4)
        start_xvfb "$size"
        start_window_manager "$kind"
        ;;
    weston-pixman)
        start_weston "$size" --use-pixman
        export QT_QPA_PLATFORM=wayland
        unset DISPLAY
        ;;
    weston)
        start_weston "$size"
        export QT_QPA_PLATFORM=wayland
        unset DISPLAY
        ;;
    xwayland)
        start_weston "$size" --use-pixman --xwayland
        desktop_wait_for grep -q 'xserver listening on display' "$desktop_dir/weston.log" ||
            desktop_fail "weston's X server did not start"
        DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$desktop_dir/weston.log" | head -n1)
        export DISPLAY
        unset WAYLAND_DISPLAY
        export QT_QPA_PLATFORM=xcb
        ;;
    *) desktop_fail "no such desktop: $kind" ;;
    esac
}
