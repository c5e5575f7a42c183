#!/usr/bin/env bash
# At a scale factor of 2 the picture is drawn at the screen's resolution:
# SAVE writes 1032 x 1032 pixels and the gap's straight edges are two pixels
# wide all along.
helixar=$1
shift
desktop=openbox
desktop_size=2048x1536
source "$(dirname "$0")/common.sh" "$@"
source "$(dirname "$0")/a11y.sh"
export QT_SCALE_FACTOR=2

start_helixar_heard
save_heard
shown=$(picture)
echo "saved picture: $shown"
echo "$shown" | grep -q ' size=1032x1032 .* edges=2$' || fail "the picture is not drawn at twice the size"
drive press QUIT
expect_clean_exit
