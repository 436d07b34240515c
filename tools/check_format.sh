#!/usr/bin/env bash
# Checks that the C++ sources are laid out as .clang-format says, and names each place that is
# not. Fix them with: tools/check_format.sh --fix
#   tools/check_format.sh [--fix] [CLANG_FORMAT]
set -euo pipefail
cd "$(dirname "$0")/.."
fix=0
if [ "${1:-}" = "--fix" ]; then fix=1; shift; fi
# One version only: each lays some lines out its own way.
tool=${1:-clang-format-14}
command -v "$tool" >/dev/null || { echo "$tool is missing: scripts/setup.sh installs it" >&2; exit 1; }
mapfile -t files < <(find app bench dist engine game tests tools -name '*.cpp' -o -name '*.hpp' | sort)
if [ "$fix" = 1 ]; then
  "$tool" -i "${files[@]}"
else
  "$tool" --dry-run -Werror "${files[@]}"
fi
