#!/bin/sh
# Lists every music piece and sound effect of the game with its number, file,
# length, peak and RMS, decoded by SDL2_mixer as the game decodes them.
#   tools/sound/listen.sh [--play [bgm|se [NUMBER]]] [BUILD_DIR]
# --play also plays them on the audio device (music: the last 5 s and on
# round the loop point, so the join can be heard).
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
mode=list kind= number=
if [ "${1:-}" = "--play" ]; then
  mode=play; shift
  case ${1:-} in bgm|se) kind=$1; shift; case ${1:-} in [0-9]*) number=$1; shift ;; esac ;; esac
fi
build=${1:-$top/build}
check="$build/tools/sound/soundcheck"
if [ ! -x "$check" ]; then
  echo "listen.sh: $check not found; build first: cmake --build $build" >&2
  exit 1
fi
exec "$check" $mode "$build/game" "$top/tools/sound/sounds.list" $kind $number
