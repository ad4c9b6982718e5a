#!/usr/bin/env bash
# The fuzz targets for longer than CI runs them: an hour each by default.
#   bash scripts/fuzz-long.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-3600}
shift || true
exec bash scripts/fuzz.sh "$seconds" "$@"
