#!/usr/bin/env bash
# Builds everything and runs every test: the optimised build, then the same
# tests under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
helixar_install_missing

# No display is needed: widgets render offscreen, end-to-end tests start
# their own X server.
export QT_QPA_PLATFORM=offscreen

jobs=$(nproc)

# Runs a preset's tests. An end-to-end test waits on a window manager or a
# compositor, whose timing a loaded machine can upset: one that failed gets
# one more try on its own, and the failure stays in the log. Any other
# failure, or a second one, fails the run.
run_tests() {
    local preset=$1 failed
    ctest --preset "$preset" -j "$jobs" && return 0
    failed=$(cut -d: -f2 "build/$preset/Testing/Temporary/LastTestsFailed.log")
    if grep -qv '^e2e_' <<<"$failed"; then return 1; fi
    echo "== $preset: trying again on their own: $(echo $failed)"
    ctest --preset "$preset" --rerun-failed
}

for preset in default sanitize; do
    echo "== $preset build"
    [ -f "build/$preset/CMakeCache.txt" ] || cmake --preset "$preset"
    cmake --build --preset "$preset" -j "$jobs"
    run_tests "$preset"
done

echo "== web build"
[ -f build/web/CMakeCache.txt ] || cmake --preset web
cmake --build --preset web -j "$jobs"
# The page tests' packages, exactly as locked.
if [ ! -f web/node_modules/.package-lock.json ] ||
    [ web/package-lock.json -nt web/node_modules/.package-lock.json ]; then
    (cd web && npm ci --no-audit --no-fund)
fi
run_tests web
