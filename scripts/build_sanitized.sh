#!/usr/bin/env bash
# Builds the game and the fuzz targets with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer into build/sanitize. The tree generates no game
# data of its own: its runs use the data of build/game.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
launcher=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR="$top"
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$top" -B "$top/build/sanitize" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DVELTRANE_SANITIZE=ON -DVELTRANE_FUZZ=ON -DVELTRANE_DATA_PARTS= \
  "${launcher[@]}" >/dev/null
targets=(veltrane)
for name in save map picture settings script; do targets+=("fuzz_$name"); done
cmake --build "$top/build/sanitize" --target "${targets[@]}"
