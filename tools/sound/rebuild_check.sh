#!/bin/sh
# Renders every effect and the first music piece again into a scratch
# directory and compares them byte for byte with the game directory: the
# sound pipeline must be deterministic.
#   rebuild_check.sh SOURCE_DIR GAME_DIR SFXSYNTH MUSICLOOP SOUNDFONT
set -eu
src=$1 game=$2 sfxsynth=$3 musicloop=$4 soundfont=$5
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
list="$src/tools/sound/sounds.list"
status=0
compare() {
  if cmp -s "$1" "$2"; then echo "same: $(basename "$2")"; else echo "DIFFERENT: $(basename "$2")"; status=1; fi
}
grep '^se ' "$list" | while read -r kind number file source rest; do
  sh "$src/tools/sound/render_effect.sh" "$src/assets/sfx/$source.sfx" "$scratch/$file" "$sfxsynth" "$soundfont" "$scratch/work"
done
piece=$(grep -m1 '^bgm ' "$list")
set -- $piece
sh "$src/tools/sound/render_music.sh" "$src/assets/music/$4.abc" "$scratch/$3" "$musicloop" "$soundfont" "$scratch/work" 2>/dev/null
for f in "$scratch"/*.mp3 "$scratch"/*.wav; do
  [ -e "$f" ] || continue
  compare "$f" "$game/$(basename "$f")"
done
exit $status
