#!/usr/bin/env bash
# One real window of the Windows game under Wine and Xvfb: the title shows,
# pixel for pixel the title picture the Linux game shows, in a 960 x 720
# client area. Usage: window.sh TOP GAME_DIR (after run.sh built the game).
set -euo pipefail
top=$1 game_dir=$2
here=$(cd "$(dirname "$0")" && pwd)
out="$top/build-windows"
zip=$(ls "$out"/Veltrane-*-win64.zip | head -n1)
work=$(mktemp -d /tmp/veltrane-wine-window-XXXXXX)
trap 'rm -rf "$work"' EXIT
cp -r "${zip%-win64.zip}" "$work/game"
rm -f "$work/game/veltrane.ini" "$work/game"/SaveData*
export WORK="$work" GAME_DIR="$game_dir" HERE="$top/tests/window" TOLERANCE=0
export WINEPREFIX="$out/wineprefix-test" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" SDL_AUDIODRIVER=dummy
xvfb-run -a -s "-screen 0 1280x1024x24" bash "$here/window_inner.sh"
