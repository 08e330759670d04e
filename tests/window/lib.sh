# Shell helpers of the real-window tests (sourced inside Xvfb). They expect
# WORK, GAME_DIR, HERE and TOLERANCE in the environment, and use $pid (the
# game) and $wid (its window).

fail() { echo "FAIL: $*" >&2; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null; exit 1; }

# Finds the game's window and gives it the keyboard (Xvfb has no window manager).
find_window() {
  wid=$(timeout 10 xdotool search --sync --name Veltrane | head -n1) || fail "no window appeared"
  xdotool windowfocus --sync "$wid" || true
}

geometry() { xdotool getwindowgeometry "$wid" | sed -n 's/.*Geometry: //p'; }
# Waits up to 15 s (a busy machine is slow) for the window to reach a size.
wait_geometry() {
  for _ in $(seq 1 75); do [ "$(geometry)" = "$1" ] && return 0; sleep 0.2; done
  return 1
}

# Waits up to 20 s for a shot (of the window, or of the whole screen with
# "root") to show the title as shot_check.py describes it.
# Usage: title_shot NAME WINDOW|root WIDTH HEIGHT LEFT TOP PW PH
title_shot() {
  local name=$1 target=$2; shift 2
  for _ in $(seq 1 40); do
    sleep 0.5
    if [ "$target" = root ]; then import -window root "$WORK/$name.png"; else import -window "$target" "$WORK/$name.png"; fi
    convert "$WORK/$name.png" -type truecolor "BMP3:$WORK/$name.bmp"
    python3 "$HERE/shot_check.py" "$WORK/$name.bmp" "$GAME_DIR/Title_bg0" "$@" "$TOLERANCE" \
      >"$WORK/$name.txt" 2>&1 && return 0
  done
  fail "$name shot: $(tail -n 3 "$WORK/$name.txt")"
}

# Closes the window with its close box and waits for the game to end.
close_game() {
  "$SEND_CLOSE" "$wid"
  for _ in $(seq 1 300); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.01
  done
  kill -0 "$pid" 2>/dev/null && fail "still running after the close box"
  wait "$pid" || fail "exit status $?"
  pid=
}
