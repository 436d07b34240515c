#!/usr/bin/env bash
# The manual page lists exactly the options --help lists, and man reads it without a warning:
#   man_page.sh PROGRAM MAN_PAGE
set -euo pipefail
program=$1 page=$2
help_options=$("$program" --help | sed -n 's/^  \(-h,\)\?\(--[a-z-]*\).*/\2/p' | sort)
# The option each entry heads: the line after .TP, which names one.
page_options=$(awk 'heading && /\\-\\-/ { sub(/^[^\\]*/, ""); gsub(/\\-/, "-"); sub(/--[a-z-]*/, "&\n"); \
                    sub(/\n.*/, ""); sub(/.*--/, "--"); print } { heading = ($0 == ".TP") }' "$page" | sort)
if [ "$help_options" != "$page_options" ]; then
  echo "--help and $page list different options:" >&2
  diff <(echo "$help_options") <(echo "$page_options") >&2 || true
  exit 1
fi
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || { echo "man warns about $page: $warnings" >&2; exit 1; }
echo "$page lists the $(echo "$help_options" | wc -l) options of --help"
