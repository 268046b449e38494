#!/usr/bin/env bash
# Draws the banner the player sees while the save cannot be written, in Chinese and English.
# A full disk cannot be made on demand here, so the unit test that fails the disk under the game
# (tests/app/SaveBannerTest.cpp) draws the frames: it writes DIR/<language>/01-save-banner.png.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
tests="${1:-$here/../../../build/unit_tests}"
SDL_AUDIODRIVER=dummy TYCOON_SHOTS="$here" "$tests" --gtest_filter='Languages/SaveBannerTest.*'
for f in "$here"/*/01-save-banner.png; do
  /usr/bin/convert "$f" -resize 50% "$f"
  pngquant --quality 60-85 --speed 1 -f --ext .png "$f"
done
