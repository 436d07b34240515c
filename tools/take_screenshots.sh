#!/usr/bin/env bash
# Takes the screenshots of the AppStream entry (dist/screenshots/) with the game itself, on a
# fresh campaign and a fixed seed, offscreen:
#   tools/take_screenshots.sh [GAME]   (default: build/ci/app/steelfront)
set -euo pipefail
cd "$(dirname "$0")/.."
game=${1:-build/ci/app/steelfront}
out=dist/screenshots
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
mkdir -p "$out"
shot() {  # NAME FRAMES SCRIPT
  printf "$3" > "$work/$1.txt"
  rm -rf "$work/data"
  "$game" --offscreen --seed 7 --data-dir "$work/data" --frames "$2" --script "$work/$1.txt" \
    --screenshot "$out/$1.png"
}
shot title 40 ''
# START, show the catalogue, Body 1, Turret 1.
shot market 25 '5 tap 336 544\n10 tap 960 360\n15 tap 288 384\n20 tap 288 672\n'
# ... then BEGIN, ENGAGE, drive, turn the turret and fire.
shot battle 150 '5 tap 336 544\n10 tap 960 360\n15 tap 288 384\n20 tap 288 672\n25 tap 1208 656\n35 tap 640 552\n45 down W\n110 down Left\n135 press Space\n'
ls -l "$out"
