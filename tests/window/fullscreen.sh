#!/usr/bin/env bash
# Fullscreen in a real X window on a 1920 x 1080 screen (under Xvfb):
# Alt+Return and F4 in and out, the picture at a whole factor on black, the
# setting kept across a restart, F5 out of fullscreen, the 4:3 fit.
# Usage: fullscreen.sh VELTRANE GAME_DIR SEND_CLOSE
set -euo pipefail
exe=$1 game_dir=$2 send_close=$3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d /tmp/veltrane-fullscreen-XXXXXX)
trap 'rm -rf "$work"' EXIT
cp "$exe" "$work/veltrane"
export WORK="$work" GAME_DIR="$game_dir" SEND_CLOSE="$send_close" HERE="$here" TOLERANCE=0
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
xvfb-run -a -s "-screen 0 1920x1080x24" bash "$here/fullscreen_inner.sh"
