#!/usr/bin/env bash
# A whole run at the strongest field with the lab closed and open, turn about,
# on Xvfb and under weston: the median of several runs each way, and their
# ratio. The machine's other work spreads single runs widely.
#
#   bash bench/lab_figures.sh build/default/bench/window_bench [ROUNDS] [KIND...]
set -euo pipefail
bench=$(realpath "$1")
rounds=${2:-9}
shift $(($# < 2 ? $# : 2))
kinds=("$@")
[ ${#kinds[@]} -gt 0 ] || kinds=(xvfb weston)

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

for kind in "${kinds[@]}"; do
    (
        source "$(dirname "$0")/../tests/e2e/desktop.sh"
        trap stop_desktop EXIT
        start_desktop "$kind"
        closed=() open=()
        for _ in $(seq "$rounds"); do
            closed+=("$("$bench" --whole-run-only | awk '/^whole run/ { for (i = 1; i < NF; ++i) if ($i == "in") print $(i + 1) }')")
            open+=("$("$bench" --whole-run-only --lab | awk '/^whole run/ { for (i = 1; i < NF; ++i) if ($i == "in") print $(i + 1) }')")
        done
        c=$(printf '%s\n' "${closed[@]}" | median)
        o=$(printf '%s\n' "${open[@]}" | median)
        echo "$kind: lab closed ${c} s, lab open ${o} s (median of $rounds), ratio $(awk -v c="$c" -v o="$o" 'BEGIN { printf "%.2f", o / c }')"
        echo "  closed: ${closed[*]}"
        echo "  open:   ${open[*]}"
    )
done
