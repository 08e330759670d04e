#!/usr/bin/env bash
# Builds the game for the browser into build-web/ and serves the page on
# http://127.0.0.1:8000/ (with --build-only: builds and stops), compressed
# and with caching headers as a web server would (web/serve.mjs).
#   ./web.sh [--build-only] [--port N] [--game-dir DIR] [--no-timing]
# --game-dir takes the data files from an already built game directory (the
# test suite's); --no-timing skips measuring the page (bytes and time until
# the title, idle CPU; about a minute).
# Installs what it needs from Debian, builds the desktop data generators for
# the data files, builds SDL2 and friends for the browser once into a cache
# (~/.cache/veltrane-web), then links the game against them.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
serve=1
port=8000
game_dir=""
timing=1
while [ $# -gt 0 ]; do
  case "$1" in
    --build-only) serve=0 ;;
    --port) port=$2; shift ;;
    --game-dir) game_dir=$(cd "$2" && pwd); shift ;;
    --no-timing) timing=0 ;;
    *) echo "usage: ./web.sh [--build-only] [--port N] [--game-dir DIR] [--no-timing]" >&2; exit 2 ;;
  esac
  shift
done
export NODE_PATH=/usr/share/nodejs  # emscripten's node modules are Debian's

# Packages: those of the desktop build, then the browser build's own.
"$top/scripts/setup.sh" "$top/web/packages.txt"

# The data files come from the desktop build's generators.
if [ -z "$game_dir" ]; then
  "$top/scripts/build.sh" --target gamedata
  game_dir="$top/build/game"
fi

libs=$("$top/web/build-libs.sh")
emcmake cmake -S "$top/web" -B "$top/build-web" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  "-DVELTRANE_WEB_LIBS=$libs" "-DVELTRANE_GAME_DATA=$game_dir" >/dev/null
cmake --build "$top/build-web"

site="$top/build-web/site"
echo "web: download sizes (as sent with gzip / as stored):"
python3 - "$top/build-web/sizes.json" <<'PY'
import json, sys
sizes = json.load(open(sys.argv[1]))
names = {'html': 'the page', 'js': 'the game (JavaScript)', 'wasm': 'the game (WebAssembly)',
         'start': 'data the title needs', 'later': 'the rest of the data (after the start)',
         'music': 'music (each piece when first played)'}
for key in ('html', 'js', 'wasm', 'start', 'later', 'music'):
    s = sizes[key]
    print('%9.1f KiB %9.1f KiB  %s' % (s['gz'] / 1024, s['size'] / 1024, names[key]))
first = sum(sizes[k]['gz'] for k in ('html', 'js', 'wasm', 'start'))
print('%9.1f KiB            before the game starts' % (first / 1024))
PY

# Bytes, time to the title and idle CPU, in headless Chromium.
if [ $timing -eq 1 ]; then
  (cd "$top/web/test" && { [ -d node_modules/puppeteer-core ] || npm ci --no-audit --no-fund >&2; })
  node "$top/web/test/measure.mjs" "$site" --runs 3 || echo "web: could not measure the page" >&2
fi

if [ $serve -eq 1 ]; then
  exec node "$top/web/serve.mjs" "$site" "$port"
fi
