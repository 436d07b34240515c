#!/usr/bin/env bash
# Sets up, builds the release version and makes its packages: a .tar.gz (unpack anywhere, run
# bin/steelfront) in build/release/packages/, and a .deb (Debian and its derivatives; built
# with Debian's hardening flags and layout) in build/deb/packages/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release
(cd build/release && cpack -B packages)
cmake --preset deb >/dev/null
cmake --build --preset deb
(cd build/deb && cpack -B packages)
ls -1 build/deb/packages/*.deb build/release/packages/*.tar.gz
