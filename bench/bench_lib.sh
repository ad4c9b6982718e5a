# Helpers the bench scripts share; sourced, not run.

# The median of the numbers on standard input, one a line.
median() {
  sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Milliseconds of wall time of one run of a command, its output dropped.
wall_ms() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1
  end=$(date +%s%N)
  awk -v ns="$((end - start))" 'BEGIN { printf "%.1f\n", ns / 1e6 }'
}

# The peak resident memory of one run of a command, as "RSS PSS" in MB,
# sampled from /proc/PID/smaps_rollup every 50 ms; its output dropped. The
# command is started with exec in a subshell (pass a function that execs) or
# directly, so that the sampled process is the command itself.
peak_memory_mb() {
  "$@" >/dev/null 2>&1 &
  local pid=$! rss=0 pss=0 now r p
  while kill -0 "$pid" 2>/dev/null; do
    now=$(awk '/^Rss:/ { r = $2 } /^Pss:/ { p = $2 } END { print r + 0, p + 0 }' \
      "/proc/$pid/smaps_rollup" 2>/dev/null || true)
    read -r r p <<<"${now:-0 0}"
    [ "${r:-0}" -gt "$rss" ] && rss=$r
    [ "${p:-0}" -gt "$pss" ] && pss=$p
    sleep 0.05
  done
  wait "$pid" || true
  echo "$((rss / 1024)) $((pss / 1024))"
}
