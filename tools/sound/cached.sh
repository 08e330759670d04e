#!/bin/sh
# Runs one sound render through a cache outside the checkout, so a fresh clone
# or a second build tree does not render the same music again.
#   cached.sh OUT INPUT... -- RENDER_COMMAND...
# The key is a hash of every INPUT file (the source, its layer, the render
# script, the tools' sources), the versions of the outside programs and the
# sound font's path and size. A hit copies the stored file to OUT; a miss runs
# the command (which writes OUT) and stores its result. The renders are
# deterministic (tools/sound/rebuild_check.sh renders afresh and compares), so
# a hit gives the same bytes a render would.
# VELTRANE_SOUND_CACHE names the cache folder; "off" renders every time.
set -eu
out=$1
shift
inputs=
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  inputs="$inputs
$1"
  shift
done
[ $# -gt 0 ] || { echo "cached.sh: no render command after --" >&2; exit 1; }
shift

cache=${VELTRANE_SOUND_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/veltrane/sound}
if [ "$cache" = off ]; then
  exec "$@"
fi

key=$(
  {
    echo "$inputs" | while IFS= read -r f; do
      [ -n "$f" ] || continue
      echo "$(basename "$f") $(sha256sum < "$f")"
    done
    abc2midi -ver 2>&1 | head -n 1
    fluidsynth --version 2>&1 | head -n 1
    lame --version 2>&1 | head -n 1
    for a in "$@"; do
      case $a in *.sf2|*.sf3) echo "font $a $(stat -L -c %s "$a" 2>/dev/null)" ;; esac
    done
    echo "output $(basename "$out")"
  } | sha256sum | cut -c1-32
)
stored="$cache/$key"
if [ -f "$stored" ] && cp "$stored" "$out.cached" 2>/dev/null; then
  mv "$out.cached" "$out"
  exit 0
fi
"$@"
# Store it (a failed store only costs the next build a render).
if mkdir -p "$cache" 2>/dev/null && cp "$out" "$stored.$$" 2>/dev/null; then
  mv "$stored.$$" "$stored" 2>/dev/null || rm -f "$stored.$$"
fi
exit 0
