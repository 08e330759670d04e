#!/usr/bin/env bash
# Runs inside Xvfb; see window.sh.
set -euo pipefail
source "$HERE/lib.sh"
cd "$WORK/game"
wine ./veltrane.exe 2>"$WORK/stderr.txt" &
pid=$!
wid=$(timeout 60 xdotool search --sync --name Veltrane | head -n1) || fail "no window appeared: $(tail -n 5 "$WORK/stderr.txt")"
wait_geometry 960x720 || fail "the window should open at 960x720, got $(geometry)"
title_shot title "$wid" 960 720 0 0 960 720
kill "$pid" 2>/dev/null || true
wineserver -k || true
echo "Wine window test passed"
