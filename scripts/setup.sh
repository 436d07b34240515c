#!/usr/bin/env bash
# Installs what building and testing the game needs, from Debian's packages, if missing.
# With --checks also clang and its runtime libraries, for the sanitizer build and the fuzzers,
# and lintian, which checks the .deb.
set -euo pipefail

packages=(
  cmake ninja-build g++ python3
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev
  libsimpleini-dev libcli11-dev nlohmann-json3-dev libexpat1-dev
  libgtest-dev libbenchmark-dev
  fonts-dejavu-core
  appstream desktop-file-utils
  dpkg-dev man-db
  clang-format-14
)
if [ "${1:-}" = "--checks" ]; then
  # Debian 12's clang 14; libFuzzer and the sanitizers' runtimes come in libclang-rt-14-dev.
  packages+=(clang libclang-rt-14-dev lintian)
fi

exec "$(dirname "$0")/install-packages.sh" "${packages[@]}"
