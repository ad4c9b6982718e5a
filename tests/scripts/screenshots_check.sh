#!/usr/bin/env bash
# scripts/screenshots.sh, called with a relative build folder, takes all its
# pictures, leaves the build's record files as they were and leaves no
# temporary folder behind.
#   tests/scripts/screenshots_check.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
build_dir=$2
command -v Xvfb >/dev/null && command -v xdotool >/dev/null && command -v import >/dev/null ||
  { echo "no Xvfb, xdotool or import: skipped"; exit 77; }

fingerprint() {
  for f in tivx_sht.dat rensyu.dat tr.dat settei.dat score.htm; do
    if [ -e "$build_dir/game/$f" ]; then echo "$f $(md5sum <"$build_dir/game/$f")"; else echo "$f none"; fi
  done
}
before=$(fingerprint)
out=$(mktemp -d)
# A temporary folder of this run's own, so that other runs on the machine
# cannot make it look as if one was left behind.
export TMPDIR=$(mktemp -d)
trap 'rm -rf "$out" "$TMPDIR"' EXIT
cd "$(dirname "$build_dir")"
bash "$source_dir/scripts/screenshots.sh" "$(basename "$build_dir")" "$out" >/dev/null
for shot in launcher text_window record_window options_window trace_chooser play_opening play launcher_after_play; do
  [ -s "$out/$shot.png" ] || { echo "missing $shot.png" >&2; exit 1; }
done
[ "$(fingerprint)" == "$before" ] || { echo "the build's record files changed" >&2; exit 1; }
shopt -s nullglob
left=("$TMPDIR"/tessara_shots_*)
[ ${#left[@]} -eq 0 ] || { echo "a temporary folder was left behind: ${left[*]}" >&2; exit 1; }
echo "screenshots taken; the build's files are untouched"
