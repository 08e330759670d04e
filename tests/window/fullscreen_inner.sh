#!/usr/bin/env bash
# Runs inside Xvfb; see fullscreen.sh.
set -euo pipefail
source "$HERE/lib.sh"
ini="$WORK/veltrane.ini"
setting() { tr -d '\r' <"$ini" | sed -n "s/^$1=//p"; }
start_game() {
  "$WORK/veltrane" --sound-log "$WORK/sound.log" 2>>"$WORK/stderr.txt" &
  pid=$!
  find_window
}

cd "$GAME_DIR"
# First run: the window at 960 x 720.
start_game
wait_geometry 960x720 || fail "first run should open at 960x720, got $(geometry)"
title_shot window "$wid" 960 720 0 0 960 720

# Alt+Return: the window covers the screen; the picture at 2 x (1280 x 960),
# 320 black columns left and right, 60 black rows above and below.
xdotool key alt+Return
wait_geometry 1920x1080 || fail "Alt+Return should cover the screen, got $(geometry)"
title_shot fullscreen root 1920 1080 320 60 1280 960
# Again: the window size it had.
xdotool key alt+Return
wait_geometry 960x720 || fail "Alt+Return again should give 960x720 back, got $(geometry)"
title_shot back "$wid" 960 720 0 0 960 720

# In the field: Alt+Return toggles without the game seeing a Return, which
# would open the field menu (effect 6); a plain Return still opens it.
wait_sound() { for _ in $(seq 1 75); do grep -qx "$1" "$WORK/sound.log" && return 0; sleep 0.2; done; return 1; }
xdotool key z
wait_sound 'se 1' || fail "Game Start was not chosen: $(cat "$WORK/sound.log")"
wait_sound 'bgm 8' || fail "the field did not start: $(cat "$WORK/sound.log")"
sleep 2  # the field's fade-in
xdotool key alt+Return
wait_geometry 1920x1080 || fail "Alt+Return in the field should cover the screen, got $(geometry)"
sleep 1
grep -qx 'se 6' "$WORK/sound.log" && fail "Alt+Return opened the field menu"
xdotool key Return
wait_sound 'se 6' || fail "Return did not open the field menu: $(cat "$WORK/sound.log")"

# F4 does the same as Alt+Return; the choice is kept when the window closes.
xdotool key F4
wait_geometry 960x720 || fail "F4 should leave fullscreen, got $(geometry)"
xdotool key F4
wait_geometry 1920x1080 || fail "F4 should cover the screen, got $(geometry)"
close_game
[ "$(setting FULLSCREEN)" = 1 ] || fail "fullscreen not kept: $(cat "$ini")"
[ "$(setting SCREEN_SIZE_MODE)" = 2 ] || fail "size mode changed: $(cat "$ini")"

# Restart: fullscreen again; F5 leaves it into the next size mode (1280 x 960).
start_game
wait_geometry 1920x1080 || fail "the restart should be fullscreen, got $(geometry)"
title_shot restart root 1920 1080 320 60 1280 960
xdotool key F5
wait_geometry 1280x960 || fail "F5 in fullscreen should give 1280x960, got $(geometry)"
title_shot after_f5 "$wid" 1280 960 0 0 1280 960
close_game
[ "$(setting FULLSCREEN)" = 0 ] || fail "window not kept: $(cat "$ini")"
[ "$(setting SCREEN_SIZE_MODE)" = 3 ] || fail "F5 did not record mode 3: $(cat "$ini")"

# The 4:3 fit: the picture as high as the screen (1440 x 1080), 240 black
# columns left and right.
printf '[Sect1]\r\nSCREEN_SIZE_MODE=1\r\nFULLSCREEN=1\r\nFULLSCREEN_SCALING=1\r\n' >"$ini"
start_game
wait_geometry 1920x1080 || fail "fullscreen with the 4:3 fit, got $(geometry)"
title_shot fit root 1920 1080 240 0 1440 1080
xdotool key F4
wait_geometry 640x480 || fail "F4 should give 640x480 back, got $(geometry)"
close_game
[ "$(setting FULLSCREEN_SCALING)" = 1 ] || fail "the scaling key was lost: $(cat "$ini")"
if grep -v '^veltrane: no audio device' "$WORK/stderr.txt" | grep -q .; then fail "stderr: $(cat "$WORK/stderr.txt")"; fi
echo "fullscreen window test passed"
