#!/usr/bin/env bash
# Installs the Debian packages the game needs, only when something is missing.
#   scripts/deps.sh play   what building and playing the game needs
#   scripts/deps.sh        that, and the test and benchmark libraries
set -euo pipefail
PLAY=(build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libfontconfig-dev fonts-wqy-microhei nlohmann-json3-dev libsqlite3-dev
  libfmt-dev libcli11-dev libtweeny-dev)
# clang and its runtime only build the fuzz targets (scripts/fuzz.sh), never the game.
# The install check (tests/install/install_check.sh) validates the menu entry and metainfo and
# reads the .deb: desktop-file-utils, appstream, dpkg-dev and file.
TEST=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
  desktop-file-utils appstream dpkg-dev file)
case "${1:-all}" in
  play) PACKAGES=("${PLAY[@]}") ;;
  all) PACKAGES=("${PLAY[@]}" "${TEST[@]}") ;;
  *) echo "usage: scripts/deps.sh [play|all]" >&2; exit 2 ;;
esac
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
