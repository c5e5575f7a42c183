#!/usr/bin/env bash
# The pace figures on real displays: pace_bench under Xvfb and under a
# headless weston, one after the other (or only the one named).
#
#   bash bench/pace_figures.sh build/default/bench/pace_bench [xvfb|weston] [pace_bench options]
set -euo pipefail
bench=$(realpath "$1")
shift
which=all
case "${1:-}" in xvfb | weston) which=$1; shift ;; esac

work=$(mktemp -d)
server_pid=
cleanup() {
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The display server's own CPU seconds, to set beside the program's.
server_cpu() { awk '{ printf "%.2f", ($14 + $15) / 100 }' "/proc/$server_pid/stat"; }

run_bench() {
    local before after
    before=$(server_cpu)
    "$bench" "$@"
    after=$(server_cpu)
    echo "display server CPU over the whole bench: $(awk -v a="$before" -v b="$after" 'BEGIN { printf "%.2f", b - a }') s"
}

if [ "$which" != weston ]; then
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    server_pid=$!
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
    echo "== Xvfb"
    DISPLAY=":$(head -n1 "$work/display")" QT_QPA_PLATFORM=xcb run_bench "$@"
    kill "$server_pid"
    wait "$server_pid" 2>/dev/null || true
    server_pid=
fi

if [ "$which" != xvfb ]; then
    export XDG_RUNTIME_DIR="$work/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    weston --backend=headless-backend.so --use-pixman --socket=wl-pace >"$work/weston.log" 2>&1 &
    server_pid=$!
    for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/wl-pace" ] && break; sleep 0.1; done
    [ -S "$XDG_RUNTIME_DIR/wl-pace" ] || { echo "weston did not start" >&2; cat "$work/weston.log" >&2; exit 1; }
    echo "== weston (headless, pixman)"
    WAYLAND_DISPLAY=wl-pace QT_QPA_PLATFORM=wayland run_bench "$@"
fi
