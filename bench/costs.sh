#!/usr/bin/env bash
# The costs a player feels, each beside the reference it is held to, measured
# in one run so that the ratios hold on any machine:
#   conversion  a frame's palette conversion on each pixel path the processor
#               has, against a memcpy of its 1.2 MB of RGB (tessara_bench)
#   start       `tessara --version` and a one-frame headless play against
#               `minimal_qt --version`, a Qt 6 Widgets program built alike
#               that ends before it makes any Qt object, with the libraries
#               each start maps
#   window      the launcher mapped against a minimal Qt window (Xvfb)
#   memory      RSS and PSS of the idle launcher and of a play with music,
#               with each shipped soundfont installed, against the 60 MB aim
#               and a minimal Qt window (Xvfb; medians of MEMORY_RUNS, 3)
#   video       each container's export against the ffmpeg command, and its
#               peak RSS/PSS against 150 MB
#   ranking     the ranking service's bench (its own reference in its output)
# Usage: bench/costs.sh [BUILD_DIR] [STAGE...]   (stages: all by default)
# RUNS (default 11) sets the starts timed; VIDEO_RUNS and VIDEO_FRAMES the
# video exports (default 3 and 900: the game's export starts by loading the
# music's soundfont, a fixed cost that a short video makes look large). A build from before the references
# existed borrows them from another build: MINIMAL_QT names its minimal_qt,
# REFERENCE_BENCH a tessara_bench with BM_MemcpyRgbFrame.
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$(cd "${1:-$ROOT/build}" && pwd)"
shift || true
STAGES="${*:-conversion start window memory video ranking}"
RUNS="${RUNS:-11}"
GAME="$BUILD/game"
MINIMAL="${MINIMAL_QT:-$BUILD/bench/minimal_qt}"
BENCH="$BUILD/bench/tessara_bench"
REFERENCE="${REFERENCE_BENCH:-$BENCH}"
for needed in "$GAME/tessara" "$MINIMAL" "$BENCH" "$REFERENCE"; do
  [ -x "$needed" ] || { echo "no $needed; build first" >&2; exit 1; }
done
source "$ROOT/bench/bench_lib.sh"
game_workspace "$GAME" costs
export XDG_DATA_HOME="$WORK/user" SDL_AUDIODRIVER=dummy
# Qt warns on every start of a window without one.
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
# figure NAME VALUE REFERENCE-NAME REFERENCE UNIT LIMIT: one line of the table.
figure() {
  printf '%-34s %10s %-4s %-22s %10s %-4s ratio %6s (at most %s)\n' "$1" "$2" "$5" "$3" "$4" \
    "$5" "$(ratio "$2" "$4")" "$6"
}

conversion() {
  echo "== conversion: a frame's palette conversion against memcpy of its RGB"
  # Taken in one process, their repetitions interleaved, so that a burst of
  # load elsewhere falls on both alike; a borrowed reference runs apart.
  local options=(--benchmark_repetitions=9 --benchmark_report_aggregates_only=true
    --benchmark_enable_random_interleaving=true --benchmark_format=json)
  if [ "$REFERENCE" = "$BENCH" ]; then
    "$BENCH" --benchmark_filter='BM_MemcpyRgbFrame|BM_ConvertToRgb32' "${options[@]}" 2>/dev/null \
      >"$WORK/conversion.json"
    cp "$WORK/conversion.json" "$WORK/memcpy.json"
  else
    "$REFERENCE" --benchmark_filter=BM_MemcpyRgbFrame "${options[@]}" 2>/dev/null \
      >"$WORK/memcpy.json"
    "$BENCH" --benchmark_filter=BM_ConvertToRgb32 "${options[@]}" 2>/dev/null \
      >"$WORK/conversion.json"
  fi
  local memcpy_us
  memcpy_us=$(jq -r '.benchmarks[] | select(.run_name == "BM_MemcpyRgbFrame" and
    .aggregate_name == "median") | .real_time / 1000' "$WORK/memcpy.json")
  jq -r '.benchmarks[] | select((.run_name | startswith("BM_ConvertToRgb32/")) and
    .aggregate_name == "median" and (.error_occurred | not)) | "\(.label) \(.real_time / 1000)"' \
    "$WORK/conversion.json" | while read -r path us; do
    figure "conversion, $path path" "$(printf '%.1f' "$us")" "memcpy of 1.2 MB" \
      "$(printf '%.1f' "$memcpy_us")" µs 2
  done
}

# The objects the loader maps for one run of a command, by name.
libraries() {
  LD_DEBUG=files LD_DEBUG_OUTPUT="$WORK/ld" "$@" >/dev/null 2>&1 || true
  sed -n 's/.*file=\([^ ]*\) \[0\];  generating link map/\1/p' "$WORK"/ld.* | xargs -n1 basename
  rm -f "$WORK"/ld.*
}

