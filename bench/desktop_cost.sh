#!/usr/bin/env bash
# Measures the real program on a virtual X server at 1920x1080:
#   - the launcher's time to screen: from the program's start until its window
#     is mapped, over RUNS starts;
#   - a play's processor share: the launcher's start button is clicked, the
#     opening is let pass, and /proc/PID/stat of the game and of the X server
#     are read over SECONDS seconds (music playing through SDL's dummy driver).
# Usage: bench/desktop_cost.sh [BUILD_DIR] [RUNS] [SECONDS]
# Needs Xvfb and xdotool. The game runs on a copy of the game folder with its
# own per-user folder, so the build's records and settings stay untouched.
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$(cd "${1:-$ROOT/build}" && pwd)"
RUNS="${2:-5}"
SECONDS_MEASURED="${3:-20}"
GAME="$BUILD/game"
[ -x "$GAME/tessara" ] || { echo "no game at $GAME; build first" >&2; exit 1; }

source "$ROOT/scripts/game_files.sh"
WORK="$(mktemp -d /tmp/tessara_cost_XXXXXX)"
copy_game_files "$GAME" "$WORK"

DISPLAY_NUMBER=61
while [ -e "/tmp/.X${DISPLAY_NUMBER}-lock" ]; do DISPLAY_NUMBER=$((DISPLAY_NUMBER + 1)); done
export DISPLAY=":$DISPLAY_NUMBER"
Xvfb "$DISPLAY" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
XVFB_PID=$!
GAME_PID=""
cleanup() {
  if [ -n "$GAME_PID" ]; then kill "$GAME_PID" 2>/dev/null || true; fi
  kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

export XDG_DATA_HOME="$WORK/user" SDL_AUDIODRIVER=dummy
now() { date +%s.%N; }
start_game() {
  (cd "$WORK" && exec ./tessara) &
  GAME_PID=$!
}
stop_game() {
  kill "$GAME_PID" 2>/dev/null || true
  wait "$GAME_PID" 2>/dev/null || true
  GAME_PID=""
}
# Busy polling of the window list: each look is a few milliseconds.
launcher_window() {
  local found
  for _ in $(seq 3000); do
    found="$(xdotool search --onlyvisible --name "復刻版" 2>/dev/null | head -1 || true)"
    if [ -n "$found" ]; then
      echo "$found"
      return 0
    fi
  done
  return 1
}
# utime + stime of a process, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

echo "time to screen (s):"
for _ in $(seq "$RUNS"); do
  begin="$(now)"
  start_game
  launcher_window >/dev/null
  end="$(now)"
  echo "  $(echo "$end - $begin" | bc)"
  stop_game
done

start_game
LAUNCHER="$(launcher_window)"
# The start button is enabled once the start-up's timer has fired and the
# music is loaded: click until the window goes full screen.
started=""
for _ in $(seq 60); do
  xdotool mousemove --window "$LAUNCHER" 410 286 click 1
  sleep 0.5
  if xdotool getwindowgeometry "$LAUNCHER" | grep -q 1920x1080; then started=1; break; fi
done
[ -n "$started" ] || { echo "the play did not start" >&2; exit 1; }
# Past the opening; Ctrl+M keeps the craft alive for the whole measurement.
sleep 2
xdotool key ctrl+m
sleep 4
HZ="$(getconf CLK_TCK)"
game0="$(cpu_ticks "$GAME_PID")"
x0="$(cpu_ticks "$XVFB_PID")"
sleep "$SECONDS_MEASURED"
game1="$(cpu_ticks "$GAME_PID")"
xdotool getwindowgeometry "$LAUNCHER" | grep -q 1920x1080 || echo "the play ended early" >&2
x1="$(cpu_ticks "$XVFB_PID")"
share() { echo "scale=1; 100 * ($2 - $1) / $HZ / $SECONDS_MEASURED" | bc; }
echo "play over ${SECONDS_MEASURED} s: game $(share "$game0" "$game1")% of one core," \
  "X server $(share "$x0" "$x1")%"
stop_game
