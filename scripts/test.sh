#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once in a normal build,
# once under AddressSanitizer and UndefinedBehaviorSanitizer; then each fuzz target for 20 s.
# Between the two builds the install check installs, moves, plays and packages the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs="$(nproc)"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"
tests/install/install_check.sh build
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DTYCOON_SANITIZE=ON -DTYCOON_BENCH=OFF
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs"
JOBS="$jobs" scripts/fuzz.sh 20
