#!/usr/bin/env bash
# The art review page: every map whole, the contact sheet, each building,
# each screen, and side-by-side crops (before | after) of the places the last
# art pass changed, all as PNG in one directory.
#
#   review.sh SOURCE_DIR BUILD_DIR OUT_DIR BEFORE_COMMIT
#
# "Before" is drawn by the art and map tools of BEFORE_COMMIT, built once from
# git into a cache (~/.cache/veltrane/art-review/COMMIT, or $XDG_CACHE_HOME);
# nothing drawn is committed. Without git history the pairs are skipped.
set -euo pipefail
src=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
out=$3
before_commit=$4
game=$build/game
mapc=$build/tools/mapc/mapc
artgen=$build/tools/artgen/artgen

rm -rf "$out"
mkdir -p "$out/maps" "$out/buildings" "$out/screens" "$out/pairs"
png() { convert "$1" "$2"; }

echo "art review: maps, contact sheet, buildings"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/maps"
"$mapc" render --game "$game" --out "$tmp/maps" "$game"/map00[1-6].fmf >/dev/null
for n in 1 2 3 4 5 6; do png "$tmp/maps/map00$n.bmp" "$out/maps/map00$n.png"; done
"$artgen" --tiles "$src/assets/tiles.txt" --contact-sheet "$tmp/contact.bmp"
png "$tmp/contact.bmp" "$out/contact_sheet.png"
for n in 1 2 3 4 5 6 7 8; do png "bmp:$game/Home$n" "$out/buildings/Home$n.png"; done
for f in Title_bg0 Equip_bg bg_status; do png "bmp:$game/$f" "$out/screens/$f.png"; done
png "$game/res/Image_frame.bmp" "$out/screens/Image_frame.png"

