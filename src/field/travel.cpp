#include "field/travel.h"

#include "data/direction.h"
#include "data/game_state.h"
#include "field/actors.h"
#include "field/events.h"
#include "field/field_view.h"
#include "field/map_data.h"
#include "field/map_info.h"
#include "field/map_scene.h"
#include "shell/main_window.h"
#include "shell/transition.h"
#include "sound/sound.h"

const MapExit kMapExits[] = {
    {1, {{31, 2}, {32, 2}, {33, 2}}, 3, 2, 736, 1792, kDirUp},
    {2, {{23, 58}, {24, 58}, {25, 58}}, 3, 1, 992, 64, kDirDown},
    {2, {{61, 36}, {61, 37}, {61, 38}}, 3, 3, 64, 1504, kDirRight},
    {3, {{1, 47}, {1, 48}, {1, 49}}, 3, 2, 1888, 1152, kDirLeft},
    {3, {{40, 2}, {41, 2}, {42, 2}}, 3, 4, 1664, 1792, kDirUp},
    {4, {{52, 58}, {53, 58}, {54, 58}}, 3, 3, 1280, 64, kDirDown},
    {4, {{13, 9}}, 1, 5, 896, 160, kDirDown},
    {5, {{29, 5}}, 1, 4, 384, 288, kDirDown},
    {5, {{31, 51}}, 1, 6, 896, 544, kDirUp},
    {6, {{29, 19}}, 1, 5, 960, 1568, kDirUp},
};
const int kMapExitCount = sizeof kMapExits / sizeof kMapExits[0];

namespace {

void ApplyGroundChanges(const MapChanges& changes) {
    for (int i = 0; i < changes.ground_count; ++i) {
        const MapChanges::GroundCell& c = changes.ground[i];
        ground_layer[c.x][c.y] = c.value;
    }
}

void ApplyChestRemoval(const MapChanges& changes) {
    if (changes.chest_gone) RemoveChest();
}

}  // namespace

const MapExit* ExitAt(int map, int cx, int cy) {
    for (const MapExit& e : kMapExits) {
        if (e.from_map != map) continue;
        for (int i = 0; i < e.cell_count; ++i) {
            if (e.cells[i][0] == cx && e.cells[i][1] == cy) return &e;
        }
    }
    return nullptr;
}

void EnterMap(Map& scene, int map, int x, int y, int dir, int reentry) {
    player.map = map;
    player.x = x;
    player.y = y;
    player.dir = dir;
    const MapInfo& info = MapInfoFor(map);
    ImageList1.Clear();
    ImageList1.AddFrom(info.sprite_set == 1 ? ImageList_char002 : ImageList_char001);
    LoadMap(map);
    PlaceActors(reentry | field_reentry);
    player.dir = dir;
    const MapChanges changes = StoryChanges(map);
    ApplyGroundChanges(changes);
    PlaceCameraOnEntry(player.x, player.y);
    for (int row = 0; row < 16; ++row) {
        if (actor_table[row].active) PickWanderTarget(row);
    }
    ApplyChestRemoval(changes);
    DrawField(scene, camera_x, camera_y, true);
    PlayBgm(static_cast<unsigned>(info.bgm));
    PlayTransition(a_img, kFadeIn, 32);
}

bool TakeMapExit(Map& scene) {
    const MapExit* e = ExitAt(player.map, ExitCellX(player.x), ExitCellY(player.y));
    if (!e) return false;
    PlayTransition(black_img, kFadeOut, 32);
    EnterMap(scene, e->to_map, e->arrival_x, e->arrival_y, e->facing, 1);
    return true;
}

void ReturnToTownAfterDefeat(Map& scene) {
    PlayTransition(black_img, kFadeOut, 32);
    EnterMap(scene, 1, 992, 160, kDirDown, 1);
}

void ApplyTreasureRemovals() { ApplyChestRemoval(StoryChanges(player.map)); }

void TalkToTownsperson(Map& scene, int slot) { Converse(scene, slot, player.map); }
