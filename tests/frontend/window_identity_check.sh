#!/usr/bin/env bash
# The installed game's launcher under a virtual X server carries the desktop
# entry's id as its window class and the entry's icon, so that docks match
# the two.
#   tests/frontend/window_identity_check.sh BUILD_DIR
set -uo pipefail
build_dir=$1
command -v Xvfb >/dev/null && command -v xdotool >/dev/null && command -v xprop >/dev/null ||
  { echo "no Xvfb, xdotool or xprop: skipped"; exit 77; }
work=$(mktemp -d /tmp/tessara_identity_XXXXXX)
XVFB_PID="" game=""
trap '[ -n "$game" ] && kill "$game" 2>/dev/null; [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build_dir" --prefix "$work/prefix" --component game >/dev/null || fail "cmake --install"
source "$(dirname "$0")/../../scripts/virtual_display.sh"
start_virtual_display
XDG_DATA_HOME="$work/user" QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy "$work/prefix/bin/tessara" &
game=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --class org.tessara.tessara | head -1)
[ -n "$window" ] || fail "no window of class org.tessara.tessara"
class=$(xprop -id "$window" WM_CLASS)
[[ "$class" == *'"org.tessara.tessara"' ]] || fail "window class: $class"
icon=$(xprop -id "$window" _NET_WM_ICON | head -c 200)
[[ "$icon" == *"_NET_WM_ICON(CARDINAL) = "* ]] || fail "no window icon: $icon"
echo "window identity: ok"
