# Whether Helixar's window fits its screen: the whole window, title bar and
# borders included, lies on the screen, Frame1 sits where the fitting rule
# puts it for the outer size the window got, and nothing of it is cut off.
# Source after a11y.sh, with $window the window's id and $desktop its kind.

# fits WIDTHxHEIGHT: says how things are; fails if the window does not fit.
fits() {
    local screen=$1 client extents frame
    client=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /^ *Width/ { w = $NF } /^ *Height/ { h = $NF } END { print x, y, w, h }')
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ,)
    if [ -z "$extents" ]; then
        # Weston draws its X clients' frames without saying how large: room for
        # a border at the sides and a title bar above is all one can check.
        [ "$desktop" = xwayland ] || { echo "$desktop gave the window no frame"; return 1; }
        extents=unknown
    fi
    # Frame1's place in the window, both as the program reports them.
    frame=$(drive geometry | awk '$1 == "window" { x = $2; y = $3 } $1 == "frame" { print $2 - x, $3 - y, $4, $5 }')
    echo "screen $screen; client $client; frame extents (left right top bottom) $extents; Frame1 in it $frame"
    awk -v screen="$screen" -v client="$client" -v extents="$extents" -v frame="$frame" 'BEGIN {
        split(screen, s, "x"); split(client, c, " "); split(extents, e, " "); split(frame, f, " ")
        if (extents == "unknown") { e[1] = e[2] = e[4] = 1; e[3] = 20 }
        left = c[1] - e[1]; top = c[2] - e[3]; width = c[3] + e[1] + e[2]; height = c[4] + e[3] + e[4]
        if (left < 0 || top < 0 || left + width > s[1] || top + height > s[2]) {
            print "the window " width "x" height "+" left "+" top " does not lie on the screen"; exit 1 }
        wantLeft = (width * 15 - 11655) / 2 / 15; wantTop = (height * 15 - 8295) / 3 / 15
        dx = f[1] - wantLeft; dy = f[2] - wantTop
        if (extents != "unknown" && (dx * dx > 1 || dy * dy > 1)) {
            print "Frame1 is at " f[1] "," f[2] " in the window, not " wantLeft "," wantTop; exit 1 }
        if (f[1] < 0 || f[2] < 0 || f[1] + f[3] > c[3] || f[2] + f[4] > c[4]) {
            print "Frame1 is cut off"; exit 1 }
    }'
}

# expect_fit WHAT WIDTHxHEIGHT: the window manager places the window some
# time after it is shown or the screen changes, later on a loaded machine:
# what counts is where it settles, so the fit must hold on two looks in a
# row, within half a minute.
expect_fit() {
    local what=$1 screen=$2 verdict held=0
    for _ in $(seq 100); do
        if verdict=$(fits "$screen" 2>&1); then
            held=$((held + 1))
            if [ "$held" = 2 ]; then
                echo "$what: $verdict"
                return 0
            fi
        else
            held=0
        fi
        sleep 0.3
    done
    echo "$what: $verdict"
    fail "$what: the window does not fit the screen"
}
