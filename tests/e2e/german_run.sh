#!/usr/bin/env bash
# On a German desktop a screen reader hears the window in German: its frames,
# buttons and readouts by their German names, the numbers with a decimal
# comma; a whole run works. The German texts are the translation's own.
# Usage: german_run.sh HELIXAR TRANSLATIONS_DIR PICTURE_CHECK CLOSE_WINDOW GRAB_SCREEN
helixar=$1
translations=$2
shift 2
source "$(dirname "$0")/common.sh" "$@"
source "$(dirname "$0")/a11y.sh"

export LANG=de_DE.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES
# Nothing chosen before: the desktop's language.
export XDG_CONFIG_HOME="$work/config"
export A11Y_TRANSLATION="$translations/helixar_de.ts"
de() { /usr/bin/python3 "$a11y_driver" translate "$1"; }
frame=$(de "ACCELERATION OF A PROTON")
speed=$(de "%1 million metres per second")
field=$(de "%1 tesla")
[ "$frame" != "ACCELERATION OF A PROTON" ] || fail "the translation has no German frame caption"

start_helixar_heard
drive expect "frames=$frame,$(de "B in tesla")" expect "field=${field/\%1/0,10}" expect "speed=$(de "Proton speed")" \
    slider 10 expect "field=${field/\%1/0,20}" run expect "speed=${speed/\%1/5,48}" press SAVE press QUIT
expect_clean_exit
