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
xvfb="" game=""
trap '[ -n "$game" ] && kill "$game" 2>/dev/null; [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build_dir" --prefix "$work/prefix" --component game >/dev/null || fail "cmake --install"
display=90
while [ -e "/tmp/.X${display}-lock" ]; do display=$((display + 1)); done
export DISPLAY=":$display"
Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
XDG_DATA_HOME="$work/user" QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy "$work/prefix/bin/tessara" &
game=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --class org.tessara.tessara | head -1)
[ -n "$window" ] || fail "no window of class org.tessara.tessara"
class=$(xprop -id "$window" WM_CLASS)
[[ "$class" == *'"org.tessara.tessara"' ]] || fail "window class: $class"
icon=$(xprop -id "$window" _NET_WM_ICON | head -c 200)
[[ "$icon" == *"_NET_WM_ICON(CARDINAL) = "* ]] || fail "no window icon: $icon"
echo "window identity: ok"
