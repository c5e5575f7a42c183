#!/usr/bin/env bash
# Closing the window through the window manager while a run is going ends
# the program cleanly.
helixar=$1
shift
source "$(dirname "$0")/common.sh" "$@"

start_helixar
click_run
sleep 1.5
"$close_window" "$window"
expect_clean_exit
