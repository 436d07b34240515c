#!/usr/bin/env bash
# Installs what building and testing the game needs, from Debian's packages, if missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config python3
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libsimpleini-dev libcli11-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core
  appstream desktop-file-utils
)

exec "$(dirname "$0")/install-packages.sh" "${packages[@]}"
