#!/bin/bash
# The web edition's figures against the native game's headless run.
# Usage: bench/web/run_web_bench.sh [BUILD [WEB_BUILD [RUNS]]]
# (defaults build, build-web, 5; the web edition must be built: scripts/web.sh)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build} web=${2:-$root/build-web} runs=${3:-5}
keys=$root/tests/data/clear_stage.keys
node_dir=$web/bench-node
mkdir -p "$node_dir"
if [ ! -d "$node_dir/node_modules/playwright-core" ]; then
  cp "$root/tests/ranking/browser/package.json" "$root/tests/ranking/browser/package-lock.json" \
    "$node_dir/"
  (cd "$node_dir" && npm ci --no-audit --no-fund >npm.log 2>&1)
fi
cp "$root/tests/web/static_server.mjs" "$root/tests/web/browser.mjs" "$root/bench/web/web_bench.mjs" \
  "$node_dir/"
times=()
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  "$build/game/tessara" --headless --data "$build/game" --keys "$keys" >/dev/null
  times+=($((($(date +%s%N) - start) / 1000000)))
done
sorted=$(printf '%s\n' "${times[@]}" | sort -n | tr '\n' ' ')
echo "native: clearing run $(echo "$sorted" | cut -d' ' -f$((runs / 2 + 1))) ms (runs: ${times[*]})"
node "$node_dir/web_bench.mjs" "$web/dist" "$keys" "$runs"
