#!/usr/bin/env bash
# Sets up, builds and runs every test headless: the whole program with ctest (which also stages
# an install, validates the desktop entry and the metainfo file, and builds the .deb), then every
# test and a short fuzzing run again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
jobs=$(nproc)

cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$root/build" --parallel "$jobs"
(cd "$root/build" && ctest --output-on-failure --timeout 300)

CC=clang CXX=clang++ cmake -S "$root" -B "$root/build-sanitize" -G Ninja \
  -DCMAKE_BUILD_TYPE=Debug -DTOVEL_SANITIZE=ON -DTOVEL_BUILD_FUZZ=ON
cmake --build "$root/build-sanitize" --parallel "$jobs"
(cd "$root/build-sanitize" && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure --timeout 600)
