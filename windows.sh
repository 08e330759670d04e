#!/usr/bin/env bash
# Builds the game for 64-bit Windows into build-windows/ and starts it under
# Wine (with --build-only: builds and stops).
#   ./windows.sh [--build-only] [--game-dir DIR]
# --game-dir takes the data files from an already built game directory (the
# test suite's). Installs what it needs from Debian, builds the desktop data
# generators for the data files, builds SDL2 and friends for Windows once into
# a cache (~/.cache/veltrane-windows), cross-compiles veltrane.exe against
# them and packs build-windows/Veltrane-VERSION-win64.zip: the program, the
# data beside it, the fonts, a README with the controls and the licences.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
run=1
game_dir=""
while [ $# -gt 0 ]; do
  case "$1" in
    --build-only) run=0 ;;
    --game-dir) game_dir=$(cd "$2" && pwd); shift ;;
    *) echo "usage: ./windows.sh [--build-only] [--game-dir DIR]" >&2; exit 2 ;;
  esac
  shift
done

# Packages: those of the desktop build, then the Windows build's own.
"$top/scripts/setup.sh" "$top/windows/packages.txt"

# The data files come from the desktop build's generators.
if [ -z "$game_dir" ]; then
  "$top/scripts/build.sh" --target gamedata
  game_dir="$top/build/game"
fi

out="$top/build-windows"
libs=$("$top/windows/build-libs.sh")
# The game is compiled against a fixed name that points into the cache: a new
# cache entry only relinks, and compiled objects stay valid for the compiler cache.
mkdir -p "$out"
ln -sfn "$libs" "$out/libs"
cmake -S "$top/windows" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  "-DCMAKE_TOOLCHAIN_FILE=$top/windows/toolchain.cmake" "-DVELTRANE_WINDOWS_LIBS=$out/libs" >/dev/null
nice -n 10 cmake --build "$out" -j2

zip_path=$(python3 "$top/windows/package.py" --exe "$out/veltrane.exe" --game "$game_dir" --top "$top" --out "$out")
echo "windows: $zip_path ($(du -k "$zip_path" | cut -f1) KiB)"

if [ $run -eq 1 ]; then
  # A Wine prefix of the game's own, so the player's ~/.wine stays untouched.
  export WINEPREFIX="$out/wineprefix" WINEDEBUG=-all
  folder="$out/$(basename "$zip_path" -win64.zip)"
  cd "$folder" && exec wine ./veltrane.exe
fi
