#!/usr/bin/env bash
# The real SDL build in a real X window (under Xvfb): start, title, F5, Down,
# close box. Usage: smoke.sh VELTRANE GAME_DIR SEND_CLOSE
set -euo pipefail
exe=$1 game_dir=$2 send_close=$3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d /tmp/veltrane-window-XXXXXX)
trap 'rm -rf "$work"' EXIT
cp "$exe" "$work/veltrane"
export WORK="$work" GAME_DIR="$game_dir" SEND_CLOSE="$send_close" HERE="$here"
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
xvfb-run -a -s "-screen 0 1280x1024x24" bash "$here/smoke_inner.sh"
