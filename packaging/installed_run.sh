# Shared by the install and package checks: runs an installed program the way
# a player's system would, with a fresh per-user folder, and checks where every
# file went. Usage: check_installed_run ROOT (ROOT/usr or a prefix holding bin/tessara)
check_installed_run() {
  local prefix="$1" home="$2"
  local data="$prefix/share/tessara" user="$home/tessara"
  local before after
  before="$(cd "$data" && ls -A | sort)"
  # A play prints its summary and nothing else; then a record and the ranking page.
  local out err
  out="$(XDG_DATA_HOME="$home" "$prefix/bin/tessara" --headless --frames 60 2>"$home/err")"
  [[ "$out" == passes=1\ frames=60\ * ]] || fail "installed play: $out"
  [ ! -s "$home/err" ] || fail "installed play wrote on stderr: $(cat "$home/err")"
  XDG_DATA_HOME="$home" "$prefix/bin/tessara" --headless --keys "$KEYS" --name "TEST" >/dev/null \
    || fail "installed play with a record"
  XDG_DATA_HOME="$home" "$prefix/bin/tessara" --headless --export-ranking >/dev/null \
    || fail "installed ranking export"
  # The installed program finds its video plugin and makes a video of a replay.
  XDG_DATA_HOME="$home" "$prefix/bin/tessara" --headless --keys "$KEYS" --frames 60 \
    --save-trace "$home/play.trc" >/dev/null || fail "installed play saving a trace"
  env -u TESSARA_VIDEO_PLUGIN XDG_DATA_HOME="$home" "$prefix/bin/tessara" --headless \
    --trace "$home/play.trc" --video "$home/play.mkv" >/dev/null 2>"$home/err" \
    || fail "installed video export: $(cat "$home/err")"
  [ -s "$home/play.mkv" ] || fail "installed video export wrote no file"
  for f in tivx_sht.dat score.htm tessara.usr tessara.lock; do
    [ -f "$user/$f" ] || fail "no $f in the per-user folder $user"
  done
  # With no place to write, a run that would write says so and loses nothing it had.
  touch "$home/file"
  XDG_DATA_HOME="$home/file/sub" "$prefix/bin/tessara" --headless --frames 5 --name X \
    2>"$home/err" >/dev/null || fail "a run without a writable place"
  grep -q "records will not be kept" "$home/err" || fail "no word of the records not kept"
  after="$(cd "$data" && ls -A | sort)"
  [ "$before" == "$after" ] || fail "the installed data folder changed"
  "$prefix/bin/tessara" --version | grep -qx "tessara [0-9.]*" || fail "--version"
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$prefix/bin/tessara" 2>"$home/err"
  [ $? -eq 1 ] && [ "$(wc -l <"$home/err")" -eq 1 ] || fail "window mode without a display"
}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
