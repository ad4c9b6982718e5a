#!/usr/bin/env bash
# `cpack -G DEB`: the package's dependencies, its contents unpacked into a
# throwaway root (never the machine's own), the unpacked program run headless,
# and lintian's verdict, which is printed for the record.
# Usage: check_deb.sh BUILD_DIR
set -uo pipefail
BUILD="$(cd "$1" && pwd)"
HERE="$(cd "$(dirname "$0")" && pwd)"
KEYS="$HERE/../tests/data/clear_stage.keys"
source "$HERE/installed_run.sh"
WORK="$(mktemp -d /tmp/tessara_deb_XXXXXX)"
trap 'rm -rf "$WORK"' EXIT

(cd "$BUILD" && cpack -G DEB -B "$WORK/out" >"$WORK/cpack.log" 2>&1) \
  || { cat "$WORK/cpack.log"; fail "cpack"; }
deb="$(ls "$WORK"/out/tessara_*.deb)"
[ -f "$deb" ] || fail "no package"
depends="$(dpkg-deb -f "$deb" Depends)"
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes," \
  "installed size $(dpkg-deb -f "$deb" Installed-Size) kB"
echo "Depends: $depends"
# The video plugin's libraries are declared too, though only --video loads them.
for need in libqt6widgets6 libsdl2 libfluidsynth libavcodec libavformat qt6-qpa-plugins \
  fluid-soundfont-gm fonts-ipafont-gothic; do
  [[ "$depends" == *"$need"* ]] || fail "the package does not depend on $need"
done

programs="$(dpkg-deb -c "$deb" | grep -oE '\./usr/bin/[^ ]+' | tr '\n' ' ')"
[ "$programs" == "./usr/bin/tessara " ] || fail "the package holds other programs: $programs"

dpkg -x "$deb" "$WORK/root" || fail "dpkg -x"
zcat "$WORK/root/usr/share/man/man6/tessara.6.gz" | grep -qxF ".I /usr/share/tessara" \
  || fail "the manual page does not name /usr/share/tessara"
mkdir -p "$WORK/home"
check_installed_run "$WORK/root/usr" "$WORK/home"

echo "lintian:"
lintian --tag-display-limit 0 "$deb" 2>&1 | sed 's/^/  /'
errors="$(lintian "$deb" 2>/dev/null | grep -c '^E:')"
[ "$errors" -eq 0 ] || fail "lintian reports $errors errors"
echo "debian package: ok"
