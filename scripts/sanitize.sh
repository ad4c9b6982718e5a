#!/usr/bin/env bash
# Builds the game and its tests a second time in build-asan with clang,
# AddressSanitizer and UndefinedBehaviorSanitizer, and runs the whole test
# suite and the committed stage-clearing key script there; then every fuzz
# target for a bounded time (FUZZ_SECONDS each, 30 by default;
# scripts/fuzz-long.sh runs them longer).
# Any sanitizer report (including a leak at exit) fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/stages.sh
stage "sanitizer configure" cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DTESSARA_SANITIZE=ON -DTESSARA_FUZZ=ON -DTESSARA_BENCH=OFF
stage "sanitizer build" cmake --build build-asan

source scripts/sanitizer-env.sh
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
stage "sanitizer tests" ctest --test-dir build-asan --output-on-failure -j "$(nproc)" -LE web

clears_the_stage() {
  local summary
  summary=$(build-asan/game/tessara --headless --keys "$PWD/tests/data/clear_stage.keys")
  echo "$summary"
  [[ "$summary" == *" phase=5 "* ]] || { echo "the key script did not clear the stage" >&2; return 1; }
}
stage "sanitizer key script" clears_the_stage

stage "fuzz ${FUZZ_SECONDS:-30} s each" bash scripts/fuzz.sh "${FUZZ_SECONDS:-30}"
cat "$STAGE_LOGS/fuzz_${FUZZ_SECONDS:-30}_s_each.log"
