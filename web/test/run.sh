#!/usr/bin/env bash
# The browser test, or with --bench the web benchmark: builds the page (only
# the game's link after the first time; the libraries come from the cache),
# then plays it in headless Chromium.
#   web/test/run.sh [--bench] DESKTOP_EXE GAME_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
bench=0
if [ "${1:-}" = --bench ]; then bench=1; shift; fi
exe=$1 game_dir=$2
"$top/web.sh" --build-only --no-timing --game-dir "$game_dir"
cd "$here"
[ -d node_modules/puppeteer-core ] || npm ci --no-audit --no-fund
if [ $bench -eq 1 ]; then
  exec node measure.mjs "$top/build-web/site" --runs 5 --throttled --blank
fi
node browser.test.mjs "$top/build-web/site" "$exe" "$game_dir" "$top/tests/data/save/known_state.csv"
