#!/usr/bin/env bash
# Runs inside Xvfb; see smoke.sh.
set -euo pipefail
source "$HERE/lib.sh"
caption='Veltrane　　F5→ウィンドウサイズ変更'

cd "$GAME_DIR"
"$WORK/veltrane" --sound-log "$WORK/sound.log" 2>"$WORK/stderr.txt" &
pid=$!
find_window
name=$(xdotool getwindowname "$wid")
[ "$name" = "$caption" ] || fail "caption is '$name'"
wait_geometry 960x720 || fail "first run should open at 960x720, got $(geometry)"

# The title: one second before the game starts, then about a second of fade-in.
title_shot title "$wid" 960 720 0 0 960 720

press() { xdotool keydown "$1"; sleep 0.25; xdotool keyup "$1"; }
press F5
wait_geometry 1280x960 || fail "F5 should give 1280x960, got $(geometry)"
press Down
for _ in $(seq 1 50); do grep -qx 'se 3' "$WORK/sound.log" && break; sleep 0.2; done
grep -qx 'se 3' "$WORK/sound.log" || fail "Down did not move the cursor: $(cat "$WORK/sound.log")"
title_shot large "$wid" 1280 960 0 0 1280 960

# Alt+Return: fullscreen on the 1280 x 1024 screen, the picture at 2 x with
# 32 black rows above and below; again: back to the window it was.
xdotool key alt+Return
wait_geometry 1280x1024 || fail "Alt+Return should cover the screen, got $(geometry)"
title_shot fullscreen root 1280 1024 0 32 1280 960
xdotool key alt+Return
wait_geometry 1280x960 || fail "Alt+Return again should give 1280x960 back, got $(geometry)"
title_shot restored "$wid" 1280 960 0 0 1280 960

start=$(date +%s%N)
"$SEND_CLOSE" "$wid"
for _ in $(seq 1 300); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.01
done
kill -0 "$pid" 2>/dev/null && fail "still running after the close box"
wait "$pid" || fail "exit status $?"
ms=$(( ($(date +%s%N) - start) / 1000000 ))
echo "closed in ${ms} ms"  # the benchmark measures this properly; here it only has to end
grep -q 'SCREEN_SIZE_MODE=3' "$WORK/veltrane.ini" || fail "settings not written: $(cat "$WORK/veltrane.ini")"
grep -q 'FULLSCREEN=0' "$WORK/veltrane.ini" || fail "fullscreen not written: $(cat "$WORK/veltrane.ini")"
echo "window smoke test passed"
