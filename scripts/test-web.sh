#!/usr/bin/env bash
# Builds the web version (scripts/build-web.sh) and runs its end-to-end tests in Debian's
# headless Chromium, then its size and start-time benchmark. The tests compare the page with
# the desktop build in build/ci (scripts/test.sh builds it first).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build-web.sh

# The browser and node come from Debian's packages when they are missing.
packages=(chromium)
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)
scripts/install-packages.sh "${packages[@]}"

# How long each step takes, for CI's time budget.
started=$SECONDS
took() {
  echo "== web: $1 in $((SECONDS - started)) s"
  started=$SECONDS
}

cd tests/web
# puppeteer-core only: it drives the system's Chromium and downloads no browser of its own.
if [ ! -d node_modules ] || [ package-lock.json -nt node_modules ]; then
  npm ci --no-audit --no-fund
  touch node_modules
fi
took "test tools installed"
SF_DESKTOP_GAME="${SF_DESKTOP_GAME:-$PWD/../../build/ci/app/steelfront}" node --test --test-concurrency=1
took "browser tests run"
cd ../..
echo "== web benchmark"
node bench/web/web_bench.mjs --loads 3
took "benchmark run"
