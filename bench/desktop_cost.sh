#!/usr/bin/env bash
# Measures the real program on a virtual X server at 1920x1080:
#   - the launcher's time to screen: from the program's start until its window
#     is mapped, over RUNS starts, against a minimal Qt window (bench/minimal_qt)
#     measured the same way, the two starts alternating;
#   - a play's processor share: the launcher's start button is clicked, the
#     opening is let pass, and /proc/PID/stat of the game and of the X server
#     are read over SECONDS seconds (music playing through SDL's dummy driver).
# Usage: bench/desktop_cost.sh [BUILD_DIR] [RUNS] [SECONDS]
# With TIME_TO_SCREEN_ONLY=1 set, only the first figure; MINIMAL_QT names
# another build's reference program (a build from before it existed).
# Needs Xvfb and xdotool. The game runs on a copy of the game folder with its
# own per-user folder, so the build's records and settings stay untouched.
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$(cd "${1:-$ROOT/build}" && pwd)"
RUNS="${2:-5}"
SECONDS_MEASURED="${3:-20}"
GAME="$BUILD/game"
[ -x "$GAME/tessara" ] || { echo "no game at $GAME; build first" >&2; exit 1; }

source "$ROOT/bench/bench_lib.sh"
game_workspace "$GAME" cost

start_xvfb 61

export XDG_DATA_HOME="$WORK/user" SDL_AUDIODRIVER=dummy
now() { date +%s.%N; }
start_game() {
  (cd "$WORK/game" && exec ./tessara) &
  GAME_PID=$!
}
stop_game() {
  kill "$GAME_PID" 2>/dev/null || true
  wait "$GAME_PID" 2>/dev/null || true
  GAME_PID=""
}
# utime + stime of a process, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

MINIMAL="${MINIMAL_QT:-$BUILD/bench/minimal_qt}"
[ -x "$MINIMAL" ] || { echo "no $MINIMAL; build first" >&2; exit 1; }
echo "time to screen (s): launcher, minimal Qt window"
for _ in $(seq "$RUNS"); do
  begin="$(now)"
  start_game
  launcher_window >/dev/null
  end="$(now)"
  game_s="$(echo "$end - $begin" | bc)"
  stop_game
  begin="$(now)"
  "$MINIMAL" tessara_minimal_window &
  GAME_PID=$!
  launcher_window tessara_minimal_window >/dev/null
  end="$(now)"
  minimal_s="$(echo "$end - $begin" | bc)"
  stop_game
  echo "  $game_s $minimal_s"
  echo "$game_s" >>"$WORK/launcher.times"
  echo "$minimal_s" >>"$WORK/minimal.times"
done
launcher_median="$(median <"$WORK/launcher.times")"
minimal_median="$(median <"$WORK/minimal.times")"
echo "launcher mapped: median $launcher_median s, minimal Qt window $minimal_median s," \
  "ratio $(echo "$launcher_median $minimal_median" | awk '{ printf "%.2f", $1 / $2 }')"
[ -z "${TIME_TO_SCREEN_ONLY:-}" ] || exit 0

start_game
LAUNCHER="$(launcher_window)"
start_play "$LAUNCHER" || { echo "the play did not start" >&2; exit 1; }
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
