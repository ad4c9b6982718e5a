#!/bin/bash
# The web edition in headless Chromium (driven by playwright-core, the same
# package the ranking service's browser test uses), against the native game.
# Usage: run_web_test.sh TEST.mjs GAME_DIR SOURCE_DIR DIST NODE_DIR
# DIST is what scripts/web.sh built; NODE_DIR keeps the npm packages between runs.
set -euo pipefail
test=$1 game=$2 source=$3 dist=$4 node_dir=$5
here=$(cd "$(dirname "$0")" && pwd)
packages=$source/tests/ranking/browser

if [ ! -f "$dist/tessara.wasm" ]; then
  echo "no web edition in $dist: build it with bash scripts/web.sh" >&2
  exit 1
fi
mkdir -p "$node_dir"
if ! cmp -s "$packages/package-lock.json" "$node_dir/package-lock.json" ||
   [ ! -d "$node_dir/node_modules/playwright-core" ]; then
  cp "$packages/package.json" "$packages/package-lock.json" "$node_dir/"
  (cd "$node_dir" && npm ci --no-audit --no-fund >npm.log 2>&1) ||
    { cat "$node_dir/npm.log" >&2; exit 1; }
fi
cp "$here"/*.mjs "$node_dir/"

work=$(mktemp -d /tmp/tessara_web_XXXXXX)
trap 'rm -rf "$work"' EXIT
keys=$source/tests/data/clear_stage.keys
line=$("$game/tessara" --headless --data "$game" --keys "$keys" --save-trace "$work/native.tr")
verified=$("$game/tessara" --headless --data "$game" --trace "$work/native.tr" --verify)
# The clearing run's keys without invincibility earn a record.
grep -v ' down m shift ctrl$' "$keys" >"$work/plain.keys"
plain_score=$("$game/tessara" --headless --data "$game" --keys "$work/plain.keys" |
  sed -n 's/.* score=\([0-9]*\) .*/\1/p')
node "$node_dir/$(basename "$test")" "$dist" "$keys" "$line" "$work/native.tr" "$verified" "$plain_score"
