#!/bin/bash
# Figures for the ranking service: entries per second and latency with 100
# concurrent clients on SQLite and on PostgreSQL (a throwaway cluster), and
# replay verifications per second.
# Usage: bench/ranking/run_ranking_bench.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
seconds=${2:-10}
game=$build/game
load=$build/bench/ranking/ranking_load
work=$(mktemp -d /tmp/tessara_rankbench_XXXXXX)
service_pid=
stop_service() {
  if [ -n "$service_pid" ]; then kill -TERM "$service_pid"; wait "$service_pid" || true; fi
  service_pid=
}
trap 'stop_service; rm -rf "$work"' EXIT

# Starts the service on a free port with limits no load client reaches; sets $port.
start_service() {
  "$game/tessara-ranking" --listen 127.0.0.1:0 --game-dir "$game" --threads 128 \
    --posts-per-address 100000000 --posts-per-identifier 100000000 "$@" \
    >"$work/service.out" 2>"$work/service.log" &
  service_pid=$!
  for _ in $(seq 200); do grep -q '/$' "$work/service.out" 2>/dev/null && break; sleep 0.05; done
  port=$(sed -n 's|.*:\([0-9]*\)/$|\1|p' "$work/service.out")
  [ -n "$port" ] || { cat "$work/service.log" >&2; exit 1; }
}

echo "== SQLite ($work/ranking.db)"
start_service --database "sqlite:$work/ranking.db"
"$load" --port "$port" --clients 100 --seconds "$seconds"
stop_service

echo "== PostgreSQL (throwaway cluster, fsync on)"
export -f start_service stop_service
export game load work seconds
PG_FSYNC=on "$root/tests/ranking/with_postgres.sh" bash -c '
  start_service --database "$TESSARA_TEST_POSTGRES_URL"
  "$load" --port "$port" --clients 100 --seconds "$seconds"
  stop_service'

workers=$(( $(nproc) < 6 ? $(nproc) : 6 ))
echo "== Replay verifications ($workers workers; a play of the game and its trace)"
grep -v ' down m shift ctrl$' "$root/tests/data/clear_stage.keys" >"$work/plain.keys"
score=$("$game/tessara" --headless --data "$game" --keys "$work/plain.keys" \
  --save-trace "$work/plain.tr" | sed -n 's/.* score=\([0-9]*\) .*/\1/p')
start_service --database "sqlite:$work/verify.db" --replay-workers "$workers" --replay-queue 64
"$load" --port "$port" --clients "$workers" --seconds "$seconds" --trace "$work/plain.tr" \
  --entry-score "$score"
stop_service
