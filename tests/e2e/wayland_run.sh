#!/usr/bin/env bash
# A whole run at the strongest field as a native Wayland client of weston,
# in a window that fits the screen, driven as a screen reader would: what the readouts say, the slider set
# through its value, RUN pressed by its action, SAVE and QUIT.
helixar=$1
shift
desktop=weston-pixman
source "$(dirname "$0")/common.sh" "$@"
source "$(dirname "$0")/a11y.sh"

start_helixar_heard
# The compositor gives the maximised window the screen less its panel; the
# window's own title bar and borders go around what the program reports.
# Without EGL Qt draws no title bar, and the window may have the whole screen.
room="1022 748"
[ -n "${__EGL_VENDOR_LIBRARY_FILENAMES:-}" ] && room="1024 768"
# The maximised size may come a moment after the window shows.
fits() { drive geometry | awk -v room="$room" 'BEGIN { split(room, r, " ") } $1 == "window" { w = $4; h = $5 } $1 == "frame" { fx = $2; fy = $3; fw = $4; fh = $5 }
    END { print "window " w "x" h ", Frame1 at " fx "," fy
          exit !(w <= r[1] && h <= r[2] && fx >= 0 && fy >= 0 && fx + fw <= w && fy + fh <= h) }'; }
for _ in $(seq 50); do fits >"$work/fit" && break; sleep 0.1; done
cat "$work/fit"
fits >/dev/null || fail "the window does not fit the screen"
drive expect "frames=ACCELERATION OF A PROTON,B in tesla" expect "field=0.10 tesla" expect "speed=Proton speed" \
    slider 10 expect "field=0.20 tesla" run expect "speed=5.48 million metres per second"
save_heard
shown=$(picture)
echo "saved picture: $shown"
echo "$shown" | grep -q ' size=516x516 .* escaped=1 edges=1$' || fail "the saved picture is not the finished run"
drive press QUIT
expect_clean_exit
