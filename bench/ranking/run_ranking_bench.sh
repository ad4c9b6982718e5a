#!/bin/bash
# Figures for the ranking service, each beside a minimal cpp-httplib server
# that stores one SQLite row per request (bench/ranking/reference_server.cpp)
# measured in the same run, with wrk (posts in three rounds, taking turns):
#   - one connection: latency of POST /score, GET / and GET /api/ranking;
#   - 100 connections posting entries: SQLite (service and reference), and
#     PostgreSQL (a throwaway cluster, fsync on) against SQLite;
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
pids=()
stop_all() {
  for pid in "${pids[@]}"; do kill -TERM "$pid"; wait "$pid" || true; done
  pids=()
}
trap 'stop_all; rm -rf "$work"' EXIT

# Waits for the "listening on http://HOST:PORT/" line of server NAME; sets NAME_port.
await_port() {
  local name=$1 found=
  for _ in $(seq 200); do grep -q '/$' "$work/$name.out" 2>/dev/null && break; sleep 0.05; done
  found=$(sed -n 's|.*:\([0-9]*\)/$|\1|p' "$work/$name.out")
  [ -n "$found" ] || { cat "$work/$name.log" >&2; exit 1; }
  printf -v "${name}_port" '%s' "$found"
}

# start_service NAME ARGS...: the service on a free port with limits no load client reaches.
start_service() {
  local name=$1
  shift
  "$game/tessara-ranking" --listen 127.0.0.1:0 --game-dir "$game" \
    --posts-per-address 100000000 --posts-per-identifier 100000000 \
    --connections-per-address 100000 "$@" >"$work/$name.out" 2>"$work/$name.log" &
  pids+=($!)
  await_port "$name"
}

start_reference() {
  local free
  free=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
  "$reference" "$free" "$work/reference.db" >"$work/reference.out" 2>"$work/reference.log" &
  pids+=($!)
  await_port reference
}

# measure LABEL PORT CONNECTIONS PATH SECONDS [post]: one line of wrk's figures.
measure() {
  local label=$1 at=$2 connections=$3 path=$4 duration=$5 script=()
  [ "${6:-}" = post ] && script=(-s "$post")
  local threads=$(( connections < 4 ? connections : 4 ))
  BODIES=$work/bodies.txt wrk -t"$threads" -c"$connections" -d"${duration}s" --latency \
    "${script[@]}" "http://127.0.0.1:$at$path" >"$work/wrk.out"
  awk -v label="$label" '
    function ms(v) { if (v ~ /us$/) return v / 1000; if (v ~ /ms$/) return v + 0;
                     if (v ~ /s$/) return v * 1000; return v }
    $1 == "50%" { p50 = ms($2) } $1 == "99%" { p99 = ms($2) }
    /^Requests\/sec:/ { rate = $2 } /Non-2xx/ { bad = $NF } /Socket errors/ { errors = $0 }
    END { printf "%-40s %9.0f/s  p50 %7.3f ms  p99 %7.3f ms  non-2xx %d %s\n",
                 label, rate, p50, p99, bad, errors }' "$work/wrk.out"
}

# side_by_side CONNECTIONS LABEL PORT LABEL PORT: posts to each in turn, three
# rounds, so that a disk or a machine whose speed changes meanwhile weighs on both.
side_by_side() {
  local connections=$1 round
  for round in 1 2 3; do
    measure "$2 ($round)" "$3" "$connections" / "$(( (seconds + 2) / 3 ))" post
    measure "$4 ($round)" "$5" "$connections" / "$(( (seconds + 2) / 3 ))" post
  done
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

echo "== One connection (SQLite)"
start_service one --database "sqlite:$work/ranking.db"
start_reference
side_by_side 1 "service POST /score" "$one_port" "reference" "$reference_port"
measure "service GET /" "$one_port" 1 / "$seconds"
measure "service GET /api/ranking" "$one_port" 1 /api/ranking "$seconds"
stop_all

echo "== 100 connections posting entries"
rm -rf "$work"/reference.db*
start_service sqlite --database "sqlite:$work/ranking100.db"
start_reference
side_by_side 100 "service, SQLite" "$sqlite_port" "reference, SQLite" "$reference_port"
export -f start_service await_port measure side_by_side
export game load work seconds post sqlite_port
# The statements that wrote the entries, each a trip to the server: counted
# by pg_stat_statements once the service has ended.
cat >"$work/statements.sql" <<'SQL'
SELECT format('PostgreSQL, per entry: %s BEGIN, %s COMMIT, %s statements inserting entries',
              round(sum(calls) FILTER (WHERE query = 'BEGIN') / n, 4),
              round(sum(calls) FILTER (WHERE query = 'COMMIT') / n, 4),
              round(sum(calls) FILTER (WHERE query ILIKE '%insert into entries%') / n, 4))
FROM pg_stat_statements, (SELECT count(*)::numeric AS n FROM entries) AS e GROUP BY n
SQL
PG_FSYNC=on PG_OPTIONS="-c shared_preload_libraries=pg_stat_statements" \
  "$root/tests/ranking/with_postgres.sh" bash -c '
  pids=()
  psql -q "$TESSARA_TEST_POSTGRES_URL" -c "CREATE EXTENSION pg_stat_statements"
  start_service postgres --database "$TESSARA_TEST_POSTGRES_URL"
  side_by_side 100 "service, PostgreSQL" "$postgres_port" "service, SQLite" "$sqlite_port"
  kill -TERM "${pids[@]}"; wait
  psql -At "$TESSARA_TEST_POSTGRES_URL" -f "$work/statements.sql"'
stop_all

workers=$(( $(nproc) < 6 ? $(nproc) : 6 ))
echo "== Replay verifications (1 and $workers workers; a play of the game and its trace)"
grep -v ' down m shift ctrl$' "$root/tests/data/clear_stage.keys" >"$work/plain.keys"
score=$("$game/tessara" --headless --data "$game" --keys "$work/plain.keys" \
  --save-trace "$work/plain.tr" | sed -n 's/.* score=\([0-9]*\) .*/\1/p')
(cd "$game" && "$load" --replay "$work/plain.tr" --seconds "$seconds")
# One worker alone, then as many as the machine gives (they share its cores with the bench).
for count in 1 "$workers"; do
  rm -rf "$work"/verify.db*
  start_service verify --database "sqlite:$work/verify.db" --replay-workers "$count" \
    --replay-queue 64
  "$load" --port "$verify_port" --clients "$count" --seconds "$seconds" --trace "$work/plain.tr" \
    --entry-score "$score" --per-worker "$count"
  stop_all
done
