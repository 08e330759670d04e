#!/usr/bin/env bash
# Prints the game's CPU use over 10 s of an idle title screen in a real window
# (under Xvfb), and how long the close box takes to end the process.
# Usage: idle_cpu.sh VELTRANE GAME_DIR SEND_CLOSE
set -euo pipefail
exe=$1 game_dir=$2 send_close=$3
work=$(mktemp -d /tmp/veltrane-bench-XXXXXX)
trap 'rm -rf "$work"' EXIT
cp "$exe" "$work/veltrane"
export WORK="$work" GAME_DIR="$game_dir" SEND_CLOSE="$send_close"
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
set -euo pipefail
cd "$GAME_DIR"
"$WORK/veltrane" 2>/dev/null &
pid=$!
wid=$(timeout 10 xdotool search --sync --name Veltrane | head -n1)
xdotool windowfocus --sync "$wid" || true
sleep 4
ticks=$(getconf CLK_TCK)
cpu() { awk "{print \$14 + \$15}" "/proc/$pid/stat"; }
c0=$(cpu); t0=$(date +%s%N)
sleep 10
c1=$(cpu); t1=$(date +%s%N)
awk -v c=$((c1 - c0)) -v hz="$ticks" -v ns=$((t1 - t0)) \
  "BEGIN { printf \"idle title in a real window: %.2f %% of one core over %.1f s\n\", 100 * c / hz / (ns / 1e9), ns / 1e9 }"
for run in 1 2 3; do
  s=$(date +%s%N)
  "$SEND_CLOSE" "$wid"
  while kill -0 "$pid" 2>/dev/null; do sleep 0.005; done
  echo "close box to process end: $(( ($(date +%s%N) - s) / 1000000 )) ms"
  [ "$run" = 3 ] && break
  "$WORK/veltrane" 2>/dev/null &
  pid=$!
  wid=$(timeout 10 xdotool search --sync --name Veltrane | tail -n1)
  xdotool windowfocus --sync "$wid" || true
  sleep 3.5
done
'
