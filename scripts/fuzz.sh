#!/usr/bin/env bash
# Builds the fuzz targets (clang's libFuzzer, with the sanitizers) and runs each one for
# SECONDS (default 20), all at the same time. The seeds are read from tests/fuzz/corpus/<name>
# and never written: what a run finds goes to a scratch folder, and an input that broke a
# target is kept in build/fuzz/findings/ and the run fails.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
scripts/setup.sh --checks
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

findings=build/fuzz/findings
mkdir -p "$findings"
# The save file's target commits two saves per input, each flushed to the disk: in memory
# (where flushing costs nothing) it tries many times as many inputs.
scratch=${TMPDIR:-/tmp}
[ -d /dev/shm ] && [ -w /dev/shm ] && scratch=/dev/shm
work=$(mktemp -d "$scratch/sf_fuzz_run.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tmp"
# The game's own files are seeds too.
extra_seeds() {
  case "$1" in
    scene) cp assets/scenes/*.json "$work/$1/" ;;
    sprites) cp assets/sprites.json "$work/$1/" ;;
  esac
}

names=(script save_file scene sprites)
pids=()
for name in "${names[@]}"; do
  mkdir -p "$work/$name"
  extra_seeds "$name"
  TMPDIR="$work/tmp" build/fuzz/tests/fuzz/"${name}_fuzz" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$findings/$name-" "$work/$name" "tests/fuzz/corpus/$name" \
    >"$work/$name.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!names[@]}"; do
  name=${names[$i]}
  if wait "${pids[$i]}"; then
    echo "== fuzz $name: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$work/$name.log" | grep -o '[0-9]*$') inputs in ${seconds} s, no fault"
  else
    failed=1
    echo "== fuzz $name FAILED; its input is in $findings/"
    tail -n 40 "$work/$name.log"
  fi
done
exit "$failed"
