#!/usr/bin/env bash
# SAVE where writing goes wrong, in the real program: a full disk and the
# file-size limit show a message and the program goes on, keeping the old
# file; a folder that takes no new file still gets its writable file
# replaced, as a user who is not root; a deleted working folder gives a
# message; a folder whose name is not UTF-8 gets the file.
# With SCREENSHOT_DIR set, the screen of each case is kept there.
helixar=$1
shift
source "$(dirname "$0")/common.sh" "$@"

messages() { xdotool search --onlyvisible --name '^HELIXAR$' | wc -l; }
keep_screen() { [ -z "${SCREENSHOT_DIR:-}" ] || "$grab_screen" "$SCREENSHOT_DIR/$1.png"; }
# What SAVE has done once it is done: a message beside the window, or a
# bitmap (it begins with BM) in the folder.
saved_or_told() { [ "$(messages)" = 2 ] || [ "$(head -c 2 "$1/Helixar.jpeg" 2>/dev/null)" = BM ]; }
save_and_look() {
    click_save
    desktop_wait_for saved_or_told "$2" || true
    kill -0 "$app_pid" 2>/dev/null || fail "$1: SAVE ended the program"
    keep_screen "$1"
}
expect_message() {
    [ "$(messages)" = 2 ] || fail "$1: no message beside the window"
}
# The program goes on: a run still starts and draws after the failed SAVE.
expect_a_run() {
    click_run
    sleep 0.5
    kill -0 "$app_pid" 2>/dev/null || fail "$1: the run after SAVE ended the program"
}
old_picture() { printf 'a good picture' >"$1/Helixar.jpeg"; }
expect_old_picture() {
    [ "$(cat "$1/Helixar.jpeg")" = 'a good picture' ] || fail "$2: the old file was changed"
    [ "$(ls -A "$1")" = Helixar.jpeg ] || fail "$2: files left beside it: $(ls -A "$1")"
}

# A full disk: a small file system of its own, filled up.
mkdir "$work/full"
start_helixar "$work/full" unshare --mount -- sh -c \
    'mount -t tmpfs -o size=256k tmpfs "$PWD" && cd "$PWD" && { head -c 1M /dev/zero >filler 2>/dev/null || true; } && exec "$0"'
save_and_look full-disk "$work/full"
expect_message "full disk"
expect_a_run "full disk"
click_quit
expect_clean_exit

# The file-size limit: the system would end the program with SIGXFSZ.
mkdir "$work/limit"
old_picture "$work/limit"
start_helixar "$work/limit" sh -c 'ulimit -f 100 && exec "$0"'
save_and_look file-size-limit "$work/limit"
expect_message "file-size limit"
expect_old_picture "$work/limit" "file-size limit"
expect_a_run "file-size limit"
click_quit
expect_clean_exit

# A folder owned by someone else, holding the user's own file.
chmod 755 "$work"
mkdir -m 755 "$work/shared"
old_picture "$work/shared"
chown nobody "$work/shared/Helixar.jpeg"
# The build tree may be out of that user's reach: a copy runs, with a copy
# of the sanitizer's suppressions, if any.
as_nobody=(setpriv --reuid=nobody --regid=nogroup --clear-groups -- env)
cp "$helixar" "$work/helixar"
helixar=$work/helixar
suppressions=$(tr : '\n' <<<"${LSAN_OPTIONS:-}" | sed -n 's/^suppressions=//p')
if [ -n "$suppressions" ]; then
    cp "$suppressions" "$work/lsan.supp"
    as_nobody+=("LSAN_OPTIONS=${LSAN_OPTIONS//$suppressions/$work/lsan.supp}")
fi
"${as_nobody[@]}" test -x "$helixar" || fail "the user nobody cannot run $helixar"
start_helixar "$work/shared" "${as_nobody[@]}"
save_and_look read-only-folder "$work/shared"
[ "$(messages)" = 1 ] || fail "read-only folder: SAVE failed"
"$picture_check" "$work/shared/Helixar.jpeg" | grep -q '^format=bmp ' ||
    fail "read-only folder: the file was not replaced by the picture"
[ "$(stat -c %U "$work/shared/Helixar.jpeg")" = nobody ] || fail "read-only folder: the file changed hands"
[ "$(ls -A "$work/shared")" = Helixar.jpeg ] || fail "read-only folder: files left beside it"
click_quit
expect_clean_exit

# The working folder deleted under the running program.
mkdir "$work/gone"
start_helixar "$work/gone"
rmdir "$work/gone"
save_and_look deleted-folder "$work/gone"
expect_message "deleted folder"
expect_a_run "deleted folder"
click_quit
expect_clean_exit

# A folder named in bytes that are not UTF-8.
odd="$work/caf"$'\xe9'
mkdir "$odd"
start_helixar "$odd"
save_and_look folder-not-utf8 "$odd"
[ "$(messages)" = 1 ] || fail "folder not UTF-8: SAVE failed"
# A Windows bitmap begins with BM; the Qt helper cannot name this folder.
[ "$(head -c 2 "$odd/Helixar.jpeg" 2>/dev/null)" = BM ] || fail "folder not UTF-8: no picture saved"
click_quit
expect_clean_exit
