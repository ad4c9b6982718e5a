#!/usr/bin/env bash
# One entry point for a fresh machine:
#   bash scripts/setup.sh play   install what is missing, build, start the game
#   bash scripts/setup.sh test   install what is missing, build, run every test,
#                                compile the libraries with libc++ (build-libcxx),
#                                then test again under the sanitizers (build-asan)
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-play}

case "$mode" in
  play)
    bash scripts/install-deps.sh
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build build
    exec build/game/tessara
    ;;
  test)
    # One line per stage with its result and time; a failure prints its log.
    source scripts/stages.sh
    stage "dependencies" bash scripts/install-deps.sh
    stage "format" bash scripts/check-format.sh
    stage "configure" cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
    stage "build" cmake --build build
    # The web edition, which the tests of label "web" open in Chromium.
    bash scripts/web.sh
    export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
    stage "tests" ctest --test-dir build --output-on-failure -j "$(nproc)"
    bash scripts/libcxx_build.sh
    bash scripts/sanitize.sh
    ;;
  *) echo "usage: $0 play|test" >&2; exit 2 ;;
esac
