#!/usr/bin/env bash
# Installs the Debian packages Tessara needs, skipping those already present.
# Works as root or through sudo.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config clang-format
  qt6-base-dev libgl-dev
  libsdl2-dev
  libfluidsynth-dev fluid-soundfont-gm timgm6mb-soundfont
  fonts-ipafont-gothic
  libgtest-dev libgmock-dev libbenchmark-dev
  libcairo2-dev libfreetype-dev
  clang libclang-rt-14-dev libc++-dev libc++abi-dev
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  zlib1g-dev libsamplerate0-dev
  libavformat-dev libavcodec-dev libswresample-dev libavutil-dev ffmpeg
  libcpp-httplib-dev libsqlite3-dev libpqxx-dev postgresql chromium
  desktop-file-utils appstream lintian dpkg-dev fakeroot file man-db
  xvfb xauth xdotool x11-utils imagemagick xdg-user-dirs wrk python3
  emscripten
)

missing=()
for pkg in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then SUDO=(); else SUDO=(sudo); fi
echo "Installing: ${missing[*]}"
"${SUDO[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
