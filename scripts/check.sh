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

# Runs a preset's tests. A failure fails the run, unless the test is in
# tests/QUARANTINE, whose reason is then shown beside it.
run_tests() {
    local preset=$1 failed name entry held=()
    ctest --preset "$preset" -j "$jobs" && return 0
    failed=$(cut -d: -f2- "build/$preset/Testing/Temporary/LastTestsFailed.log")
    while read -r name; do
        entry=$(awk -v name="$name" -v preset="$preset" \
                    '$1 == name && ($2 == preset || $2 == "*")' tests/QUARANTINE)
        [ -n "$entry" ] || return 1
        held+=("$entry")
    done <<<"$failed"
    echo "== $preset: only quarantined tests failed:"
    printf '   %s\n' "${held[@]}"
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
