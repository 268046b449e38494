#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time from its seeds.
#   scripts/fuzz.sh [SECONDS]     each target for SECONDS (default 20), a fixed seed
#   scripts/fuzz.sh SECONDS NAME  one target (datatable, template, driver, save)
# New inputs found along the way go to build-fuzz/corpus/, never into tests/fuzz/. A crash
# leaves its input in build-fuzz/ and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
only="${2:-}"
if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: skipped, clang++ is not installed (scripts/deps.sh installs it)" >&2
  exit 0
fi
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTYCOON_FUZZ=ON \
  -DTYCOON_TESTS=OFF -DTYCOON_BENCH=OFF >/dev/null
targets=(datatable template driver save)
[ -n "$only" ] && targets=("$only")
cmake --build build-fuzz -j"${JOBS:-4}" --target "${targets[@]/#/fuzz_}"
for t in "${targets[@]}"; do
  corpus="build-fuzz/corpus/$t"
  mkdir -p "$corpus"
  echo "fuzz: $t for ${seconds}s"
  ( cd build-fuzz && ASAN_OPTIONS=detect_leaks=0 "./fuzz_$t" -seed=1 -max_total_time="$seconds" \
      -max_len=65536 -timeout=10 -print_final_stats=1 "corpus/$t" "../tests/fuzz/$t" ) 2>&1 | tail -n 12
done
