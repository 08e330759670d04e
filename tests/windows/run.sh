#!/usr/bin/env bash
# The Windows game under Wine: builds it (the libraries come from the cache;
# only the game is compiled and packed), then plays the scenarios beside the
# Linux game. Usage: run.sh TOP LINUX_EXE GAME_DIR
set -euo pipefail
top=$1 linux_exe=$2 game_dir=$3
here=$(cd "$(dirname "$0")" && pwd)
"$top/windows.sh" --build-only --game-dir "$game_dir" >&2
out="$top/build-windows"
zip=$(ls "$out"/Veltrane-*-win64.zip | head -n1)
folder="${zip%-win64.zip}"
# A private Wine prefix under the build directory; its first use makes it.
export WINEPREFIX="$out/wineprefix-test"
exec python3 "$here/wine_scenarios.py" "$linux_exe" "$game_dir" "$folder" "$zip" "$WINEPREFIX"
