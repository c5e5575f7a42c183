#!/usr/bin/env bash
# Builds Helixar if needed and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
helixar_install_missing

[ -f build/default/CMakeCache.txt ] || cmake --preset default
cmake --build --preset default --target helixar
exec build/default/app/helixar "$@"
