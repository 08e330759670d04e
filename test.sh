#!/usr/bin/env bash
# Set up, build and run the whole test suite.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
"$top/scripts/build.sh"
cd "$top/build" && ctest --output-on-failure -j2 -LE benchmark
