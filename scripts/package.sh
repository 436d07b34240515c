#!/usr/bin/env bash
# Sets up, builds the release version and makes its packages: a .deb (Debian and its
# derivatives) and a .tar.gz (unpack anywhere, run bin/steelfront) in build/release/packages/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release
(cd build/release && cpack -B packages)
ls -1 build/release/packages/*.deb build/release/packages/*.tar.gz
