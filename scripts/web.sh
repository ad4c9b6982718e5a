#!/usr/bin/env bash
# Builds the web edition: everything a web server needs, in build-web/dist/.
#   bash scripts/web.sh
# Needs the native build in build/ (the data files and the music come from its
# tools); builds what of it is missing. Prints one line per stage.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD native=$PWD/build web=$PWD/build-web
dist=$web/dist
# Debian's Emscripten finds its acorn among Debian's Node modules.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
STAGE_LOGS=$web/stage-logs
source scripts/stages.sh

stage "web: dependencies" bash scripts/install-deps.sh
stage "web: sources" bash scripts/web-sources.sh "$web/sources"
if [ ! -f "$native/build.ninja" ]; then
  stage "web: native configure" cmake -S . -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
stage "web: native data" cmake --build "$native" -j6 --target tessara tessara_audiogen
# WebAssembly SIMD, with Emscripten's SSE2 intrinsics on it so that the
# display's SSE2 blit kernels serve the page (the fast clearing run about 2.4
# times quicker than the compiler's vectorised loops), and bulk memory so that
# the blits' row copies are single instructions. Release is already -O3; the
# core throws, so exceptions stay.
flags="-msimd128 -msse2 -mbulk-memory"
stage "web: configure" emcmake cmake -S . -B "$web" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DTESSARA_WEB_SOURCES="$web/sources" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_C_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS=-mbulk-memory
stage "web: build" cmake --build "$web" -j6
stage "web: music" bash scripts/web-music.sh "$native" "$web/music"
stage "web: assemble" bash scripts/web-dist.sh "$native/game" "$web" "$dist"
echo "web edition in $dist"
