#!/usr/bin/env bash
# The fuzz targets for longer than CI runs them. Without targets, each runs
# until it has survived its aim (ten million inputs for the file readers, a
# million for the targets that play frames) or SECONDS pass (75 minutes by
# default), with more processes for the slower targets; the counts suit a
# machine of about sixteen cores.
#   bash scripts/fuzz-long.sh [SECONDS] [TARGET[:N][@INPUTS]...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-4500}
shift || true
if [ $# -eq 0 ]; then
  set -- fuzz_effect:8@10000000 fuzz_records:3@10000000 fuzz_user:2@10000000 \
    fuzz_ini:2@10000000 fuzz_bmp:2@10000000 fuzz_palette@10000000 fuzz_settings@10000000 \
    fuzz_options@10000000 fuzz_soundfont@10000000 fuzz_stage:6@1000000 fuzz_keys@1000000 \
    fuzz_trace@1000000
fi
exec bash scripts/fuzz.sh "$seconds" "$@"
