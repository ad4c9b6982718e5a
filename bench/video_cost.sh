#!/usr/bin/env bash
# A video export against the `ffmpeg` command on the same frames and sound,
# with the same codecs and settings, in one run: a trace of the first FRAMES
# frames of the clearing play is exported by `tessara --headless --video` to
# each container; its frames (--png) and its sound (--wav) go to ffmpeg,
# which scales by nearest neighbour and encodes as the game does. The runs of
# the two alternate, so a busy machine weighs on both alike. The game gives
# x264 and libvpx fewer threads than their own choice, which the ffmpeg
# command keeps. One more run of each measures its peak memory.
# Prints one line a container: median seconds of each, the ratio, ffprobe's
# verdict on the game's file, and the peak RSS and PSS (MB) of each.
# Usage: bench/video_cost.sh [BUILD_DIR] [RUNS] [FRAMES]
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$(cd "${1:-$ROOT/build}" && pwd)"
RUNS="${2:-3}"
FRAMES="${3:-600}"
GAME="$BUILD/game"
[ -x "$GAME/tessara" ] || { echo "no game at $GAME; build first" >&2; exit 1; }
source "$ROOT/bench/bench_lib.sh"
game_workspace "$GAME" video
mkdir -p "$WORK/png"
export XDG_DATA_HOME="$WORK/user" SDL_AUDIODRIVER=dummy

# The game and the reference replace the shell they run in, so that the
# memory sampled is theirs; `run` gives them a shell of their own.
run() { ("$@"); }
game() { cd "$WORK/game" && exec ./tessara --headless "$@" >/dev/null; }
run game --keys "$ROOT/tests/data/clear_stage.keys" --frames "$FRAMES" --save-trace "$WORK/play.tr"
run game --trace "$WORK/play.tr" --png "$WORK/png" --wav "$WORK/sound.wav"

# The codec settings of the game's export, as ffmpeg options.
codec_options() {
  case "$1" in
    mp4) echo "-c:v libx264 -preset veryfast -crf 18 -x264-params bframes=0:rc-lookahead=0:sync-lookahead=0" \
      "-pix_fmt yuv420p -g 44 -c:a aac -b:a 160k" ;;
    # Realtime coding reads no later frame: without look-ahead the stream is the same, byte for byte.
    webm) echo "-c:v libvpx-vp9 -b:v 0 -crf 30 -deadline realtime -cpu-used 8 -row-mt 1" \
      "-lag-in-frames 0 -pix_fmt yuv420p -g 44 -c:a libopus -b:a 160k" ;;
    mkv) echo "-c:v ffv1 -level 3 -slices 12 -pix_fmt bgr0 -g 44 -c:a flac" ;;
  esac
}
seconds() { wall_ms "$@" | awk '{ printf "%.3f\n", $1 / 1000 }'; }
reference() {
  # shellcheck disable=SC2046  # the options are words
  exec ffmpeg -nostdin -y -loglevel error -framerate 1000/45 -i "$WORK/png/frame_%06d.png" \
    -i "$WORK/sound.wav" -vf scale=iw*2:ih*2:flags=neighbor $(codec_options "$1") "$WORK/ref.$1"
}

printf '%-6s %10s %10s %7s  %-10s %-15s %s\n' video "game s" "ffmpeg s" ratio ffprobe \
  "game RSS/PSS" "ffmpeg RSS/PSS"
for container in mp4 webm mkv; do
  for _ in $(seq "$RUNS"); do
    seconds run game --trace "$WORK/play.tr" --video "$WORK/out.$container" \
      >>"$WORK/$container.game"
    seconds run reference "$container" >>"$WORK/$container.ffmpeg"
  done
  read -r game_rss game_pss <<<"$(peak_memory_mb game --trace "$WORK/play.tr" \
    --video "$WORK/out.$container")"
  read -r ffmpeg_rss ffmpeg_pss <<<"$(peak_memory_mb reference "$container")"
  probe=$(ffprobe -v error -show_entries stream=codec_name -of csv=p=0 "$WORK/out.$container" |
    paste -sd+)
  game_s=$(median <"$WORK/$container.game")
  ffmpeg_s=$(median <"$WORK/$container.ffmpeg")
  printf '%-6s %10s %10s %7s  %-10s %-15s %s\n' ".$container" "$game_s" "$ffmpeg_s" \
    "$(echo "$game_s $ffmpeg_s" | awk '{ printf "%.2f", $1 / $2 }')" "$probe" \
    "$game_rss/$game_pss" "$ffmpeg_rss/$ffmpeg_pss"
done
