#!/usr/bin/env bash
# Set up, build and start the game.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
"$top/scripts/build.sh"
cd "$top/build/game" && exec ./veltrane "$@"
