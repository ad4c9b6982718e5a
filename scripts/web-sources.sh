#!/usr/bin/env bash
# Fetches the C sources the web edition compiles besides the game's own
# (zlib, and libsamplerate for the effect mixer) from Debian's source packages into build-web/sources, never into the
# repository. Adds a deb-src entry mirroring the binary one when none exists.
# Usage: web-sources.sh DEST_DIR
set -euo pipefail
dest=$1
[ -f "$dest/zlib/zlib.h" ] && [ -f "$dest/libsamplerate/src/samplerate.c" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then SUDO=(); else SUDO=(sudo); fi
list=/etc/apt/sources.list.d/tessara-deb-src.sources
if ! grep -rqs '^Types:.*deb-src\|^deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  # The main archive only: the security archive's mirrors often carry no sources.
  printf '%s\n' 'Types: deb-src' 'URIs: http://deb.debian.org/debian' 'Suites: bookworm' \
    'Components: main' 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' |
    "${SUDO[@]}" tee "$list" >/dev/null
  "${SUDO[@]}" apt-get update -qq
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/tessara_sources_XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$dest"
for package in zlib libsamplerate0; do
  (cd "$work" && apt-get source -qq "$package" >apt-source.log 2>&1) ||
    { cat "$work/apt-source.log" >&2; exit 1; }
done
for name in zlib libsamplerate; do
  rm -rf "${dest:?}/$name"
  mv "$work/$name"-*/ "$dest/$name"
done
