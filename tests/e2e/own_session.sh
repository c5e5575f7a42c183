#!/usr/bin/env bash
# Runs a command in a session bus and a runtime folder of its own, so that
# tests running side by side never share an accessibility bus.
set -euo pipefail
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime
dbus-run-session -- "$@"
