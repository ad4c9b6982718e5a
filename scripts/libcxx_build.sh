#!/usr/bin/env bash
# Compiles every library of the game, the ranking service and the tools a
# second time with clang and LLVM's libc++ in build-libcxx, so that code
# leaning on what libstdc++ happens to include is caught. Compile only: Qt,
# GoogleTest and the other system libraries are built against libstdc++, so
# nothing is linked but the video plugin, which needs only FFmpeg's C libraries.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/stages.sh
stage "libc++ configure" env CC=clang CXX=clang++ cmake -S . -B build-libcxx -G Ninja \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS=-stdlib=libc++ -DTESSARA_BENCH=OFF
stage "libc++ compile" cmake --build build-libcxx --target tessara_files tessara_audio \
  tessara_display tessara_sound tessara_records tessara_world tessara_play \
  tessara_launcher tessara_platform tessara_replay_host tessara_frontend_common tessara_headless \
  tessara_frontend tessara_video_plugin tessara_ranking tessara_assetgen_lib tessara_audiogen_lib
