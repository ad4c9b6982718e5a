#!/usr/bin/env bash
# Puts together what a web server needs for the web edition: the page, the
# core (tessara.js, tessara.wasm), the game's data files with their list, and
# the music. Usage: web-dist.sh GAME_DIR WEB_BUILD DIST
set -euo pipefail
game=$1 web=$2 dist=$3
here=$(cd "$(dirname "$0")" && pwd)
source "$here/game_files.sh"
rm -rf "$dist"
mkdir -p "$dist/data" "$dist/music"
cp "$here/../src/web/page/"* "$dist/"
cp "$web"/src/web/tessara{,-runs}.{js,wasm} "$dist/"
copy_game_files "$game" "$dist/data"
# The programs and the video plugin are no data.
rm -f "$dist/data/tessara" "$dist/data/tessara-ranking" "$dist"/data/*.so
cp "$web/music/"*.opus "$dist/music/"
# The launcher's English, from the translation the desktop window uses.
python3 - "$here/../src/frontend/i18n/tessara_en.ts" "$dist/i18n_en.json" <<'PY'
import json, sys, xml.etree.ElementTree as tree
pairs = {m.findtext('source'): m.findtext('translation')
         for m in tree.parse(sys.argv[1]).iter('message')}
json.dump(pairs, open(sys.argv[2], 'w', encoding='utf-8'), ensure_ascii=False)
PY
# The list of data files the page loads before the core starts.
(cd "$dist/data" && ls | grep -vx files.json | sed 's/.*/"&"/' | paste -sd, | sed 's/.*/[&]/') >"$dist/data/files.json"
