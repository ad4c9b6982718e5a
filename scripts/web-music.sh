#!/usr/bin/env bash
# The four music tracks rendered by the native FluidSynth renderer (the same
# every time) and encoded as Opus (in Ogg) for the page's Web Audio player.
# Usage: web-music.sh NATIVE_BUILD OUT_DIR
set -euo pipefail
native=$1 out=$2
tracks=(start tessara boss clear)
fresh=1
for name in "${tracks[@]}"; do
  [ "$out/$name.opus" -nt "$native/game/$name.mid" ] || fresh=0
done
rm -rf "$out/wav"
[ "$fresh" -eq 1 ] && exit 0
mkdir -p "$out/wav"
"$native/tools/audiogen/tessara_audiogen" --render-audio "$out/wav" >/dev/null
for name in "${tracks[@]}"; do
  wav=$out/wav/$name.wav opus=$out/$name.opus
  ffmpeg -nostdin -loglevel error -y -i "$wav" -c:a libopus -b:a 64k -map_metadata -1 \
    -fflags +bitexact "$opus"
done
rm -rf "$out/wav"
