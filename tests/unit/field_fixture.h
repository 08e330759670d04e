// The field as the field's unit tests start from it: the headless platform,
// the screen's bitmaps, every cell of the ground one value, no actors, no
// monsters' numbers left over, and the hero's usual numbers standing on the
// grassland at (640, 640) facing down.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "data/game_state.h"
#include "field/actors.h"
#include "field/combat.h"
#include "field/map_data.h"
#include "headless_fixture.h"
#include "shell/main_window.h"

inline void ResetFieldForTest(uint16_t ground) {
    EnsureHeadlessPlatform();
    for (Bitmap* b : {&d_img, &a_img, &black_img}) b->Resize(640, 480);
    for (auto& col : ground_layer) std::fill(std::begin(col), std::end(col), ground);
    for (FIELD_ACTOR& a : actor_table) a = FIELD_ACTOR{};
    InitHeroTemplate();
    player = hero_template;
    player.map = 2;
    player.x = 640;
    player.y = 640;
    player.dir = 6;
    ResetMonsters();
    BuildExpTable();
    defence_cooldown = 0;
}
