#!/usr/bin/env bash
# A real cyclotron's preset run in the lab beside the window's model's, on
# Xvfb with openbox and offscreen: the cost a step of each, the longest gap
# between frames presented and how late a 5 ms timer fired during the run.
#
#   bash bench/generator_lab_figures.sh build/default/bench/generator_lab_bench [PRESET...]
set -euo pipefail
bench=$(realpath "$1")
shift
presets=("$@")
[ ${#presets[@]} -gt 0 ] || presets=(presetRelativity presetIsochronous)

for preset in "${presets[@]}"; do
    echo "== offscreen, $preset"
    QT_QPA_PLATFORM=offscreen "$bench" "$preset" | grep -v '^platform'
    (
        source "$(dirname "$0")/../tests/e2e/desktop.sh"
        trap stop_desktop EXIT
        start_desktop openbox
        echo "== Xvfb with openbox, $preset"
        QT_QPA_PLATFORM=xcb "$bench" "$preset" | grep -v '^platform'
    )
done
