# Sourced by the scripts that run the CI stages: `stage NAME COMMAND...` runs
# the command with its output kept in $STAGE_LOGS/NAME.log and prints one line:
# the stage's name, ok or FAILED, and its time. A failed stage then prints its
# log in full, less the lines of tests that passed, and the caller stops.
STAGE_LOGS=${STAGE_LOGS:-$PWD/build/stage-logs}
mkdir -p "$STAGE_LOGS"

stage() {
  local name=$1
  shift
  local log=$STAGE_LOGS/${name// /_}.log
  local start=$SECONDS status=0
  "$@" >"$log" 2>&1 || status=$?
  local took=$((SECONDS - start))
  if [ "$status" -eq 0 ]; then
    printf '%-28s ok      %4d s\n' "$name" "$took"
    # A test stage's closing count, so the run says how many tests it ran.
    grep -m1 -E '^[0-9]+% tests passed' "$log" || true
    return 0
  fi
  printf '%-28s FAILED  %4d s  (exit %d; log %s)\n' "$name" "$took" "$status" "$log"
  grep -v -E '^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed|^ +Start +[0-9]+:' "$log" >&2 || true
  return "$status"
}
