#!/usr/bin/env bash
# Set up, build and run the whole test suite.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
"$top/scripts/build.sh"
# The game and the fuzz targets again under the sanitizers (clang), run by the
# suite on the data of build/game.
"$top/scripts/build_sanitized.sh"
cd "$top/build" && ctest --output-on-failure -j2 -LE benchmark
