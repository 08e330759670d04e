#!/usr/bin/env bash
# Sets up, configures and builds into build/ (the game directory is build/game/).
# Arguments go to the build step (e.g. --target gamedata).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
# ccache keeps compiled objects between clean clones (paths are taken relative
# to the checkout, so every clone shares one cache).
launcher=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR="$top"
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}"
cmake --build "$top/build" "$@"  # e.g. --target gamedata
