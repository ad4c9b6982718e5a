#!/bin/bash
# What abusive clients cost the ranking service of a build: its memory before
# and after one request of 256 MB of header lines, and how long /healthz takes
# (asked from another address) while N connections each send a byte every 2 s.
# Usage: bench/ranking/run_abuse_bench.sh [BUILD_DIR] [SECONDS_PER_STEP]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
seconds=${2:-6}
client=$root/bench/ranking/abuse_client.py
work=$(mktemp -d /tmp/tessara_abuse_XXXXXX)
pid=
stop() { if [ -n "$pid" ]; then kill -TERM "$pid" 2>/dev/null; wait "$pid" || true; fi; pid=; }
trap 'stop; rm -rf "$work"' EXIT
start() {
  rm -rf "$work"/ranking.db*
  "$build/game/tessara-ranking" --listen 127.0.0.1:0 --database "sqlite:$work/ranking.db" \
    --game-dir "$build/game" >"$work/out" 2>"$work/log" &
  pid=$!
  for _ in $(seq 200); do grep -q '/$' "$work/out" 2>/dev/null && break; sleep 0.05; done
  port=$(sed -n 's|.*:\([0-9]*\)/$|\1|p' "$work/out")
}
rss() { awk '/VmRSS/ { print $2 / 1024 " MB" }' "/proc/$pid/status"; }

start
echo "header flood: RSS before $(rss)"
python3 "$client" flood "$port" 256
sleep 1
echo "header flood: RSS after $(rss)"
stop
for count in 16 64 256; do
  start
  python3 "$client" slow "$port" "$count" "$seconds"
  stop
done
