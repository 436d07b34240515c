#!/usr/bin/env bash
# Sets up, builds (warnings as errors) and runs the whole test suite, then runs each benchmark
# briefly so that they stay working. Then the same tests again, built with clang under the
# address and undefined-behaviour sanitizers, and each fuzz target for a short while; then the
# web version, its tests in headless Chromium and its benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --checks
cmake --preset ci >/dev/null
cmake --build --preset ci
# Tests that draw use SDL's offscreen video driver and no sound device.
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
ctest --preset ci -j "$(nproc)"
# The .deb, from a build of its own with Debian's hardening flags and layout (the program
# only: no tests, no benchmarks). lintian passes it without an error or a warning (its info
# and pedantic notes are shown), and it is unpacked into a temporary root: a package whose game
# cannot start never lands.
cmake --preset deb >/dev/null
cmake --build --preset deb
(cd build/deb && cpack -B packages >/dev/null)
# The package of the version being tested: older ones may still lie beside it.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/deb/CMakeCache.txt)
deb="build/deb/packages/steelfront_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "cpack made no $deb" >&2; ls build/deb/packages >&2; exit 1; }
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 fonts-dejavu-core; do
  [[ "$depends, " == *"$lib "* || "$depends, " == *"$lib,"* ]] ||
    { echo "$deb does not depend on $lib: $depends" >&2; exit 1; }
done
lintian --fail-on error,warning --display-info --pedantic "$deb"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"
dist/tests/installed_game.sh "$root/usr" "$(dpkg-deb -f "$deb" Version)" "$PWD" "$PWD/build/deb"
rm -rf "$root"
for bench in build/ci/bench/*_bench; do
  [ -x "$bench" ] || continue
  echo "== $bench"
  "$bench" --benchmark_min_time=0.05 --benchmark_repetitions=1
done
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize
# A sanitizer report stops the test that made it; the stack says where it came from.
UBSAN_OPTIONS=print_stacktrace=1 ctest --preset sanitize -j "$(nproc)"
scripts/fuzz.sh 20
scripts/test-web.sh
