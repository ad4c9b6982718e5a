# Sourced by the scripts that run the game's windows under a virtual X server:
# `start_virtual_display` starts Xvfb on the first free display from 90 on,
# exports DISPLAY and leaves the server's process id in XVFB_PID.
start_virtual_display() {
  local number=90
  while [ -e "/tmp/.X${number}-lock" ]; do number=$((number + 1)); done
  export DISPLAY=":$number"
  Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  XVFB_PID=$!
  sleep 1
}
