#!/usr/bin/env bash
# Builds the game for the web into build/web/: index.html, its code (.js, .wasm) and packed
# assets (.data) named by their content, the web app's manifest, icons and service worker, and a
# brotli (.br) and a gzip (.gz) copy beside each file. Installs what is missing (Debian packages
# only) and builds the SDL2 family from Debian's sources once per machine
# (scripts/web/build-libs.sh).
#   scripts/build-web.sh            build
#   scripts/build-web.sh --serve    build, then serve it on 127.0.0.1 (PORT, default 8080) with
#                                   the compressed copies and cache lifetimes (scripts/web/serve.py)
set -euo pipefail
cd "$(dirname "$0")/.."
serve=0
for arg in "$@"; do
  case "$arg" in
    --serve) serve=1 ;;
    *) echo "usage: scripts/build-web.sh [--serve]" >&2; exit 2 ;;
  esac
done

scripts/setup.sh
scripts/install-packages.sh emscripten node-acorn dpkg-dev python3 ccache brotli gzip
# Emscripten's optimiser needs Debian's acorn, which a node from elsewhere does not look for.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
# Kept between runs: a CI that keeps this folder builds the libraries once, and compiles again
# only the game's files that changed.
export SF_WEB_CACHE="${SF_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/steelfront-web}"

started=$SECONDS
prefix="$(scripts/web/build-libs.sh | tail -n 1)"
echo "== web: libraries ready in $((SECONDS - started)) s"
started=$SECONDS
jobs="${SF_WEB_JOBS:-$(nproc)}"
tree=build/web-cmake
# A tree configured against other libraries (older versions) starts afresh.
[ "$(cat "$tree/libraries" 2>/dev/null)" = "$prefix" ] || { rm -rf "$tree"; mkdir -p "$tree"; echo "$prefix" > "$tree/libraries"; }
emcmake cmake -S . -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSF_WERROR=ON \
  -DSF_TESTS=OFF -DSF_BENCH=OFF -DCMAKE_FIND_ROOT_PATH="$prefix" >/dev/null
EM_COMPILER_WRAPPER=ccache CCACHE_DIR="$SF_WEB_CACHE/ccache" CCACHE_MAXSIZE=1G CCACHE_BASEDIR="$PWD" \
  cmake --build "$tree" -j "$jobs" --target steelfront

out=build/web
python3 scripts/web/stage.py "$tree/app" app/web "$out"
# The copies a server hands to browsers that take them; the originals stay for those that do not.
for f in "$out"/*; do
  gzip -9 -n -k -f "$f"
  brotli -q 11 -k -f "$f"
done
echo "== web: game built in $((SECONDS - started)) s"
echo "The web version is in $out/ (put the folder on any static web server)"

if [ "$serve" -eq 1 ]; then
  port="${PORT:-8080}"
  echo "Serving it at http://127.0.0.1:$port/ (Ctrl+C stops)"
  exec python3 scripts/web/serve.py --port "$port" --bind 127.0.0.1 "$out"
fi
