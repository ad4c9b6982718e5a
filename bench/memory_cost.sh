#!/usr/bin/env bash
# The memory the game holds on a virtual X server, beside a minimal Qt window
# (bench/minimal_qt) measured the same way in the same run: RSS and PSS in
# kB from /proc/PID/smaps_rollup, the median of RUNS starts of each, for
#   - the idle launcher, SETTLE seconds after its start (its music plays);
#   - a play with music, started by the launcher's start button at its
#     default 45 ms frames, SETTLE seconds in (Ctrl+M past the opening keeps
#     the craft alive);
# once for each shipped soundfont installed, chosen through TESSARA_SOUNDFONT.
# Prints one line per figure: WHAT SOUNDFONT RSS PSS (the reference's
# SOUNDFONT is "-").
# Usage: bench/memory_cost.sh [BUILD_DIR] [RUNS] [SETTLE]
# Needs Xvfb and xdotool. MINIMAL_QT names another build's reference program.
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$(cd "${1:-$ROOT/build}" && pwd)"
RUNS="${2:-3}"
SETTLE="${3:-6}"
GAME="$BUILD/game"
MINIMAL="${MINIMAL_QT:-$BUILD/bench/minimal_qt}"
for needed in "$GAME/tessara" "$MINIMAL"; do
  [ -x "$needed" ] || { echo "no $needed; build first" >&2; exit 1; }
done
source "$ROOT/bench/bench_lib.sh"
game_workspace "$GAME" memory

start_xvfb 81
export XDG_DATA_HOME="$WORK/user" SDL_AUDIODRIVER=dummy

# measure KIND COMMAND...: "RSS PSS" of the command SETTLE seconds after
# its start, or, for KIND play, after the start button started a play.
measure() {
  local kind="$1"
  shift
  # The last start's window may linger a moment in the server's list.
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name "復刻版" >/dev/null 2>&1 || break
    sleep 0.1
  done
  (cd "$WORK/game" && exec "$@" >/dev/null 2>&1) &
  GAME_PID=$!
  if [ "$kind" = play ]; then
    if ! start_play "$(launcher_window)"; then
      echo "the play did not start; run left out" >&2
      kill "$GAME_PID" 2>/dev/null || true
      wait "$GAME_PID" 2>/dev/null || true
      return 0
    fi
    sleep 2
    xdotool key ctrl+m
    sleep "$((SETTLE - 2))"
  else
    sleep "$SETTLE"
  fi
  awk '/^Rss:/ { r = $2 } /^Pss:/ { p = $2 } END { print r, p }' "/proc/$GAME_PID/smaps_rollup"
  kill "$GAME_PID" 2>/dev/null || true
  wait "$GAME_PID" 2>/dev/null || true
  GAME_PID=""
}
# figure WHAT SOUNDFONT KIND COMMAND...: the medians of RUNS measurements.
figure() {
  local what="$1" soundfont="$2"
  shift 2
  : >"$WORK/rss"
  : >"$WORK/pss"
  local rss pss
  for _ in $(seq "$RUNS"); do
    read -r rss pss < <(measure "$@") || continue
    echo "$rss" >>"$WORK/rss"
    echo "$pss" >>"$WORK/pss"
  done
  [ -s "$WORK/rss" ] || return 0
  echo "$what $soundfont $(median <"$WORK/rss") $(median <"$WORK/pss")"
}

figure minimal_qt - window "$MINIMAL" tessara_minimal_window
for soundfont in FluidR3_GM TimGM6mb; do
  path="/usr/share/sounds/sf2/$soundfont.sf2"
  [ -r "$path" ] || continue
  export TESSARA_SOUNDFONT="$path"
  figure idle_launcher "$soundfont" window ./tessara
  figure play_with_music "$soundfont" play ./tessara
done
