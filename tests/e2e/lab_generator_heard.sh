#!/usr/bin/env bash
# A short run at full speed heard through Orca with the lab's generator
# page in front: the many controls that turn off as the run starts and on
# again as it ends must not drown its start and its end.
# Usage: lab_generator_heard.sh HELIXAR PICTURE_CHECK CLOSE_WINDOW GRAB_SCREEN
helixar=$1
shift
desktop=openbox
source "$(dirname "$0")/common.sh" "$@"
source "$(dirname "$0")/orca.sh"
source "$(dirname "$0")/a11y.sh"

start_orca
mark_spoken
start_helixar
heard "Accelerator picture image" || fail "the picture was not heard at start-up: $(said_since)"

keys_heard "l" "Helixar lab"
keys_heard "Tab Tab Tab Tab Tab Tab" "Charts page tab"
keys_heard "Right" "Generator page tab"
keys_heard "Tab Tab Tab" "Run push button"
keys_heard "1" "Speed: Full speed"

mark_spoken
xdotool key space
heard "Run ended: " 60 || fail "the run's end was not heard: $(said_since)"
said_since | grep -q "Running, B 0.10 tesla.*Run ended: " || fail "the start was not heard: $(said_since)"
echo "run: $(said_since)"

drive press QUIT
expect_clean_exit
