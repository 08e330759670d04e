#!/usr/bin/env bash
# Runs inside Xvfb; see smoke.sh.
set -euo pipefail
fail() { echo "FAIL: $*" >&2; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null; exit 1; }
caption='Veltrane　　F5→ウィンドウサイズ変更'

cd "$GAME_DIR"
"$WORK/veltrane" --sound-log "$WORK/sound.log" 2>"$WORK/stderr.txt" &
pid=$!
wid=$(timeout 10 xdotool search --sync --name Veltrane | head -n1) || fail "no window appeared"
name=$(xdotool getwindowname "$wid")
[ "$name" = "$caption" ] || fail "caption is '$name'"
xdotool windowfocus --sync "$wid" || true

geometry() { xdotool getwindowgeometry "$wid" | sed -n 's/.*Geometry: //p'; }
# Waits up to 15 s (a busy machine is slow) for the window to reach a size.
wait_geometry() {
  for _ in $(seq 1 75); do [ "$(geometry)" = "$1" ] && return 0; sleep 0.2; done
  return 1
}
wait_geometry 960x720 || fail "first run should open at 960x720, got $(geometry)"

# The title: one second before the game starts, then about a second of fade-in;
# shots are taken until the title stands (at most 20 s).
title_ok=0
for _ in $(seq 1 40); do
  sleep 0.5
  import -window "$wid" "$WORK/title.png"
  convert "$WORK/title.png" -type truecolor "BMP3:$WORK/title.bmp"
  if python3 - "$WORK/title.bmp" "$GAME_DIR/Title_bg0" <<'PY' 2>"$WORK/shot_check.txt"; then title_ok=1; break; fi
import sys
sys.path.insert(0, __import__("os").environ["HERE"] + "/../scenarios")
from harness import read_bmp
w, h, shot = read_bmp(sys.argv[1])
_, _, bg = read_bmp(sys.argv[2])
assert (w, h) == (960, 720), (w, h)
# At 960 x 720 screen pixel (x, y) shows picture pixel (x * 2 // 3, y * 2 // 3).
def src(x, y): return bg[y * 2 // 3][x * 2 // 3]
for x, y in [(15, 15), (300, 600), (700, 600), (480, 500), (900, 700)]:
    assert shot[y][x] == src(x, y), ("outside the menu", x, y, shot[y][x], src(x, y))
changed = sum(1 for y in range(540, 696) for x in range(360, 600) if shot[y][x] != src(x, y))
assert changed > 240 * 156 * 0.9, ("menu frame missing", changed)
print("title shot ok")
PY
done
[ "$title_ok" = 1 ] || fail "title shot: $(cat "$WORK/shot_check.txt")"

press() { xdotool keydown "$1"; sleep 0.25; xdotool keyup "$1"; }
press F5
wait_geometry 1280x960 || fail "F5 should give 1280x960, got $(geometry)"
press Down
for _ in $(seq 1 50); do grep -qx 'se 3' "$WORK/sound.log" && break; sleep 0.2; done
grep -qx 'se 3' "$WORK/sound.log" || fail "Down did not move the cursor: $(cat "$WORK/sound.log")"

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
echo "window smoke test passed"
