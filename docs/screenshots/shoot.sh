#!/usr/bin/env bash
# Takes one feature's screenshots: plays docs/screenshots/FEATURE/play.script (or shots.script)
# headless in Chinese and in English and writes the PNGs to FEATURE/Chinese and FEATURE/English,
# at half size and quantised (pngquant) to keep the repository small.
#
#   docs/screenshots/shoot.sh FEATURE [BIN]      FEATURE "." is the first minutes in this folder
#
# BIN defaults to build/tycoonrow. A feature's make.sh sets what its pictures need:
#   CLOCK  the game clock (default '2026-12-23 10:00:00')
#   ADS    the ads mode, e.g. "instant" so rewarded videos finish at once (default: the game's own)
set -euo pipefail
top="$(cd "$(dirname "$0")" && pwd)"
feature="${1:?usage: shoot.sh FEATURE [BIN]}"
here="$(cd "$top/$feature" && pwd)"
bin="${2:-$top/../../build/tycoonrow}"
script="$here/play.script"
[ -f "$script" ] || script="$here/shots.script"
ads=()
[ -n "${ADS:-}" ] && ads=(--ads "$ADS")
for lang in Chinese English; do
  out="$here/$lang"
  mkdir -p "$out"
  save="$(mktemp -d)"
  sed "s|OUT|$out|g" "$script" > "$save/play.script"
  SDL_AUDIODRIVER=dummy "$bin" --headless --lang "$lang" --save-dir "$save" "${ads[@]}" \
    --clock "${CLOCK:-2026-12-23 10:00:00}" --seed 7 --script "$save/play.script"
  rm -rf "$save"
  for f in "$out"/*.png; do
    /usr/bin/convert "$f" -resize 50% "$f"
    pngquant --quality 60-85 --speed 1 -f --ext .png "$f"
  done
done
