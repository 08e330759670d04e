/*
 * Moves the hero between maps. EnterMap sets his position and facing and picks the map's sprite
 * set. It then loads the map, places the actors, and writes the story's ground changes. It places
 * the camera, gives each active actor in rows 0 to 15 a wander target, removes a taken chest,
 * draws the first picture and fades it in. Exits and defeat fade to black first, then enter with
 * reentry 1.
 */
#include "field/travel.h"

#include "data/direction.h"
#include "data/game_state.h"
#include "field/actors.h"
#include "field/events.h"
#include "field/field_effects.h"
#include "field/field_view.h"
#include "field/map_data.h"
#include "field/map_info.h"
#include "field/map_scene.h"
#include "shell/main_window.h"
#include "shell/transition.h"
#include "sound/sound.h"

namespace {

void ApplyGroundChanges(const MapChanges& changes) {
    for (int i = 0; i < changes.ground_count; ++i) {
        const MapChanges::GroundCell& c = changes.ground[i];
        // ground_layer is indexed column first, as event_layer is.
        ground_layer[c.x][c.y] = c.value;
    }
}

void ApplyChestRemoval(const MapChanges& changes) {
    if (changes.chest_gone) RemoveChest();
}

}  // namespace

void EnterMap(Map& scene, int map, int x, int y, int dir, int reentry) {
    player.map = map;
    player.x = x;
    player.y = y;
    player.dir = dir;
    const MapInfo& info = MapInfoFor(map);
    ImageList1.Clear();
    ImageList1.AddFrom(info.sprite_set == 1 ? ImageList_char002 : ImageList_char001);
    LoadMap(map);
    field_effects::NoteMapEntered();
    // Either the caller's reentry or field_reentry marks a re-entry.
    PlaceActors(reentry | field_reentry);
    player.dir = dir;
    const MapChanges changes = StoryChanges(map);
    ApplyGroundChanges(changes);
    PlaceCameraOnEntry(player.x, player.y);
    for (int row = 0; row < 16; ++row) {
        if (actor_table[row].active) PickWanderTarget(row);
    }
    // Removed before the first picture is drawn, so that picture never shows the chest.
    ApplyChestRemoval(changes);
    DrawField(scene, camera_x, camera_y, true);
    field_effects::StartPlaceMusic(map);
    PlayTransition(a_img, kFadeIn, 32, field_effects::TakeArrivalCaption());
}

bool TakeMapExit(Map& scene) {
    // Exit cells count from 1 and use the sprite's top-left pixel: x = 70 gives column 70/32 + 1 =
    // 3.
    const MapExit* e = ExitAt(player.map, ExitCellX(player.x), ExitCellY(player.y));
    if (!e) return false;
    PlayTransition(black_img, kFadeOut, 32);
    EnterMap(scene, e->to_map, e->arrival_x, e->arrival_y, e->facing, 1);
    return true;
}

void ReturnToTownAfterDefeat(Map& scene) {
    PlayTransition(black_img, kFadeOut, 32, field_effects::DefeatCaption());
    EnterMap(scene, kRevivalMap, kRevivalX, kRevivalY, kRevivalFacing, 1);
}

void ApplyTreasureRemovals() { ApplyChestRemoval(StoryChanges(player.map)); }

void TalkToTownsperson(Map& scene, int slot) { Converse(scene, slot, player.map); }
