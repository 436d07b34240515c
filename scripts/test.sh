#!/usr/bin/env bash
# Sets up, builds (warnings as errors) and runs the whole test suite, then runs each benchmark
# briefly so that they stay working. Then the same tests again, built with clang under the
# address and undefined-behaviour sanitizers, and each fuzz target for a short while.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --checks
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
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize
# A sanitizer report stops the test that made it; the stack says where it came from.
UBSAN_OPTIONS=print_stacktrace=1 ctest --preset sanitize -j "$(nproc)"
scripts/fuzz.sh 20
