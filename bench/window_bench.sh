#!/usr/bin/env bash
# Start-up and memory in a real window under Xvfb, against a bare SDL window, and memory on the
# offscreen driver (see window_bench.py). Installs Xvfb if it is missing and the measures need
# it; needs a build in build/ci.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" != offscreen ] && ! command -v Xvfb >/dev/null; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends xvfb
fi
exec python3 bench/window_bench.py "$@"
