#!/bin/bash
# Figures of the source tree's shape: lines per folder, the headers with the most
# includers, and how many project headers a translation unit of the game pulls in.
# Usage: bench/architecture_figures.sh BUILD   (BUILD configured with compile commands)
set -euo pipefail
build=$(cd "${1:?usage: architecture_figures.sh BUILD}" && pwd)
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

echo "== lines per folder (src/*, .h and .cpp)"
for dir in src/*/; do
  printf '%-16s %6d\n' "${dir#src/}" "$(find "$dir" -name '*.h' -o -name '*.cpp' | xargs cat | wc -l)"
done

echo "== headers with the most direct includers (src, tests, tools, bench)"
grep -rhoE '#include "[a-z_]+/[a-z0-9_]+\.h"' src tests tools bench |
  sed -E 's/#include "(.*)"/\1/' | sort | uniq -c | sort -rn | head -5

echo "== project headers per translation unit of src/ (excluding the ranking service)"
deps=$(mktemp)
trap 'rm -f "$deps"' EXIT
jq -r '.[] | select(.file | test("/src/") and (test("/src/ranking/") | not)) | .command' \
  "$build/compile_commands.json" | while read -r cmd; do
  source_file=${cmd##* }
  flags=$(sed -E 's/ -o [^ ]+//; s/ -c [^ ]+$//; s/^[^ ]+ //' <<<"$cmd")
  count=$(eval "c++ $flags -MM $source_file" | tr ' \\' '\n\n' | grep -cE "^($root/src|$build/include)/.*\.h$" || true)
  echo "$count ${source_file#"$root"/}"
done | sort -n >"$deps"
total=$(wc -l <"$deps")
echo "translation units: $total"
echo "median: $(awk -v n="$total" 'NR == int((n + 1) / 2) {print $1}' "$deps")"
core=$(grep -E ' src/(play|world|display|sound|records|game|ports)/' "$deps" | awk '{print $1}')
echo "median of the core (play, world, display, sound, records, game, ports): $(sort -n <<<"$core" | awk -v n="$(wc -l <<<"$core")" 'NR == int((n + 1) / 2)')"
echo "largest:"
tail -3 "$deps"

echo "== library graph of the game (cmake --graphviz, project libraries only)"
dot_dir=$(mktemp -d)
trap 'rm -rf "$dot_dir" "$deps"' EXIT
cmake --graphviz="$dot_dir/targets.dot" "$build" >/dev/null
sed -nE 's|.*// (tessara_[a-z_]+) -> (tessara_[a-z_]+)$|\1 -> \2|p' "$dot_dir/targets.dot" |
  grep -vE '_tests|test_support|bench|soak|autopilot|assetgen|audiogen|ranking' | sort -u
