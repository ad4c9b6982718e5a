#!/bin/sh
# Before-and-after crops of the redrawn pictures at twice their size, each piece's old
# picture above its new one, for a review of the art.
# Then three moments of the clearing run, played on each folder: old row above new row.
# Usage: scripts/art_review.sh OLD_GAME_DIR NEW_GAME_DIR OUT_DIR
# (whole game folders as the build writes them, each played on a copy; needs ffmpeg)
set -eu
[ $# -eq 3 ] || { echo "usage: $0 OLD_GAME_DIR NEW_GAME_DIR OUT_DIR" >&2; exit 2; }
old=$1 new=$2 out=$3
mkdir -p "$out"

# name, sheet file, left, top, width, height
pieces='
islands kesiki.bmp 15 5 458 216
sea_band kesiki.bmp 0 77 512 29
sea_floor kesiki.bmp 133 322 505 32
bubbles kesiki.bmp 371 3 96 61
rock_coral kesiki.bmp 229 3 127 64
boss_body char2.bmp 118 0 244 156
escort char1.bmp 0 325 116 122
enemy_shots char1.bmp 129 0 60 31
big_shots char1.bmp 408 257 90 25
beam char1.bmp 193 98 127 19
logo font.bmp 211 90 196 57
launcher_title image8.bmp 0 0 337 55
flyin_1_to_6 image1.bmp 0 0 461 321
blasts image2.bmp 0 352 384 63
launch_caption font.bmp 214 150 244 93
'

crop() {  # file left top width height target
  ffmpeg -nostdin -loglevel error -y -i "$1" \
    -vf "crop=$4:$5:$2:$3,scale=iw*2:ih*2:flags=neighbor,pad=iw+8:ih+8:4:4:0x404040" "$6"
}

echo "$pieces" | while read -r name file left top width height; do
  [ -n "$name" ] || continue
  crop "$old/$file" "$left" "$top" "$width" "$height" "$out/.old.png"
  crop "$new/$file" "$left" "$top" "$width" "$height" "$out/.new.png"
  ffmpeg -nostdin -loglevel error -y -i "$out/.old.png" -i "$out/.new.png" -filter_complex vstack \
    "$out/$name.png"
  echo "$out/$name.png"
done
rm -f "$out/.old.png" "$out/.new.png"

keys=$(cd "$(dirname "$0")/.." && pwd)/tests/data/clear_stage.keys
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for side in old new; do
  eval dir=\$$side
  cp -r "$dir" "$work/$side"
  mkdir "$work/$side.frames"
  "$work/$side/tessara" --headless --data "$work/$side" --keys "$keys" \
    --png "$work/$side.frames" --every 50 >/dev/null
  # the sea with its islands, the descent, the escort group in the abyss
  ffmpeg -nostdin -loglevel error -y -i "$work/$side.frames/frame_001700.png" \
    -i "$work/$side.frames/frame_002450.png" -i "$work/$side.frames/frame_003150.png" \
    -filter_complex "[0][1][2]hstack=inputs=3,scale=iw/2:ih/2:flags=neighbor" "$work/$side.png"
done
ffmpeg -nostdin -loglevel error -y -i "$work/old.png" -i "$work/new.png" -filter_complex vstack \
  "$out/scenes.png"
echo "$out/scenes.png"
