#!/usr/bin/env bash
# Times a whole run at the strongest field on each Linux desktop the program
# meets: the whole-program benchmark in a private desktop of each kind.
# Usage: bench/desktops.sh WINDOW_BENCH [KIND...]
# (default kinds: xvfb openbox xwayland weston-pixman weston); the bench's own
# options go in WINDOW_BENCH_ARGS (--lab).
set -euo pipefail
bench=$1
shift
kinds=("$@")
[ ${#kinds[@]} -gt 0 ] || kinds=(xvfb openbox xwayland weston-pixman weston)

for kind in "${kinds[@]}"; do
    (
        source "$(dirname "$0")/../tests/e2e/desktop.sh"
        trap stop_desktop EXIT
        start_desktop "$kind"
        echo "== $kind"
        # shellcheck disable=SC2086
        timeout 600 "$bench" --whole-run-only ${WINDOW_BENCH_ARGS:-} 2>&1 | grep -v '^start-up'
    )
done
