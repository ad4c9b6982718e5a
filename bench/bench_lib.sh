# Helpers the bench scripts share; sourced, not run.

source "$(dirname "${BASH_SOURCE[0]}")/../scripts/game_files.sh"

# A scratch folder WORK named for the bench ($2), removed at exit, holding a
# copy of the game folder $1 at WORK/game, so that no bench touches the
# build's records and settings. start_xvfb's exit trap removes WORK too.
game_workspace() {
  WORK="$(mktemp -d "/tmp/tessara_${2}_XXXXXX")"
  trap 'rm -rf "$WORK"' EXIT
  mkdir -p "$WORK/game"
  copy_game_files "$1" "$WORK/game"
}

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

# Brings up a virtual 1920x1080 X server on the first free display from $1
# (DISPLAY exported, XVFB_PID set). On exit the server stops, with the
# process GAME_PID names if any, and the folder WORK is removed.
start_xvfb() {
  local number="$1"
  while [ -e "/tmp/.X${number}-lock" ]; do number=$((number + 1)); done
  export DISPLAY=":$number"
  Xvfb "$DISPLAY" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
  XVFB_PID=$!
  GAME_PID=""
  trap end_xvfb EXIT
  # A busy machine can take seconds to bring the server up.
  for _ in $(seq 300); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
}

end_xvfb() {
  if [ -n "$GAME_PID" ]; then kill "$GAME_PID" 2>/dev/null || true; fi
  kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}

# Busy polling of the window list for a window named $1 (the launcher's by
# default): each look is a few milliseconds.
launcher_window() {
  local found
  for _ in $(seq 3000); do
    found="$(xdotool search --onlyvisible --name "${1:-復刻版}" 2>/dev/null | head -1 || true)"
    if [ -n "$found" ]; then
      echo "$found"
      return 0
    fi
  done
  return 1
}
# The start button is enabled once the start-up's timer has fired and the
# music is loaded: clicks it until the launcher WINDOW goes full screen.
start_play() {
  for _ in $(seq 60); do
    xdotool mousemove --window "$1" 410 286 click 1 2>/dev/null
    sleep 0.5
    if xdotool getwindowgeometry "$1" 2>/dev/null | grep -q 1920x1080; then return 0; fi
  done
  return 1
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
