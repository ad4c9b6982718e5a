#!/usr/bin/env bash
# Runs every fuzz target of build-asan (configured with -DTESSARA_FUZZ=ON, or
# the build folder named by TESSARA_FUZZ_BUILD) for
# SECONDS each, as many at once as there are cores (or FUZZ_JOBS), and prints how many inputs
# each one ran. Each target starts from its committed seeds in
# tests/fuzz/corpus/NAME and keeps what it learns in BUILD/fuzz/corpus/NAME;
# a failing input is saved in BUILD/fuzz/artifacts/ and fails the run.
# TARGET:N runs N processes of one target on its shared corpus (each picks up
# what the others find); the inputs printed are their sum. TARGET@INPUTS stops
# the target once its processes have run that many inputs, freeing the cores
# for the others.
#   bash scripts/fuzz.sh [SECONDS] [TARGET[:N][@INPUTS]...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
shift || true

build=$PWD/${TESSARA_FUZZ_BUILD:-build-asan}
root=$build/fuzz
mkdir -p "$root/corpus" "$root/artifacts" "$root/logs"
source scripts/sanitizer-env.sh
# One input may take at most FUZZ_TIMEOUT seconds (a play of 300 frames takes about one).
export FUZZ_TIMEOUT=${FUZZ_TIMEOUT:-30}
export SDL_AUDIODRIVER=dummy FUZZ_SECONDS=$seconds FUZZ_ROOT=$root FUZZ_BIN=$build/tests/fuzz \
  FUZZ_SEEDS=$PWD/tests/fuzz/corpus

run_target() {
  local spec=$1 workers=1 runs=-1
  if [[ $spec == *@* ]]; then
    runs=${spec##*@}
    spec=${spec%@*}
  fi
  [[ $spec == *:* ]] && workers=${spec##*:}
  local name=${spec%%:*}
  name=${name#fuzz_}
  ((runs < 0)) || runs=$(((runs + workers - 1) / workers))
  local corpus=$FUZZ_ROOT/corpus/$name
  mkdir -p "$corpus"
  rm -f "$FUZZ_ROOT/logs/$name".*.log
  local k pids=()
  # Every path is absolute: the targets work inside a folder of their own.
  for ((k = 1; k <= workers; k++)); do
    "$FUZZ_BIN/fuzz_$name" -max_total_time="$FUZZ_SECONDS" -timeout="$FUZZ_TIMEOUT" -runs="$runs" \
      -print_final_stats=1 -artifact_prefix="$FUZZ_ROOT/artifacts/$name-" \
      "$corpus" "$FUZZ_SEEDS/$name" >"$FUZZ_ROOT/logs/$name.$k.log" 2>&1 &
    pids+=($!)
  done
  local status=ok
  for k in "${pids[@]}"; do wait "$k" || status=failed; done
  echo "$status $workers" >"$FUZZ_ROOT/logs/$name.status"
}
export -f run_target

if [ $# -gt 0 ]; then
  targets=("$@")
else
  targets=()
  for binary in "$build"/tests/fuzz/fuzz_*; do targets+=("$(basename "$binary")"); done
fi
printf '%s\n' "${targets[@]}" | xargs -P "${FUZZ_JOBS:-$(nproc)}" -I{} bash -c 'run_target {}'

failed=0
for target in "${targets[@]}"; do
  name=${target%%[:@]*}
  name=${name#fuzz_}
  read -r status workers <"$root/logs/$name.status"
  runs=$(cat "$root/logs/$name".*.log |
    awk '/^stat::number_of_executed_units:/ { sum += $2; seen = 1 } END { if (seen) print sum }')
  [ "$workers" -gt 1 ] && status="$status ($workers processes)"
  printf '%-10s %12s inputs  %s\n' "$name" "${runs:-?}" "$status"
  if [[ $status != ok* ]]; then
    failed=1
    grep -hE 'ERROR|SUMMARY|Test unit written' "$root/logs/$name".*.log | head -5
  fi
done
exit $failed
