#!/usr/bin/env bash
# The real SDL build in a real X window (under Xvfb): start, title, F5, Down,
# fullscreen and back, close box. Usage: smoke.sh VELTRANE GAME_DIR SEND_CLOSE [DEPTH]
# DEPTH is the X display's colour depth (24 by default; 16 for the displays
# of remote desktops and some virtual machines).
set -euo pipefail
exe=$1 game_dir=$2 send_close=$3 depth=${4:-24}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d /tmp/veltrane-window-XXXXXX)
trap 'rm -rf "$work"' EXIT
cp "$exe" "$work/veltrane"
# A 16-bit display keeps 5 or 6 bits of each channel.
tolerance=0
[ "$depth" = 24 ] || tolerance=8
export WORK="$work" GAME_DIR="$game_dir" SEND_CLOSE="$send_close" HERE="$here" TOLERANCE="$tolerance"
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
xvfb-run -a -s "-screen 0 1280x1024x$depth" bash "$here/smoke_inner.sh"
