#!/usr/bin/env bash
# Builds the game and its tests a second time in build-asan with clang,
# AddressSanitizer and UndefinedBehaviorSanitizer, and runs the whole test
# suite there.
# Any sanitizer report (including a leak at exit) fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DTESSARA_SANITIZE=ON -DTESSARA_BENCH=OFF
cmake --build build-asan

source scripts/sanitizer-env.sh
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
ctest --test-dir build-asan --output-on-failure -j "$(nproc)"

