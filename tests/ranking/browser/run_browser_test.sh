#!/bin/bash
# The game exports its ranking page pointing at a ranking service of this
# build, and headless Chromium (driven by playwright-core) submits it.
# Usage: run_browser_test.sh GAME_DIR SOURCE_DIR NODE_DIR [WEB_DIST]
# NODE_DIR keeps the npm packages between runs. With WEB_DIST (the web
# edition scripts/web.sh builds) the service serves it, and the verified
# entry's watch link must replay the play to its score. Exit 77 (skipped) only when
# Node.js is missing or the packages cannot be fetched.
set -euo pipefail
game=$1 source=$2 node_dir=$3 web_dist=${4:-}
here=$(cd "$(dirname "$0")" && pwd)
source "$source/scripts/game_files.sh"

if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  echo "SKIPPED: the browser test needs Node.js 20 or later with npm"
  exit 77
fi
mkdir -p "$node_dir"
if ! cmp -s "$here/package-lock.json" "$node_dir/package-lock.json" ||
   [ ! -d "$node_dir/node_modules/playwright-core" ]; then
  cp "$here/package.json" "$here/package-lock.json" "$node_dir/"
  if ! (cd "$node_dir" && npm ci --no-audit --no-fund >npm.log 2>&1); then
    echo "SKIPPED: npm could not install playwright-core (see $node_dir/npm.log)"
    exit 77
  fi
fi
cp "$here/browser_test.mjs" "$node_dir/"

work=$(mktemp -d /tmp/tessara_browser_XXXXXX)
service_pid=
cleanup() {
  [ -n "$service_pid" ] && kill -TERM "$service_pid" 2>/dev/null && wait "$service_pid" || true
  rm -rf "$work"
}
trap cleanup EXIT

web=()
if [ -n "$web_dist" ]; then
  [ -f "$web_dist/tessara.wasm" ] ||
    { echo "no web edition in $web_dist: build it with bash scripts/web.sh" >&2; exit 1; }
  web=(--web-dir "$web_dist")
fi
"$game/tessara-ranking" --listen 127.0.0.1:0 --database "sqlite:$work/ranking.db" \
  --game-dir "$game" "${web[@]}" >"$work/service.out" 2>"$work/service.log" &
service_pid=$!
for _ in $(seq 200); do
  grep -q '/$' "$work/service.out" 2>/dev/null && break
  sleep 0.05
done
port=$(sed -n 's|.*:\([0-9]*\)/$|\1|p' "$work/service.out")
[ -n "$port" ] || { cat "$work/service.log"; exit 1; }

# A copy of the game whose record table the game itself wrote: an empty
# table, so that a play without invincibility (the clearing run's keys
# without Shift+Ctrl+M) takes the first place under a Japanese name, CP932
# "～" included, and leaves its trace in tr.dat.
name='ゆき～'
mkdir "$work/game"
copy_game_files "$game" "$work/game"
printf 'RankingEndpoint=http://127.0.0.1:%s/score\n' "$port" >>"$work/game/tessara.ini"
head -c 180 /dev/zero >"$work/game/tivx_sht.dat"
grep -v ' down m shift ctrl$' "$source/tests/data/clear_stage.keys" >"$work/plain.keys"
export XDG_DATA_HOME="$work/user"
# The score the play reaches (entering the record clears it, so ask first).
score=$("$game/tessara" --headless --data "$game" --keys "$work/plain.keys" |
  sed -n 's/.* score=\([0-9]*\) .*/\1/p')
"$work/game/tessara" --headless --data "$work/game" --keys "$work/plain.keys" --name "$name" \
  >/dev/null
page=$("$work/game/tessara" --headless --data "$work/game" --export-ranking)

node "$node_dir/browser_test.mjs" "$page" "$work/game/tr.dat" "$name" "$score" "${web_dist:+watch}"
echo "service log:"
cat "$work/service.log"