start() {
  echo "== start: median of $RUNS runs each, alternating"
  local game=("$WORK/game/tessara")
  for _ in $(seq "$RUNS"); do
    wall_ms "$MINIMAL" --version >>"$WORK/minimal.ms"
    wall_ms "${game[@]}" --version >>"$WORK/version.ms"
    wall_ms "${game[@]}" --headless --frames 1 >>"$WORK/frame.ms"
  done
  local minimal
  minimal=$(median <"$WORK/minimal.ms")
  figure "tessara --version" "$(median <"$WORK/version.ms")" "minimal_qt --version" "$minimal" ms 2
  figure "tessara --headless --frames 1" "$(median <"$WORK/frame.ms")" "minimal_qt --version" \
    "$minimal" ms 3
  libraries "$MINIMAL" --version >"$WORK/minimal.libs"
  local what
  for what in "--version" "--headless --frames 1"; do
    # shellcheck disable=SC2086  # the options are words
    libraries "${game[@]}" $what >"$WORK/game.libs"
    echo "libraries of tessara $what: $(wc -l <"$WORK/game.libs") (minimal_qt --version:" \
      "$(wc -l <"$WORK/minimal.libs")); beyond the C and C++ runtime:"
    grep -vE '^(libc|libm|libgcc_s|libstdc\+\+|ld-linux.*|libpthread|libdl|librt)\.so' \
      "$WORK/game.libs" | sed 's/\.so.*//' | sort | tr '\n' ' ' | fold -s -w 100 | sed 's/^/  /'
    echo
  done
}

window() {
  echo "== window: the launcher mapped against a minimal Qt window (Xvfb)"
  MINIMAL_QT="$MINIMAL" TIME_TO_SCREEN_ONLY=1 bash "$ROOT/bench/desktop_cost.sh" "$BUILD" "$RUNS" |
    tail -1 |
    awk '{ printf "%-34s %10s s    %-22s %10s s    ratio %6s (at most 2)\n",
      "launcher mapped", $4, "minimal Qt window", $9, $12 }' | tr -d ','
}

memory() {
  echo "== memory: RSS and PSS against a minimal Qt window (Xvfb, MB, at most 60 MB PSS)"
  MINIMAL_QT="$MINIMAL" bash "$ROOT/bench/memory_cost.sh" "$BUILD" "${MEMORY_RUNS:-3}" >"$WORK/memory"
  local minimal_rss minimal_pss what soundfont rss pss
  read -r _ _ minimal_rss minimal_pss < <(grep '^minimal_qt ' "$WORK/memory")
  local mb='{ printf "%.1f", $1 / 1024 }'
  while read -r what soundfont rss pss; do
    [ "$what" = minimal_qt ] && continue
    figure "${what//_/ } RSS, $soundfont" "$(awk "$mb" <<<"$rss")" "minimal Qt window RSS" \
      "$(awk "$mb" <<<"$minimal_rss")" MB "-"
    figure "${what//_/ } PSS, $soundfont" "$(awk "$mb" <<<"$pss")" "minimal Qt window PSS" \
      "$(awk "$mb" <<<"$minimal_pss")" MB "60 MB"
  done <"$WORK/memory"
}

video() {
  echo "== video: each container's export against the ffmpeg command (seconds)"
  bash "$ROOT/bench/video_cost.sh" "$BUILD" "${VIDEO_RUNS:-3}" "${VIDEO_FRAMES:-900}" \
    >"$WORK/video.txt"
  awk 'NR > 1 { printf "%-34s %10s s    %-22s %10s s    ratio %6s (at most 1.15)  %s\n",
      "export " $1, $2, "ffmpeg command", $3, $4, $5 }' "$WORK/video.txt"
  # The limit is the player's: 150 MB, whatever the ffmpeg command holds (shown beside).
  awk 'NR > 1 { split($6, game, "/"); printf "%-34s %10s MB   %-22s %10s MB   ratio %6.2f (at most 1)  ffmpeg command %s MB\n",
      "export " $1 " peak RSS/PSS", $6, "limit", 150, game[2] / 150, $7 }' "$WORK/video.txt"
}

ranking() {
  echo "== ranking: bench/ranking/run_ranking_bench.sh"
  bash "$ROOT/bench/ranking/run_ranking_bench.sh" "$BUILD" 5
}

for stage in $STAGES; do
  case "$stage" in
    # A stage that fails (no X server, no PostgreSQL) leaves the others their figures.
    conversion | start | window | memory | video | ranking) "$stage" || echo "$stage: failed" >&2 ;;
    *) echo "unknown stage $stage" >&2; exit 2 ;;
  esac
done
