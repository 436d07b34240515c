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
# The .deb of this same build, unpacked into a temporary root: a package whose game cannot
# start never lands.
(cd build/ci && cpack -G DEB -B packages >/dev/null)
# The package of the version being tested: older ones may still lie beside it.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/ci/CMakeCache.txt)
deb="build/ci/packages/steelfront_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "cpack made no $deb" >&2; ls build/ci/packages >&2; exit 1; }
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0; do
  [[ "$depends" == *"$lib "* ]] || { echo "$deb does not depend on $lib: $depends" >&2; exit 1; }
done
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"
dist/tests/installed_game.sh "$root/usr" "$(dpkg-deb -f "$deb" Version)" "$PWD"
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
