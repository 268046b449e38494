#!/usr/bin/env bash
# The desktop game as a player gets it: installs the build into a temporary prefix, moves the
# prefix elsewhere and plays there, checks --version, that no path of the build machine is kept
# in the binary, the menu entry and metainfo with their validators, and the .deb cpack makes.
#   tests/install/install_check.sh [BUILD_DIR]     (default: build)
set -euo pipefail
cd "$(dirname "$0")/../.."
src="$(pwd)"
build="$(cd "${1:-build}" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "install check: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$work/first" --strip >/dev/null
mv "$work/first" "$work/moved"
prefix="$work/moved"
game="$prefix/games/tycoonrow"
share="$prefix/share"
for f in "$game" "$share/tycoonrow/data/count.txt" "$share/tycoonrow/assets/Prefabs/NX/accelPanel.json" \
         "$share/applications/tycoonrow.desktop" "$share/metainfo/io.github.tycoonrow.TycoonRow.metainfo.xml" \
         "$share/icons/hicolor/scalable/apps/tycoonrow.svg" "$share/icons/hicolor/256x256/apps/tycoonrow.png"; do
  [ -e "$f" ] || fail "missing $f"
done
[[ "$(file "$share/icons/hicolor/256x256/apps/tycoonrow.png")" == *"PNG image data, 256 x 256"* ]] || fail "the icon is not a 256 px PNG"
grep -qF "$src" "$game" && fail "the installed binary keeps the build path $src"

want="tycoonrow $(sed -n 's/^project(TycoonRow VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
got="$("$game" --version)"
[ "$got" = "$want" ] || fail "--version printed \"$got\", expected \"$want\""

# Played from the moved prefix with no hint where the data is: away from the sources, no
# TYCOON_ROOT, and a script that buys the first company and reads its saved level.
cd "$work"
printf 'setpref cutscenesIndex int 4\nsetpref guide int 25\nwait 2\ntap //profitItemLock(Clone)/btn\nframes 2\npref profitItemLv_0\nquit\n' > play.script
env -u TYCOON_ROOT SDL_AUDIODRIVER=dummy "$game" --headless --save-dir "$work/save" --clock "2027-01-04 10:00:00" --seed 1 \
  --script play.script > play.out 2> play.err || { cat play.err >&2; fail "the moved game did not play"; }
grep -q '"Project_xprofitItemLv_0":1' play.out || { cat play.out play.err >&2; fail "the moved game saved no company level"; }
cd "$src"

desktop-file-validate "$share/applications/tycoonrow.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net --explain "$share/metainfo/io.github.tycoonrow.TycoonRow.metainfo.xml" \
  || fail "appstreamcli validate"

(cd "$build" && cpack -G DEB -B "$work/pkg" >/dev/null) || fail "cpack"
deb="$(ls "$work"/pkg/tycoonrow_*.deb)"
info="$(dpkg -I "$deb")"
grep -q "^ Depends:.*libsdl2-2.0-0" <<<"$info" || { echo "$info" >&2; fail "the .deb does not depend on SDL"; }
grep -q "^ Depends:.*fonts-wqy-microhei" <<<"$info" || { echo "$info" >&2; fail "the .deb does not depend on its font"; }
dpkg -c "$deb" | grep "./usr/games/tycoonrow$" >/dev/null || fail "the .deb holds no /usr/games/tycoonrow"
echo "install check passed: $(grep '^ Depends:' <<<"$info")"
