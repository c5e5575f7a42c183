#!/usr/bin/env bash
# A whole run as a teacher makes it: start, RUN, wait for the proton to fly
# off, SAVE, QUIT. With SCREENSHOT set, the finished run's screen is kept
# there as a PNG.
helixar=$1
shift
source "$(dirname "$0")/common.sh" "$@"

start_helixar
click_run
escaped=0
for _ in $(seq 240); do
    sleep 0.5
    if save_picture | grep -q 'escaped=1'; then
        escaped=1
        break
    fi
done
[ "$escaped" = 1 ] || fail "the proton never left the plot"

shown=$(save_picture)
echo "saved picture: $shown"
echo "$shown" | grep -q '^format=bmp ' || fail "the saved file is not a BMP"
echo "$shown" | awk '{ for (i = 1; i <= NF; ++i) { split($i, kv, "="); v[kv[1]] = kv[2] } }
    END { exit !(v["grey"] > 20000 && v["magenta"] > 100 && v["blue"] > 2000) }' ||
    fail "the picture does not show the shaded dees, the arrows and the spiral"

if [ -n "${SCREENSHOT:-}" ]; then
    "$grab_screen" "$SCREENSHOT" || fail "no screenshot"
fi

click_quit
expect_clean_exit
