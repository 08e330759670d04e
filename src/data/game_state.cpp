/*
 * Holds the hero record, the hero template, the story flags and the experience table.
 * InitHeroTemplate builds the template once. ResetForNewGame copies the template into player and
 * places the hero. ResetForContinue leaves player for the load that follows and only rebuilds the
 * table and clears the engaged enemy.
 */
#include "data/game_state.h"

#include <algorithm>

#include "data/direction.h"

GAME_ACTOR player;
GAME_ACTOR hero_template;
int32_t event_flags[kEventFlagCount];
int32_t exp_table[kExpTableSize];

int32_t engaged_enemy_max_hp = 0;
int32_t engaged_enemy_hp = 0;
int32_t field_reentry = 0;
int32_t enemy_freeze_frames = 0;
int32_t load_from_title = 0;

void InitHeroTemplate() {
    GAME_ACTOR t;
    t.name = "アルス";
    t.level = 0;
    t.max_hp = 20;
    t.max_base_attack = 10;
    t.max_base_defence = 10;
    t.hp = 20;
    t.base_attack = 10;
    t.base_defence = 10;
    t.gold = 2000;
    t.map = 1;
    t.x = 320;
    t.y = 320;
    t.dir = kDirNone;
    t.spare_flag = 1;
    t.attack = 5;
    t.defence = 5;
    hero_template = t;
}

// Each entry adds the integer part of step to the entry before it. Step grows by 1 + rate while
// rate shrinks by 0.9 each level, so growth slows: entry 1 is 10, entry 2 is 10 + 18 = 28 and
// entry 3 is 28 + 30 = 58. Entry 0 is never written, so a rebuild starts from the same 0 and
// yields the same table.
void BuildExpTable() {
    double step = 10.0;
    double rate = 0.8;
    for (int i = 1; i <= kLastLevelIndex; ++i) {
        exp_table[i] = exp_table[i - 1] + static_cast<int32_t>(step);
        step = step * (1.0 + rate);
        rate = rate * 0.9;
    }
}

int32_t LevelForExperience(int32_t experience) {
    int32_t level = 0;
    for (int n = 0; n <= kLastLevelIndex; ++n) {
        if (exp_table[n] <= experience) level = n;
    }
    return level;
}

void AddGold(int32_t amount) {
    // With 2147483000 gold, adding 1000 would pass kMaxGold, so the purse is set to kMaxGold. A
    // negative amount is added without a check.
    player.gold = amount > 0 && player.gold > kMaxGold - amount ? kMaxGold : player.gold + amount;
}

void ClearEventFlags() { std::fill(std::begin(event_flags), std::end(event_flags), 0); }

void ResetForNewGame() {
    player = hero_template;
    // Overrides the template's map 1, position (320, 320) and kDirNone, so a new game starts at
    // (992, 256) facing down.
    player.map = 1;
    player.x = 992;
    player.y = 256;
    player.dir = kDirDown;
    BuildExpTable();
    engaged_enemy_max_hp = 0;
    engaged_enemy_hp = 0;
    ClearEventFlags();
}

void ResetForContinue() {
    BuildExpTable();
    engaged_enemy_max_hp = 0;
    engaged_enemy_hp = 0;
    load_from_title = 1;
}
