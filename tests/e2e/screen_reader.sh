#!/usr/bin/env bash
# A blind student follows a run with Orca, by the keyboard alone: the
# picture, the field in tesla, a speed, a run paused and resumed to its end
# with the final speed, a save, RESET and a run stopped, each heard as it
# happens.
# Usage: screen_reader.sh HELIXAR HELIXAR_ORBIT PICTURE_CHECK CLOSE_WINDOW GRAB_SCREEN
helixar=$1
orbit=$2
shift 2
desktop=openbox
source "$(dirname "$0")/common.sh" "$@"
source "$(dirname "$0")/orca.sh"
source "$(dirname "$0")/a11y.sh"

# The final speed at 0.11 T as the window shows it, from the tool that flies
# the same run.
final=$("$orbit" --slider 1 | sed -n 's/.*shown as V = \([0-9.]*\)E06.*/\1/p')
[ -n "$final" ] || fail "helixar-orbit gave no final speed"

start_orca
mark_spoken
start_helixar
# At start-up the picture has the focus.
heard "Accelerator picture image" || fail "the picture was not heard at start-up: $(said_since)"

keys_heard "Tab" "Reset push button"
keys_heard "shift+Tab" "Accelerator picture image" "keys 1 to 4 choose the speed"
keys_heard "KP_Enter" "Accelerator picture image"  # where am I
keys_heard "shift+F10" "Speed and pause menu"
keys_heard "Down" "Full speed checked"
keys_heard "Down" "1 microsecond of flight a second"
keys_heard "Escape"
keys_heard "Tab Tab Tab Tab Tab" "Magnetic field B in tesla" "0.10 tesla" "spin button"
keys_heard "Right" "0.11 tesla"
keys_heard "Right" "0.12 tesla"
keys_heard "Left" "0.11 tesla"
# A spin button's keys: Up raises the field.
keys_heard "Up" "0.12 tesla"
keys_heard "Down" "0.11 tesla"
keys_heard "3" "Speed: 0.2 microseconds of flight a second"
keys_heard "shift+Tab shift+Tab shift+Tab" "Run push button"
keys_heard "space" "Running, B 0.11 tesla"
keys_heard "p" "Paused"
# RUN is off: from STOP back past RESET to the picture, where Right steps.
keys_heard "shift+Tab shift+Tab" "Accelerator picture image"
keys_heard "Right" "Crossing "
said_since | grep -qE "Crossing [0-9]+: [0-9]+\.[0-9]{2} million metres per second" ||
    fail "the step was not heard with its crossing and speed: $(said_since)"
keys_heard "p" "Resumed"
# About 16 s at 1000 steps a second, told of now and then.
mark_spoken
heard "Run ended: $final million metres per second" 90 || fail "the end was not heard: $(said_since)"
said_since | grep -q "[0-9] million metres per second.*Run ended" || fail "no progress was heard: $(said_since)"
echo "run: $(said_since)"

# The run leaves the focus on STOP: QUIT, the slider, then SAVE.
keys_heard "Tab Tab Tab" "Save push button"
keys_heard "space" "Picture saved to Helixar.jpeg"
[ -s "$work/Helixar.jpeg" ] || fail "SAVE wrote no file"
keys_heard "Tab Tab" "Reset push button"
keys_heard "space" "Picture cleared, the Run button is on again"
keys_heard "Tab" "Run push button"
keys_heard "space" "Running, B 0.11 tesla"
keys_heard "space" "Run stopped: "

# The help, read line by line from its top.
keys_heard "F1" "Helixar Help" "Helixar, heading"
keys_heard "Down" "Helixar shows a proton in a cyclotron"
# The slider's keys in the key list, read by their names.
drive caret "Up arrow, Down arrow: "
keys_heard "Down" "Page Up, Page Down: Raise or lower the field"
keys_heard "Escape"

# Nothing a speech engine misreads, from start to end.
fdd0=$(printf '\357\267\220')  # the table separator U+FDD0
if grep -nE "μ|µ|\[|\]|E06|m / s|·|×|⁻|²|½|$fdd0|bad content" "$spoken"; then fail "misreadable text was spoken"; fi
keys_heard "Tab" "Quit push button"
xdotool key space
expect_clean_exit
