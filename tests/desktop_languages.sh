#!/usr/bin/env bash
# The menu entry and the software centre's metainfo speak every language the
# window has a translation for, each text in the language's own words.
# Usage: desktop_languages.sh TRANSLATIONS_DIR DESKTOP_FILE METAINFO_FILE
set -euo pipefail
translations=$1 desktop=$2 metainfo=$3
status=0
fail() { echo "FAIL: $*" >&2; status=1; }

english() { sed -n "s/^$1=//p" "$desktop"; }
for ts in "$translations"/helixar_*.ts; do
    lang=$(basename "$ts" .ts)
    lang=${lang#helixar_}
    for key in GenericName Comment Keywords; do
        value=$(sed -n "s/^$key\[$lang\]=//p" "$desktop")
        [ -n "$value" ] || fail "$lang: no $key in the menu entry"
        [ "$value" != "$(english "$key")" ] || fail "$lang: $key is the English one"
    done
    grep -q "<summary xml:lang=\"$lang\">" "$metainfo" || fail "$lang: no summary in the metainfo"
    grep -q "<caption xml:lang=\"$lang\">" "$metainfo" || fail "$lang: no screenshot caption in the metainfo"
    grep -q "<lang>$lang</lang>" "$metainfo" || fail "$lang: not among the metainfo's languages"
done
exit $status
