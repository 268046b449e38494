#!/usr/bin/env bash
# Installs what playing needs, builds the game alone and starts it. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh play
cmake -S . -B build-play -DCMAKE_BUILD_TYPE=Release -DTYCOON_TESTS=OFF -DTYCOON_BENCH=OFF >/dev/null
cmake --build build-play --target tycoonrow -j"$(nproc)"
exec build-play/tycoonrow "$@"
