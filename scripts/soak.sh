#!/usr/bin/env bash
# The soak: PLAYS headless plays of the whole stage, each from its own random
# trace with invincibility on, first one after another in one process
# (tessara_soak, which also fails when the heap grows from play to play),
# then each in a fresh `tessara --headless` process, as many at once as there
# are cores. By default in the sanitizer build, so any report fails the soak.
# Prints the frames per second and the peak memory of both.
#   bash scripts/soak.sh [PLAYS] [BUILD_FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
plays=${1:-300}
build=$PWD/${2:-build-asan}
source scripts/sanitizer-env.sh
cmake --build "$build" --target tessara tessara_soak

echo "== $plays plays in one process"
failed=0
"$build/tools/soak/tessara_soak" "$build/game" "$plays" >"$build/soak.log" || failed=1
tail -n 3 "$build/soak.log"

echo "== $plays plays in fresh processes"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/tools/soak/tessara_soak" "$build/game" "$plays" "$work"
# Each play writes its summary to N.out; /usr/bin/time puts its peak memory
# and seconds in N.time, after a line of its own when the status was not 0.
seq 1 "$plays" | xargs -P "$(nproc)" -I{} sh -c '/usr/bin/time -f "%M %e" -o "$1/$2.time" \
  "$0" --headless --trace "$1/$2.tr" --keys "$1/invincible.keys" >"$1/$2.out" 2>"$1/$2.err"' \
  "$build/game/tessara" "$work" {} || true

for i in $(seq 1 "$plays"); do
  if [ "$(wc -l <"$work/$i.time")" -ne 1 ] || ! grep -q "^passes=" "$work/$i.out"; then
    echo "play $i failed:" && cat "$work/$i.time" "$work/$i.out" "$work/$i.err"
    failed=1
  fi
done
# A play whose craft never brings the escort down runs until its trace ends.
endings=$(cat "$work"/*.out | grep -c " phase=5 " || true)
frames=$(sed -n 's/.* frames=\([0-9]*\) .*/\1/p' "$work"/*.out | awk '{ n += $1 } END { print n }')
tail -q -n 1 "$work"/*.time | awk -v plays="$plays" -v frames="$frames" -v endings="$endings" '
  { if ($1 > peak) peak = $1; if (low == 0 || $1 < low) low = $1; seconds += $2 }
  END { printf "plays=%d endings=%d frames=%d fps=%.0f peak_kb=%d lowest_kb=%d\n",
        plays, endings, frames, frames / seconds, peak, low }'
exit $failed
