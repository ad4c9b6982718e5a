#!/usr/bin/env bash
# Starts the real game under a virtual X server and takes screenshots of the
# launcher, the text window, the record window, the options window, the trace chooser and a play.
# Usage: scripts/screenshots.sh [BUILD_DIR] [OUT_DIR]
# The game runs on a copy of the game folder (copied, never linked), so the
# build's own record and settings files stay untouched. A first place of 300 is put in that copy's
# record table so that the reward button opens the chooser.
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
source "$ROOT/scripts/game_files.sh"
BUILD="$(cd "${1:-$ROOT/build}" && pwd)" || { echo "no build folder ${1:-}" >&2; exit 1; }
OUT="${2:-$BUILD/screenshots}"
mkdir -p "$OUT"
OUT="$(cd "$OUT" && pwd)"
GAME="$BUILD/game"
[ -x "$GAME/tessara" ] || { echo "no game at $GAME; build first" >&2; exit 1; }

need=()
command -v Xvfb >/dev/null || need+=(xvfb)
command -v xauth >/dev/null || need+=(xauth)
command -v xdotool >/dev/null || need+=(xdotool)
command -v import >/dev/null || need+=(imagemagick)
if [ ${#need[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then SUDO=(); else SUDO=(sudo); fi
  "${SUDO[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

WORK="$(mktemp -d "${TMPDIR:-/tmp}/tessara_shots_XXXXXX")"
XVFB_PID=""
GAME_PID=""
cleanup() {
  [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT
# Only the game's own files, copied: the sample table below must never reach
# the build's record files.
copy_game_files "$GAME" "$WORK"
# Row 1 "0300 TIV", rows 2-5 "0100 TIV" .. "0020 TIV", no proof code.
for score in 0300 0100 0060 0040 0020; do
  printf '\x08%-30s' "$score TIV"
done > "$WORK/tivx_sht.dat"
head -c 25 /dev/zero >> "$WORK/tivx_sht.dat"
# Two traces for the chooser's list.
head -c 10000 /dev/zero > "$WORK/My_Trace.tr"
head -c 10000 /dev/zero > "$WORK/friend.tr"

source "$ROOT/scripts/virtual_display.sh"
start_virtual_display

export XDG_DATA_HOME="$WORK/user"
(cd "$WORK" && QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy exec ./tessara) &
GAME_PID=$!

shot() { sleep "${2:-1}"; import -window root "$OUT/$1.png"; echo "$OUT/$1.png"; }
# The first visible window whose title matches, waiting for it a while.
window() { timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -1; }
# Clicks at a point of a window's client area.
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; }

LAUNCHER="$(window "復刻版")"
shot launcher 3

click "$LAUNCHER" 97 288  # 物　語
TEXT="$(window "^Tessara$")"
shot text_window
click "$TEXT" 514 374  # 閉じる

click "$LAUNCHER" 219 320  # 最高得点
RECORD="$(window "Tessaraの記録")"
shot record_window
click "$RECORD" 282 231  # 閉じる

click "$LAUNCHER" 411 166  # 詳しい設定…
window "詳しい設定" >/dev/null
shot options_window
xdotool key Escape  # the options window has the focus

click "$LAUNCHER" 466 325  # ご褒美
CHOOSER="$(window "トレース")"
shot trace_chooser
click "$CHOOSER" 406 279  # キャンセル

click "$LAUNCHER" 410 286  # Tessara－開始
shot play_opening 2
shot play 4
xdotool key Escape
shot launcher_after_play 2
