#!/usr/bin/env bash
# Sets up, builds and packages TovelStyle as a .deb in build-package/, ready for
# `apt install ./build-package/tovelstyle_*.deb`.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
build=$root/build-package
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DTOVEL_BUILD_TESTS=OFF -DTOVEL_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --parallel
rm -f "$build"/tovelstyle_*.deb
(cd "$build" && cpack -G DEB)
