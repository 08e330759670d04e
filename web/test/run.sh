#!/usr/bin/env bash
# The browser test: builds the page (only the game's link after the first
# time; the libraries come from the cache), then plays it in headless Chromium.
#   web/test/run.sh DESKTOP_EXE GAME_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
exe=$1 game_dir=$2
"$top/web.sh" --build-only --no-timing --game-dir "$game_dir"
cd "$here"
[ -d node_modules/puppeteer-core ] || npm ci --no-audit --no-fund
node browser.test.mjs "$top/build-web/site" "$exe" "$game_dir" "$top/tests/data/save/known_state.csv"
