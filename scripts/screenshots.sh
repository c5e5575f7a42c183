#!/usr/bin/env bash
# Takes the README's screenshots of a lesson into docs/, by the end-to-end
# test that drives one under Xvfb and openbox.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
helixar_install_missing

[ -f build/default/CMakeCache.txt ] || cmake --preset default
cmake --build --preset default
SCREENSHOTS=$PWD/docs ctest --preset default -R '^e2e_classroom$' --output-on-failure
# The lab on a small screen and on a projector, in English and German.
for language in en de; do
    SCREENSHOTS=$PWD/docs LAB_LANGUAGE=$language ctest --preset default -R '^e2e_lab_panel_' --output-on-failure
done
