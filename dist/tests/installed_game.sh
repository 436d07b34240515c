#!/usr/bin/env bash
# Starts an installed game the way a player's desktop would, from wherever it was unpacked:
#   installed_game.sh ROOT VERSION [SOURCE_DIR [BUILD_DIR]]
# ROOT is a prefix (or an unpacked tarball) holding bin/steelfront, share/steelfront with the
# fonts and every licence whole, or usr/ of an unpacked .deb holding games/steelfront and
# share/games/steelfront, whose fonts come from the system and whose copyright file refers to
# the system's licences. Checks that it says its version, plays a few seconds headless from the
# title into the market, draws a frame offscreen with its fonts and sprites, and names no folder
# of the machine that built it.
set -euo pipefail
root=$1 version=$2 source_dir=${3:-} build_dir=${4:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "installed game: $*" >&2; exit 1; }

both=(share/applications/com.tarnwick.steelfront.desktop share/metainfo/com.tarnwick.steelfront.metainfo.xml
      share/icons/hicolor/scalable/apps/com.tarnwick.steelfront.svg
      share/icons/hicolor/256x256/apps/com.tarnwick.steelfront.png share/man/man6/steelfront.6.gz
      share/doc/steelfront/README.md)
if [ -e "$root/games/steelfront" ]; then
  game=$root/games/steelfront data=share/games/steelfront
  own=(share/doc/steelfront/copyright share/doc/steelfront/changelog.gz)
  [ ! -e "$root/$data/fonts" ] || fail "the package brings fonts of its own"
  grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    "$root/share/doc/steelfront/copyright" || fail "the copyright file is not machine-readable"
  zcat "$root/share/doc/steelfront/changelog.gz" | head -1 | grep -q "^steelfront ($version) " ||
    fail "the changelog's newest entry is not $version"
else
  game=$root/bin/steelfront data=share/steelfront
  own=("$data/fonts/DejaVuSans.ttf" "$data/fonts/DejaVuSans-Bold.ttf" "$data/fonts/LICENSE"
       share/doc/steelfront/LICENSE share/doc/steelfront/CC-BY-SA-4.0.txt share/doc/steelfront/NEWS.md)
fi
[ -x "$game" ] || fail "no program at $game"
for f in "$data/sprites.json" "$data/icon.svg" "${both[@]}" "${own[@]}"; do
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
