#!/usr/bin/env bash
# Starts an installed game the way a player's desktop would, from wherever it was unpacked:
#   installed_game.sh ROOT VERSION [SOURCE_DIR [BUILD_DIR]]
# ROOT holds bin/steelfront and share/steelfront (a prefix, or usr/ of an unpacked .deb).
# Checks that it says its version, plays a few seconds headless from the title into the market,
# draws a frame offscreen with its installed fonts and sprites, and names no folder of the
# machine that built it.
set -euo pipefail
root=$1 version=$2 source_dir=${3:-} build_dir=${4:-}
game=$root/bin/steelfront
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "installed game: $*" >&2; exit 1; }

[ -x "$game" ] || fail "no program at $game"
for f in share/steelfront/sprites.json share/steelfront/icon.svg share/steelfront/fonts/DejaVuSans.ttf \
         share/applications/com.tarnwick.steelfront.desktop share/metainfo/com.tarnwick.steelfront.metainfo.xml \
         share/icons/hicolor/scalable/apps/com.tarnwick.steelfront.svg \
         share/icons/hicolor/256x256/apps/com.tarnwick.steelfront.png share/doc/steelfront/copyright \
         share/steelfront/fonts/LICENSE; do
  [ -f "$root/$f" ] || fail "$f is not installed"
done

said=$("$game" --version)
[ "$said" = "steelfront $version" ] || fail "--version says '$said', not 'steelfront $version'"
grep -q "<release version=\"$version\"" "$root/share/metainfo/com.tarnwick.steelfront.metainfo.xml" ||
  fail "the metainfo's newest release is not $version"

# START on the title, then the market's catalogue.
printf '5 tap 336 544\n10 tap 960 360\n' > "$work/play.txt"
"$game" --headless --data-dir "$work/data" --frames 30 --script "$work/play.txt" --dump "$work/dump.json"
grep -q '"scene": "rBuy"' "$work/dump.json" || fail "the game did not reach the market"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  "$game" --offscreen --data-dir "$work/data" --frames 5 --screenshot "$work/title.png"
[ -s "$work/title.png" ] || fail "no screenshot of the title"

for dir in "$source_dir" "$build_dir"; do
  [ -n "$dir" ] || continue
  if grep -aqF "$dir" "$game"; then fail "the program names $dir"; fi
done
echo "installed game $version starts from $root"
