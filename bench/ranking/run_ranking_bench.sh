#!/bin/bash
# Figures for the ranking service, each beside a minimal cpp-httplib server
# that stores one SQLite row per request (bench/ranking/reference_server.cpp)
# measured in the same run, with wrk:
#   - one connection: latency of POST /score, GET / and GET /api/ranking;
#   - 100 connections posting entries: SQLite (service and reference), and
#     PostgreSQL (a throwaway cluster, fsync on);
#   - replay verifications per second and worker, against the time the same
#     trace takes to replay inside one process.
# Usage: bench/ranking/run_ranking_bench.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
seconds=${2:-10}
game=$build/game
load=$build/bench/ranking/ranking_load
reference=$build/bench/ranking/ranking_reference_server
post=$root/bench/ranking/post_entries.lua
work=$(mktemp -d /tmp/tessara_rankbench_XXXXXX)
server_pid=
stop_server() {
  if [ -n "$server_pid" ]; then kill -TERM "$server_pid"; wait "$server_pid" || true; fi
  server_pid=
}
trap 'stop_server; rm -rf "$work"' EXIT

# Waits for the "listening on http://HOST:PORT/" line of a started server; sets $port.
await_port() {
  for _ in $(seq 200); do grep -q '/$' "$work/server.out" 2>/dev/null && break; sleep 0.05; done
  port=$(sed -n 's|.*:\([0-9]*\)/$|\1|p' "$work/server.out")
  [ -n "$port" ] || { cat "$work/server.log" >&2; exit 1; }
}

# The service on a free port with limits no load client reaches.
start_service() {
  "$game/tessara-ranking" --listen 127.0.0.1:0 --game-dir "$game" \
    --posts-per-address 100000000 --posts-per-identifier 100000000 \
    --connections-per-address 100000 "$@" >"$work/server.out" 2>"$work/server.log" &
  server_pid=$!
  await_port
}

start_reference() {
  local free
  free=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
  "$reference" "$free" "$work/reference.db" >"$work/server.out" 2>"$work/server.log" &
  server_pid=$!
  await_port
}

# wrk against $port: LABEL CONNECTIONS PATH [post]; one line: rate, p50, p99, non-2xx.
measure() {
  local label=$1 connections=$2 path=$3 script=()
  [ "${4:-}" = post ] && script=(-s "$post")
  local threads=$(( connections < 4 ? connections : 4 ))
  BODIES=$work/bodies.txt wrk -t"$threads" -c"$connections" -d"${seconds}s" --latency \
    "${script[@]}" "http://127.0.0.1:$port$path" >"$work/wrk.out"
  awk -v label="$label" '
    function ms(v) { if (v ~ /us$/) return v / 1000; if (v ~ /ms$/) return v + 0;
                     if (v ~ /s$/) return v * 1000; return v }
    $1 == "50%" { p50 = ms($2) } $1 == "99%" { p99 = ms($2) }
    /^Requests\/sec:/ { rate = $2 } /Non-2xx/ { bad = $NF } /Socket errors/ { errors = $0 }
    END { printf "%-44s %9.0f/s  p50 %7.3f ms  p99 %7.3f ms  non-2xx %d %s\n",
                 label, rate, p50, p99, bad, errors }' "$work/wrk.out"
}

"$load" --bodies 10000 >"$work/bodies.txt"

# An answered entry is on disk, so no post can beat one sync of the disk.
python3 - "$work/sync.bin" <<'PY'
import os, statistics, sys, time
fd = os.open(sys.argv[1], os.O_WRONLY | os.O_CREAT)
times = []
for i in range(200):
    os.pwrite(fd, b"x" * 4096, (i % 16) * 4096)
    start = time.monotonic()
    os.fdatasync(fd)
    times.append((time.monotonic() - start) * 1000)
times.sort()
print("== Disk: one 4 kB write and fdatasync: p50 %.3f ms, p99 %.3f ms"
      % (times[100], times[197]))
PY

echo "== One connection (SQLite, $seconds s each)"
start_service --database "sqlite:$work/ranking.db"
measure "service POST /score" 1 / post
measure "service GET /" 1 /
measure "service GET /api/ranking" 1 /api/ranking
stop_server
start_reference
measure "reference (one insert per request)" 1 / post
stop_server

echo "== 100 connections posting entries"
start_service --database "sqlite:$work/ranking100.db"
measure "service, SQLite" 100 / post
stop_server
start_reference
measure "reference, SQLite" 100 / post
stop_server
export -f start_service stop_server await_port measure
export game load work seconds post port server_pid
PG_FSYNC=on "$root/tests/ranking/with_postgres.sh" bash -c '
  start_service --database "$TESSARA_TEST_POSTGRES_URL"
  measure "service, PostgreSQL" 100 / post
  stop_server'

workers=$(( $(nproc) < 6 ? $(nproc) : 6 ))
echo "== Replay verifications (1 and $workers workers; a play of the game and its trace)"
grep -v ' down m shift ctrl$' "$root/tests/data/clear_stage.keys" >"$work/plain.keys"
score=$("$game/tessara" --headless --data "$game" --keys "$work/plain.keys" \
  --save-trace "$work/plain.tr" | sed -n 's/.* score=\([0-9]*\) .*/\1/p')
(cd "$game" && "$load" --replay "$work/plain.tr" --seconds "$seconds")
# One worker alone, then as many as the machine gives (they share its cores with the bench).
for count in 1 "$workers"; do
  rm -f "$work"/verify.db*
  start_service --database "sqlite:$work/verify.db" --replay-workers "$count" --replay-queue 64
  "$load" --port "$port" --clients "$count" --seconds "$seconds" --trace "$work/plain.tr" \
    --entry-score "$score" --per-worker "$count"
  stop_server
done