echo "art review: screens from a headless run"
# The game runs in a scratch directory holding links to the game's files, so
# no save or setting lands in the build.
play=$tmp/play
mkdir -p "$play"
for f in "$game"/*; do
  case $(basename "$f") in veltrane|veltrane.ini|SaveData*|captures) ;; *) ln -s "$f" "$play/" ;; esac
done
shot() {  # name, script lines before the shot
  printf '%s\nshot %s\n' "$2" "$tmp/$1.bmp" >"$tmp/$1.txt"
  (cd "$play" && "$game/veltrane" --headless --script "$tmp/$1.txt" >/dev/null 2>&1) &&
    png "$tmp/$1.bmp" "$out/screens/$1.png" || echo "art review: could not take $1"
}
new_game=$'Z 1\n- 2'
menu() { local moves=""; [ "$1" -gt 0 ] && moves=$'\n'"Down $1"$'\n- 1'; printf 'V 1\n- 1%s\nZ 1\n- 2' "$moves"; }
shot title $'- 2'
shot field_town "$new_game"$'\n- 4'
shot field_menu "$new_game"$'\nV 1\n- 2'
shot equipment "$new_game"$'\n'"$(menu 0)"
shot items "$new_game"$'\n'"$(menu 1)"
shot status "$new_game"$'\n'"$(menu 2)"
shot save "$new_game"$'\n'"$(menu 3)"
shot load "$new_game"$'\n'"$(menu 4)"

echo "art review: before and after ($before_commit)"
cache=${XDG_CACHE_HOME:-$HOME/.cache}/veltrane/art-review/$before_commit
if ! git -C "$src" cat-file -e "$before_commit^{commit}" 2>/dev/null; then
  echo "art review: commit $before_commit is not in this checkout's history; no before/after pairs"
  exit 0
fi
if [ ! -f "$cache/done" ]; then
  rm -rf "$cache"
  mkdir -p "$cache/src"
  git -C "$src" archive "$before_commit" | tar -x -C "$cache/src"
  # The before build draws only pictures and maps, but its configure step
  # still asks for a sound font: hand it the one this build uses.
  font=$(sed -n 's/^\(MUSIC_\)\{0,1\}SOUND_FONT:FILEPATH=//p' "$build/CMakeCache.txt" | head -n 1)
  cmake -S "$cache/src" -B "$cache/build" -G Ninja -DCMAKE_BUILD_TYPE=Release ${font:+-DSOUND_FONT="$font"} >/dev/null
  cmake --build "$cache/build" --target art maps >/dev/null
  mkdir -p "$cache/maps"
  "$cache/build/tools/mapc/mapc" render --game "$cache/build/game" --out "$cache/maps" "$cache/build/game"/map00[1-6].fmf >/dev/null
  "$cache/build/tools/artgen/artgen" --tiles "$cache/src/assets/tiles.txt" --contact-sheet "$cache/contact.bmp"
  touch "$cache/done"
fi
png "$cache/contact.bmp" "$out/pairs/contact_sheet_before.png"

# pair NAME MAP X Y W H: the same part of a map before (left) and after (right).
pair() {
  local crop="$5x$6+$3+$4"
  convert \( "$cache/maps/map00$2.bmp" -crop "$crop" +repage \) \
          \( -size 8x"$6" xc:black \) \
          \( "$tmp/maps/map00$2.bmp" -crop "$crop" +repage \) +append "$out/pairs/$1.png"
}
pair item2_plaza_objects 1 800 768 512 352
pair item2_well_and_crates 1 704 192 448 224
pair item2_crates_barrels_east 1 1504 352 384 320
pair item2_temple_rubble 5 96 928 416 224
pair item2_thieves_camp 4 1632 768 416 256
pair item3_paths_and_meadow 1 192 1248 512 320
pair item3_temple_carpet_east 5 1344 640 512 256
pair item4_mountains 4 32 32 768 448
pair item4_mine 1 1440 1248 448 448
pair item4_range_flanks 4 0 500 640 480
pair item4_range_inside 4 0 1400 640 480
pair item4_range_foot 3 0 0 640 480
pair item4_range_by_water 3 1632 0 416 320
pair item4_range_over_tower 4 1376 320 384 288
pair item4_range_by_hideout 4 1664 608 384 320
pair item4_massif_top 4 1024 640 320 256
pair item4_massif_foot 4 960 1024 320 192
pair item4_massif_south_top 4 1216 1472 384 256
pair item6_temple_halls 5 640 480 768 768
pair item7_closing_room 6 448 64 896 768
pair forest_edges 2 0 900 480 320
pair forest_corners_and_tongues 2 0 500 640 480
pair water_lake 2 1150 1300 640 480
pair water_river_mountains 2 900 0 640 480
pair water_bridge 2 1056 992 512 352
pair water_village_stream 3 1400 0 640 480
pair water_town_pond 1 1000 1400 640 320
pair town_gate_and_wall 1 768 64 544 224
pair town_roofs_and_streets 1 224 256 576 320
pair town_field_and_fortune_teller 1 224 1280 544 320
pair town_street_crossing 1 832 352 384 320
pair town_square_edge 1 768 704 576 512
pair town_market_yard 1 1504 416 416 288
pair village_stone_house 3 1376 672 288 192
pair village_chief_house 3 832 736 416 256
pair ruins_grassland 2 224 224 480 384
pair temple_front 4 160 64 576 448
pair temple_pools 5 160 640 512 448
pair white_tower 4 1344 352 352 384
pair thieves_hideout 4 1632 608 384 384
# whole NAME MAP: a whole map before (left) and after (right), at half size.
whole() {
  convert \( "$cache/maps/map00$2.bmp" -resize 50% \) \( -size 8x1024 xc:black \) \
          \( "$tmp/maps/map00$2.bmp" -resize 50% \) +append "$out/pairs/$1.png"
}
# The craft pass: the town as a designed place, water and relief off the
# grid, and the other places.
whole craft_town_whole 1
pair craft_town_hospital_gable_porch 1 192 160 640 320
pair craft_town_inn_two_storeys 1 1376 160 576 320
pair craft_town_square_off_the_axis 1 1024 480 640 576
pair craft_town_bending_lane_and_gardens 1 160 480 800 480
pair craft_town_west_wall_and_avenue 1 96 384 352 480
pair craft_town_south_wall 1 640 1600 800 300
pair craft_town_dirt_before_the_mine 1 1376 1376 576 416
whole craft_grassland_whole 2
pair craft_water_lake_slanting_banks 2 1150 1300 800 600
pair craft_water_river_widens_and_narrows 2 1050 300 480 900
pair craft_water_town_pond 1 1100 1400 512 320
pair craft_grassland_road_to_the_fruit_tree 2 1480 280 448 480
pair craft_temple_tall_columns 5 560 480 640 480
pair craft_temple_goddess_and_pools 5 128 600 512 384
pair craft_temple_wall_tops 5 640 64 640 480
pair craft_closing_room_columns 6 576 128 704 448
pair craft_temple_front_columns 4 160 160 512 256
whole craft_mountain_country_whole 4
pair craft_white_tower_roof_and_shadow 4 1344 320 480 400
pair craft_hideout_cliff 4 1600 576 448 320
# picture NAME FILE X Y W H SCALE: the same part of one of the game's
# pictures before (left) and after (right), enlarged SCALE times.
picture() {
  local crop="$5x$6+$3+$4" tall=$(($6 * $7))
  convert \( "bmp:$cache/build/game/$2" -crop "$crop" +repage -scale "$7"00% \) \( -size 8x"$tall" xc:black \) \
          \( "bmp:$game/$2" -crop "$crop" +repage -scale "$7"00% \) +append "$out/pairs/$1.png"
}
# The title's swordsman and scenery; the hero's sheet, the golem and the
# dragon; the hero's portrait on the status page.
picture title_whole Title_bg0 0 0 640 480 1
picture title_swordsman Title_bg0 100 290 160 190 3
picture title_ranges Title_bg0 0 140 440 130 2
picture title_lake_reflection Title_bg0 220 256 420 84 2
picture hero_sheet res/ImageList_char000.bmp 0 0 256 192 3
picture hero_back_and_right res/ImageList_char000.bmp 0 0 128 64 6
picture golem_frames res/ImageList_char002.bmp 512 384 256 192 2
pair golems_on_the_temple_floor 5 1440 736 320 224
pair golems_in_the_sanctum 5 736 1344 448 192
picture dragon_frames res/ImageList_char002.bmp 512 576 256 192 2
picture status_portrait bg_status 440 110 180 180 3
picture status_page bg_status 0 0 640 480 1
echo "art review: written to $out"
