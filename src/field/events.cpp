#include "field/events.h"

#include "data/catalogue.h"
#include "data/game_state.h"
#include "field/actors.h"
#include "field/conversations.h"
#include "field/map_data.h"
#include "field/map_scene.h"
#include "shell/main_window.h"
#include "shell/transition.h"
#include "sound/sound.h"

const MapExit kMapExits[] = {
    {1, {{31, 2}, {32, 2}, {33, 2}}, 3, 2, 736, 1792, 2},
    {2, {{23, 58}, {24, 58}, {25, 58}}, 3, 1, 992, 64, 6},
    {2, {{61, 36}, {61, 37}, {61, 38}}, 3, 3, 64, 1504, 4},
    {3, {{1, 47}, {1, 48}, {1, 49}}, 3, 2, 1888, 1152, 8},
    {3, {{40, 2}, {41, 2}, {42, 2}}, 3, 4, 1664, 1792, 2},
    {4, {{52, 58}, {53, 58}, {54, 58}}, 3, 3, 1280, 64, 6},
    {4, {{13, 9}}, 1, 5, 896, 160, 6},
    {5, {{29, 5}}, 1, 4, 384, 288, 6},
    {5, {{31, 51}}, 1, 6, 896, 544, 2},
    {6, {{29, 19}}, 1, 5, 960, 1568, 2},
};
const int kMapExitCount = sizeof kMapExits / sizeof kMapExits[0];

namespace {

constexpr int kChestRow = 16;
constexpr int kStatuetteRow = 9, kBellRow = 10, kTempleKeyRow = 11;

bool StatuetteGone() { return item_table[kStatuetteRow].owned || event_flags[24] == 1; }
bool BellGone() { return item_table[kBellRow].owned || event_flags[25] == 1; }

void RemoveChest() {
    actor_table[kChestRow].facing = 2;
    actor_table[kChestRow].active = 0;
}

}  // namespace

void ExamineAhead(Map& scene) {
    int x = player.x, y = player.y;
    switch (player.dir) {
    case 2: y -= 32; break;
    case 4: x += 32; break;
    case 6: y += 32; break;
    case 8: x -= 32; break;
    default: return;
    }
    for (int row = 0; row < kActorRows; ++row) {
        const FIELD_ACTOR& a = actor_table[row];
        if (a.x == x && a.y == y && a.sprite_base >= kExaminableSpriteBase) OpenChest(scene, a.slot, player.map);
    }
}

void OpenChest(Map& scene, int slot, int map) {
    int key = (map - 1) * 32 + slot;
    int item_row;
    if (key == 48 && !item_table[kStatuetteRow].owned && event_flags[24] != 1) {
        item_row = kStatuetteRow;
    } else if (key == 144 && !item_table[kBellRow].owned && event_flags[25] != 1) {
        item_row = kBellRow;
    } else {
        return;
    }
    field_pause_frames = 65;
    PlayBgm(0);
    PlaySe(15);
    // When the notice closes, the music of the map the chest stands on comes back.
    scene.ShowNotice(kObtainedNotice, item_row, map >= 0 && map <= kMapCount ? map_info[map].bgm : 0);
    item_table[item_row].owned = 1;
    RemoveChest();
}

void ApplyTreasureRemovals() {
    if (StatuetteGone() && player.map == 2) RemoveChest();
    if (BellGone() && player.map == 5) RemoveChest();
}

void ApplyTempleDoor(int map) {
    if (item_table[kTempleKeyRow].owned && map == 4) {
        ground_layer[13][8] = 78;
        ground_layer[13][9] = 272;
    }
}

const MapExit* ExitAt(int map, int cx, int cy) {
    for (const MapExit& e : kMapExits) {
        if (e.from_map != map) continue;
        for (int i = 0; i < e.cell_count; ++i) {
            if (e.cells[i][0] == cx && e.cells[i][1] == cy) return &e;
        }
    }
    return nullptr;
}

bool TakeMapExit(Map& scene) {
    const MapExit* e = ExitAt(player.map, player.x / 32 + 1, player.y / 32 + 1);
    if (!e) return false;
    PlayTransition(black_img, kFadeOut, 32);
    EnterMap(scene, e->to_map, e->arrival_x, e->arrival_y, e->facing, 1);
    return true;
}

void Converse(Map& scene, int slot, int map) {
    if (scene.talk_cooldown != 0) return;
    ConversationPage page;
    if (!SpokenConversation((map - 1) * 32 + slot, &page)) return;
    scene.message->shown = true;
    scene.message->SetLines(page);
}
