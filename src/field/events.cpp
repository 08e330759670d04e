/*
 * Applies the story's state to the field: StoryChanges reports the temple door's cells and whether
 * a map's chest is gone, ExamineAhead finds an examinable actor on the cell the hero faces and
 * hands its slot to OpenChest, and Converse shows a townsperson's page. Chest and conversation
 * keys both come from (map - 1) * 32 + slot, so key 48 is map 2 slot 16 and key 144 is map 5 slot
 * 16.
 */
#include "field/events.h"

#include "data/catalogue.h"
#include "data/direction.h"
#include "data/game_state.h"
#include "field/actors.h"
#include "field/conversations.h"
#include "field/field_effects.h"
#include "field/map_info.h"
#include "field/map_scene.h"
#include "sound/sound.h"

namespace {

// A treasure counts as gone once it is owned or once its flag reads exactly 1.
bool StatuetteGone() { return item_table[kItemStatuette].owned || event_flags[kFlagStatuetteSold] == 1; }
bool BellGone() { return item_table[kItemGoldenBell].owned || event_flags[kFlagBellReturned] == 1; }

}  // namespace

MapChanges StoryChanges(int map) {
    MapChanges c;
    if (item_table[kItemTempleKey].owned && map == 4) {
        c.ground[c.ground_count++] = {13, 8, 78};
        c.ground[c.ground_count++] = {13, 9, 272};
    }
    // Only maps 2 and 5 can report a chest gone; chest_gone stays false on every other map.
    c.chest_gone = (map == 2 && StatuetteGone()) || (map == 5 && BellGone());
    return c;
}

void ExamineAhead(Map& scene) {
    int x = player.x, y = player.y;
    switch (player.dir) {
        case kDirUp: y -= 32; break;
        case kDirRight: x += 32; break;
        case kDirDown: y += 32; break;
        case kDirLeft: x -= 32; break;
        // A facing other than the four directions examines nothing.
        default: return;
    }
    for (int row = 0; row < kActorRows; ++row) {
        const FIELD_ACTOR& a = actor_table[row];
        // Every examinable actor on that cell is tried, each with the hero's current map.
        if (a.x == x && a.y == y && a.sprite_base >= kExaminableSpriteBase) OpenChest(scene, a.slot, player.map);
    }
}

void OpenChest(Map& scene, int slot, int map) {
    int key = (map - 1) * 32 + slot;
    int item_row;
    if (key == 48 && !item_table[kItemStatuette].owned && event_flags[kFlagStatuetteSold] != 1) {
        item_row = kItemStatuette;
    } else if (key == 144 && !item_table[kItemGoldenBell].owned && event_flags[kFlagBellReturned] != 1) {
        item_row = kItemGoldenBell;
    } else {
        return;
    }
    field_pause_frames = 65;
    PlayBgm(kBgmStop);
    PlaySe(kSeTreasure);
    // When the notice closes, the music of the map the chest stands on comes back.
    scene.ShowNotice(kObtainedNotice, item_row,
                     map >= 0 && map <= kMapCount ? static_cast<int>(field_effects::PlaceMusic(map)) : 0);
    item_table[item_row].owned = 1;
    RemoveChest();
}

void Converse(Map& scene, int slot, int map) {
    if (scene.talk_cooldown != 0) return;
    ConversationPage page;
    if (!SpokenConversation((map - 1) * 32 + slot, &page)) return;
    scene.message->shown = true;
    scene.message->SetLines(page);
}
