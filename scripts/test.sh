#!/usr/bin/env bash
# Sets up, builds (warnings as errors) and runs the whole test suite, then runs each benchmark
# briefly so that they stay working; then the same for the web version in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset ci >/dev/null
cmake --build --preset ci
# Tests that draw use SDL's offscreen video driver and no sound device.
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
ctest --preset ci -j "$(nproc)"
for bench in build/ci/bench/*_bench; do
  [ -x "$bench" ] || continue
  echo "== $bench"
  "$bench" --benchmark_min_time=0.05
done
scripts/test-web.sh
