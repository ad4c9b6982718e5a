#!/usr/bin/env bash
# FFmpeg's libraries come only with the video plugin: a start, a play and
# --version load none of them, --video loads them and makes the file, and a
# missing plugin is a clear refusal with status 2 and no file.
# Usage: video_on_demand.sh PROGRAM KEYS
set -uo pipefail
PROGRAM="$1"
KEYS="$2"
WORK="$(mktemp -d /tmp/tessara_video_XXXXXX)"
trap 'rm -rf "$WORK"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
# The libraries the dynamic loader opened for a run of the program.
loaded() {
  LD_DEBUG=files LD_DEBUG_OUTPUT="$WORK/ld" "$PROGRAM" "$@" >/dev/null 2>&1
  local status=$?
  cat "$WORK"/ld.* | grep -oE 'file=[^ ]+' | sort -u
  rm -f "$WORK"/ld.*
  return $status
}

loaded --version | grep -q libav && fail "--version loads FFmpeg"
loaded --headless --frames 1 | grep -q libav && fail "a headless play loads FFmpeg"
"$PROGRAM" --headless --keys "$KEYS" --frames 60 --save-trace "$WORK/play.trc" >/dev/null \
  || fail "saving a trace"
with_video="$(loaded --headless --trace "$WORK/play.trc" --video "$WORK/play.mkv")" \
  || fail "--video failed"
grep -q 'file=.*libavcodec' <<<"$with_video" || fail "--video made no use of libavcodec"
grep -q 'tessara-video.so' <<<"$with_video" || fail "--video did not open the plugin"
[ -s "$WORK/play.mkv" ] || fail "--video wrote no file"

TESSARA_VIDEO_PLUGIN="$WORK/none.so" "$PROGRAM" --headless --trace "$WORK/play.trc" \
  --video "$WORK/none.mkv" >/dev/null 2>"$WORK/err"
status=$?
[ "$status" -eq 2 ] || fail "a missing plugin gave status $status"
grep -q "needs the plugin tessara-video.so" "$WORK/err" || fail "no word of the plugin: $(cat "$WORK/err")"
[ ! -e "$WORK/none.mkv" ] || fail "a missing plugin left a file"
echo "video on demand: ok"
