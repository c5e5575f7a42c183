#!/usr/bin/env bash
# Builds the Debian package, checks that Debian 12 can install it, unpacks it
# into an empty root and starts the installed program from its menu entry.
# Usage: installed_package.sh CPACK_CONFIG PICTURE_CHECK CLOSE_WINDOW GRAB_SCREEN
cpack_config=$1
shift
source "$(dirname "$0")/common.sh" "$@"

cpack --config "$cpack_config" -B "$work/package" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log" >&2
    fail "cpack failed"
}
deb=$(ls "$work"/package/helixar_*.deb)
apt-get install --simulate "$deb" >"$work/apt.log" 2>&1 || {
    cat "$work/apt.log" >&2
    fail "the package's dependencies cannot be met"
}
dpkg-deb --field "$deb" Depends | grep -q 'libqt6widgets6' || fail "no dependency on Qt Widgets"
dpkg-deb --field "$deb" Depends | grep -q 'qt6-translations-l10n' || fail "no dependency on Qt's translations"
dpkg-deb --field "$deb" Recommends | grep -q 'fonts-wqy-microhei' || fail "no face with Chinese characters recommended"

root="$work/root"
dpkg-deb -x "$deb" "$root"
desktop="$root/usr/share/applications/org.helixar.Helixar.desktop"
[ -f "$desktop" ] || fail "no desktop entry"
desktop-file-validate "$desktop" || fail "the desktop entry does not validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.helixar.Helixar.metainfo.xml" ||
    fail "the metainfo does not validate"
icon=$(sed -n 's/^Icon=//p' "$desktop")
for size in 16x16 32x32 48x48 64x64 128x128 256x256; do
    [ -f "$root/usr/share/icons/hicolor/$size/apps/$icon.png" ] || fail "no $size icon"
done
[ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon"
[ -x "$root/usr/bin/helixar-orbit" ] || fail "no helixar-orbit"
for page in helixar helixar-orbit; do
    man=$root/usr/share/man/man1/$page.1.gz
    [ -f "$man" ] || fail "no manual page $page(1)"
    LC_ALL=C.UTF-8 man -l "$man" | grep -q "^NAME" || fail "$page(1) does not render"
done
doc=$root/usr/share/doc/helixar
/usr/bin/python3 "$(dirname "$0")/../copyright_file.py" "$doc/copyright" "$root" usr/share/helixar/helixar.html ||
    fail "the copyright file does not hold"
zcat "$doc/changelog.gz" | grep -q "Helixar $(dpkg-deb --field "$deb" Version)" ||
    fail "no changelog of this version"
"$root/usr/bin/helixar-orbit" --slider 10 --json | grep -q '"steps":28571' || fail "helixar-orbit does not run"

# What the menu entry starts, found in the unpacked root.
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
helixar="$root/usr/bin/${exec_line%% *}"
[ -x "$helixar" ] || fail "the menu entry's program $exec_line is not installed"

start_helixar
# A loaded machine may map the window before its icon is set. grep reads all
# of xprop's long answer: quitting at the first match would kill xprop with
# SIGPIPE, and the pipe would fail.
has_icon() { xprop -id "$window" _NET_WM_ICON | grep '_NET_WM_ICON(CARDINAL) = ' >/dev/null; }
for _ in $(seq 50); do has_icon && break; sleep 0.1; done
has_icon || fail "the window has no icon"
click_run
save_picture | grep -q 'format=bmp ' || fail "SAVE wrote no picture"
click_quit
expect_clean_exit
