#!/usr/bin/env bash
# The mix as measured, for each installed soundfont: every track rendered
# alone (loudness, L/R correlation, mono loss, DC); the clearing run's effects
# against its music in 3 s windows; and the memory (RSS and PSS from
# /proc/PID/smaps_rollup) of a --wav play 2.5 s in and of the idle launcher
# 6 s after its start.
# Usage: bench/sound_mix.sh [BUILD_DIR]
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$(cd "${1:-$ROOT/build}" && pwd)"
AUDIOGEN="$BUILD/tools/audiogen/tessara_audiogen"
KEYS="$ROOT/tests/data/clear_stage.keys"
source "$ROOT/scripts/game_files.sh"
WORK="$(mktemp -d /tmp/tessara_mix_XXXXXX)"
trap 'rm -rf "$WORK"' EXIT
export XDG_DATA_HOME="$WORK/user" SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=offscreen

# A game folder of its own holding these tessara.ini lines.
game_folder() {
  local dir="$WORK/game$RANDOM"
  mkdir -p "$dir"
  copy_game_files "$BUILD/game" "$dir"
  printf '%s\n' "$@" >> "$dir/tessara.ini"
  echo "$dir"
}

memory() {
  grep -E '^(Rss|Pss):' "/proc/$1/smaps_rollup" | tr -s ' ' | tr '\n' ' '
}

for soundfont in /usr/share/sounds/sf2/FluidR3_GM.sf2 /usr/share/sounds/sf2/TimGM6mb.sf2; do
  [ -r "$soundfont" ] || continue
  name="$(basename "$soundfont" .sf2)"
  mkdir -p "$WORK/$name"
  "$AUDIOGEN" --render-audio "$WORK/$name" --soundfont "$soundfont" > /dev/null
  for track in start tessara boss clear; do
    echo "$name $track: $("$AUDIOGEN" --measure "$WORK/$name/$track.wav")"
  done
  for stem in effects music; do
    volume=MusicVolume=0
    [ "$stem" == music ] && volume=EffectsVolume=0
    dir="$(game_folder "SoundFont=$soundfont" "$volume")"
    "$dir/tessara" --headless --keys "$KEYS" --wav "$WORK/$stem.wav" > /dev/null
  done
  echo "$name effects - music: $("$AUDIOGEN" --measure "$WORK/effects.wav" --against "$WORK/music.wav" | head -1)"
  dir="$(game_folder "SoundFont=$soundfont")"
  "$dir/tessara" --headless --keys "$KEYS" --wav "$WORK/play.wav" > /dev/null &
  pid=$!
  sleep 2.5
  echo "$name play: $(memory $pid)"
  wait $pid
  "$dir/tessara" > /dev/null 2>&1 &
  pid=$!
  sleep 6
  echo "$name idle launcher: $(memory $pid)"
  kill $pid
  wait $pid 2> /dev/null || true
done
