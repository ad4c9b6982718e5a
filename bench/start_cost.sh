#!/usr/bin/env bash
# What a start costs, two builds side by side in one run: the shared libraries
# the dynamic loader maps (LD_DEBUG=files), and the median wall time over RUNS
# runs of `tessara --version` and of the headless clearing run
# (`tessara --headless --keys tests/data/clear_stage.keys`). The runs of the
# two builds alternate, so a busy machine weighs on both alike.
# Usage: bench/start_cost.sh BEFORE_BUILD_DIR [AFTER_BUILD_DIR] [RUNS]
# Each build's game runs on a copy of its game folder with its own per-user
# folder, so the builds' records and settings stay untouched.
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BEFORE="$(cd "$1" && pwd)"
AFTER="$(cd "${2:-$ROOT/build}" && pwd)"
RUNS="${3:-10}"
KEYS="$ROOT/tests/data/clear_stage.keys"
source "$ROOT/scripts/game_files.sh"
WORK="$(mktemp -d /tmp/tessara_start_XXXXXX)"
trap 'rm -rf "$WORK"' EXIT
for side in before after; do
  build=$BEFORE
  [ "$side" == after ] && build=$AFTER
  [ -x "$build/game/tessara" ] || { echo "no game at $build/game; build first" >&2; exit 1; }
  mkdir -p "$WORK/$side"
  copy_game_files "$build/game" "$WORK/$side"
done
export XDG_DATA_HOME="$WORK/user" SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=offscreen

# Objects the loader mapped for one run: the program, its libraries and any opened later.
libraries() {
  local side=$1
  shift
  (cd "$WORK/$side" && LD_DEBUG=files LD_DEBUG_OUTPUT="$WORK/ld" ./tessara "$@" >/dev/null 2>&1)
  cat "$WORK"/ld.* | grep -c 'generating link map'
  rm -f "$WORK"/ld.*
}
# Milliseconds of wall time for one run.
wall_ms() {
  local side=$1 start end
  shift
  start=$(date +%s%N)
  (cd "$WORK/$side" && ./tessara "$@" >/dev/null 2>&1)
  end=$(date +%s%N)
  echo $(((end - start) / 1000)) | awk '{ printf "%.1f\n", $1 / 1000 }'
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

for i in $(seq "$RUNS"); do
  for side in before after; do
    wall_ms "$side" --version >>"$WORK/$side.version"
    wall_ms "$side" --headless --keys "$KEYS" >>"$WORK/$side.clear"
  done
done

printf '%-8s %10s %10s %12s %12s\n' build "libs" "libs" "--version" "clearing"
printf '%-8s %10s %10s %12s %12s\n' "" "--version" "clearing" "median ms" "median ms"
for side in before after; do
  printf '%-8s %10s %10s %12s %12s\n' "$side" "$(libraries "$side" --version)" \
    "$(libraries "$side" --headless --keys "$KEYS")" \
    "$(median <"$WORK/$side.version")" "$(median <"$WORK/$side.clear")"
done
