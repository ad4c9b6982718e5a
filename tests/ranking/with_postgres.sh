#!/bin/bash
# Runs a command against a throwaway PostgreSQL cluster: initdb in a fresh
# folder, a server that listens only on a unix socket in that folder, and
# TESSARA_TEST_POSTGRES_URL naming its "postgres" database. The cluster is
# stopped and removed afterwards, whatever the command does.
# initdb refuses to run as root: as root the cluster belongs to the
# "postgres" account. PG_FSYNC=on keeps the server's fsync (off by default:
# the cluster is thrown away, and tests need no durability across a crash);
# PG_OPTIONS adds server options ("-c name=value ...").
set -euo pipefail
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
if [ -z "$bin" ] || [ ! -x "$bin/initdb" ]; then
  echo "with_postgres: no PostgreSQL server programs (Debian package postgresql)" >&2
  exit 1
fi
dir=$(mktemp -d /tmp/tessara_pg_XXXXXX)
as_owner() { "$@"; }
if [ "$(id -u)" = 0 ]; then
  chown postgres: "$dir"
  as_owner() { runuser -u postgres -- "$@"; }
fi
cleanup() {
  as_owner "$bin/pg_ctl" -D "$dir/data" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$dir"
}
trap cleanup EXIT
as_owner "$bin/initdb" -D "$dir/data" -U postgres --auth=trust -E UTF8 --no-locale >"$dir/initdb.log" 2>&1 ||
  { cat "$dir/initdb.log" >&2; exit 1; }
as_owner "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w \
  -o "-c listen_addresses='' -k $dir -c fsync=${PG_FSYNC:-off} -c max_connections=200 ${PG_OPTIONS:-}" start >/dev/null ||
  { cat "$dir/server.log" >&2; exit 1; }
export TESSARA_TEST_POSTGRES_URL="postgresql://postgres@/postgres?host=$dir"
"$@"
