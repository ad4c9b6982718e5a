#!/usr/bin/env bash
# `cmake --install` into a fresh prefix: every file in its place, the desktop
# entry and metainfo valid, the icons the sizes they claim, the manual page
# clean, and the installed program keeping its files in the per-user folder.
# Usage: check_install.sh BUILD_DIR
set -uo pipefail
BUILD="$1"
HERE="$(cd "$(dirname "$0")" && pwd)"
KEYS="$HERE/../tests/data/clear_stage.keys"
source "$HERE/installed_run.sh"
WORK="$(mktemp -d /tmp/tessara_install_XXXXXX)"
trap 'rm -rf "$WORK"' EXIT
P="$WORK/prefix"

cmake --install "$BUILD" --prefix "$P" >/dev/null || fail "cmake --install"
[ -x "$P/bin/tessara" ] || fail "no bin/tessara"
for f in pal256.pal image1.bmp image2.bmp image8.bmp image9.bmp image10.bmp kesiki.bmp font.bmp \
  char1.bmp char2.bmp fire.wav start.wav dokan.wav beem1.wav pow.wav kin.wav tame.wav beem2.wav \
  start.mid tessara.mid clear.mid boss.mid pattern.x68 tessara.ini readme.txt sousa.txt \
  sonota.txt tiv.txt readme_en.txt sousa_en.txt sonota_en.txt tiv_en.txt \
  screenshots/tessara-play.png; do
  [ -f "$P/share/tessara/$f" ] || fail "no share/tessara/$f"
done
extra="$(cd "$P/share/tessara" && ls | grep -Ev '\.(bmp|pal|wav|mid|x68|txt|ini)$|^screenshots$')"
[ -z "$extra" ] || fail "unexpected files in share/tessara: $extra"

desktop-file-validate "$P/share/applications/org.tessara.tessara.desktop" || fail "desktop entry"
grep -qx 'Categories=Game;ArcadeGame;' "$P/share/applications/org.tessara.tessara.desktop" \
  || fail "categories"
appstreamcli validate --no-net "$P/share/metainfo/org.tessara.tessara.metainfo.xml" >"$WORK/as" \
  || { cat "$WORK/as"; fail "metainfo"; }
for size in 16 32 48 64 128 256; do
  icon="$P/share/icons/hicolor/${size}x${size}/apps/tessara.png"
  file "$icon" | grep -q "PNG image data, $size x $size, 8-bit/color RGBA" || fail "icon $size"
done
file "$P/share/tessara/screenshots/tessara-play.png" | grep -q "PNG image data, 640 x 480" \
  || fail "screenshot"
man_page="$P/share/man/man6/tessara.6.gz"
[ -f "$man_page" ] || fail "no man page"
warnings="$(zcat "$man_page" | groff -man -ww -z 2>&1)"
[ -z "$warnings" ] || fail "man page: $warnings"
zcat "$man_page" | grep -qxF ".I $P/share/tessara" || fail "man page does not name $P/share/tessara"
# Every option of --help, with its value's name, is in the manual page.
"$P/bin/tessara" --help | grep -oE '^  --[a-z-]+( [A-Z]+)?' | while read -r option value; do
  entry="\\fB${option//-/\\-}\\fR${value:+ \\fI$value\\fR}"
  zcat "$man_page" | grep -qxF -- "$entry" || fail "man page lacks $option $value"
done || exit 1

mkdir -p "$WORK/home"
check_installed_run "$P" "$WORK/home"
echo "install layout: ok"
