#!/usr/bin/env bash
# Renders each manual page given as man does and checks that it formats
# without a warning and holds its sections.
# Usage: man_pages.sh PAGE.1.gz...
set -euo pipefail
warnings=$(mktemp)
trap 'rm -f "$warnings"' EXIT
status=0
for page in "$@"; do
    name=$(basename "$page" .1.gz)
    text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>"$warnings") || {
        echo "FAIL: man could not render $page" >&2
        status=1
        continue
    }
    if [ -s "$warnings" ]; then
        echo "FAIL: $page renders with warnings:" >&2
        cat "$warnings" >&2
        status=1
    fi
    for section in NAME SYNOPSIS DESCRIPTION "SEE ALSO"; do
        grep -q "^$section" <<<"$text" || { echo "FAIL: $page has no $section" >&2; status=1; }
    done
    grep -Eq "^ +$name +- " <<<"$text" || { echo "FAIL: $page does not name $name" >&2; status=1; }
    # A version left unfilled would show as its placeholder.
    grep -q '@' <<<"$text" && { echo "FAIL: $page holds a placeholder" >&2; status=1; }
done
case $(basename "${@: -1}") in
helixar-orbit.1.gz)
    for rule in "READING NUMBERS" REFUSALS "EXIT STATUS"; do
        grep -q "^$rule" <<<"$(LC_ALL=C.UTF-8 man -l "${@: -1}")" || {
            echo "FAIL: helixar-orbit(1) has no $rule" >&2
            status=1
        }
    done
    ;;
esac
exit $status
