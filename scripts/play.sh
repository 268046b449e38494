#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build-play -DCMAKE_BUILD_TYPE=Release -DTYCOON_BENCH=OFF >/dev/null
cmake --build build-play --target tycoonrow -j"$(nproc)"
exec build-play/tycoonrow "$@"
