#!/usr/bin/env bash
# Every path of the repository that HACKING.md names (in backquotes) exists,
# so the guide cannot drift from the tree unnoticed. Placeholders in capitals
# (src/FOLDER, enemy_NAME.cpp) and the build tree are not paths of the tree.
# Usage: hacking_paths.sh SOURCE_DIR
set -uo pipefail
cd "$1" || exit 1
missing=0
checked=0
while read -r path; do
  checked=$((checked + 1))
  [ -e "$path" ] || { echo "HACKING.md names $path, which does not exist" >&2; missing=1; }
done < <(grep -oE '`[^`]+`' HACKING.md | tr -d '`' | tr ' ' '\n' \
  | grep -E '^(src|tests|bench|scripts|packaging|data|tools|\.ci)/|^[A-Z]+\.md$' \
  | grep -vE '[A-Z]{3,}[^.]|[A-Z]{4,}$' | sed 's#/$##' | sort -u)
[ "$checked" -gt 20 ] || { echo "only $checked paths found in HACKING.md" >&2; exit 1; }
[ "$missing" -eq 0 ] && echo "HACKING.md: $checked paths, all present"
