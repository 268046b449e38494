#!/usr/bin/env bash
# Plays docs/screenshots/desktop/play.script headless in Chinese and in English and writes the PNGs here,
# at half size and quantised (pngquant) to keep the repository small.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
bin="${1:-$here/../../../build/tycoonrow}"
for lang in Chinese English; do
  out="$here/$lang"
  mkdir -p "$out"
  save="$(mktemp -d)"
  sed "s|OUT|$out|g" "$here/play.script" > "$save/play.script"
  SDL_AUDIODRIVER=dummy "$bin" --headless --lang "$lang" --save-dir "$save" \
    --clock '2026-12-23 10:00:00' --seed 7 --ads instant --script "$save/play.script"
  rm -rf "$save"
  for f in "$out"/*.png; do
    convert "$f" -resize 50% "$f"
    pngquant --quality 60-85 --speed 1 -f --ext .png "$f"
  done
done
