// The hero's record, the story flags, the experience table and the few
// globals that the scenes share. Plain data, read and written directly.
#pragma once

#include <cstdint>
#include <string>

struct GAME_ACTOR {
    std::string name;  // UTF-8
    int32_t level = 0;
    int32_t max_hp = 0;
    int32_t max_gauge2 = 0;
    int32_t max_stat3 = 0;
    int32_t max_base_attack = 0;
    int32_t max_base_defence = 0;
    int32_t hp = 0;
    int32_t gauge2 = 0;
    int32_t stat3 = 0;
    int32_t base_attack = 0;
    int32_t base_defence = 0;
    int32_t experience = 0;
    int32_t gold = 0;
    int32_t sprite_base = 0;
    int32_t anim_phase = 0;
    int32_t map = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t dir = 0;
    uint8_t spare_flag = 0;
    int32_t blocked_up = 0;
    int32_t blocked_down = 0;
    int32_t blocked_left = 0;
    int32_t blocked_right = 0;
    int32_t tile_code = 0;
    int32_t weapon = 0;
    int32_t shield = 0;
    int32_t armour = 0;
    int32_t ring = 0;
    int32_t item = 0;
    uint8_t building = 0;
    int32_t spare = 0;
    int32_t slide_up = 0;
    int32_t slide_down = 0;
    int32_t slide_left = 0;
    int32_t slide_right = 0;
    int32_t attack = 0;
    int32_t defence = 0;
    int32_t edge_up = 0;
    int32_t edge_down = 0;
    int32_t edge_left = 0;
    int32_t edge_right = 0;
};

constexpr int kEventFlagCount = 100;
constexpr int kExpTableSize = 1000;
constexpr int kLastLevelIndex = 998;

extern GAME_ACTOR player;
extern GAME_ACTOR hero_template;
extern int32_t event_flags[kEventFlagCount];

// The story flags in event_flags (the others are never set).
constexpr int kFlagWellEquipped = 20;  // a weapon, an armour and a shield worn at a fortune teller's
constexpr int kFlagRubyRingBought = 21;
constexpr int kFlagDiamondSold = 22;
constexpr int kFlagNecklaceSold = 23;
constexpr int kFlagStatuetteSold = 24;  // the grassland chest's statuette, sold at the exchange
constexpr int kFlagBellReturned = 25;   // the temple chest's golden bell, given to the village chief
constexpr int kFlagRubyRingReturned = 26;
extern int32_t exp_table[kExpTableSize];

extern int32_t engaged_enemy_max_hp;
extern int32_t engaged_enemy_hp;
extern int32_t field_reentry;
extern int32_t enemy_freeze_frames;
extern int32_t load_from_title;

// The hero a new game starts with; called once at program start.
void InitHeroTemplate();

// Fills exp_table[1..998]; entries 0 and 999 stay 0.
void BuildExpTable();

// Largest level index n in 0..998 with exp_table[n] <= experience.
int32_t LevelForExperience(int32_t experience);

void ClearEventFlags();

// The most gold the hero can hold: the largest number a save file keeps.
constexpr int32_t kMaxGold = 2147483647;
// Adds gold won or paid to the hero (amount >= 0); the purse fills up at
// kMaxGold instead of wrapping round to a debt.
void AddGold(int32_t amount);

// a + b held at the ends of the 32-bit range instead of overflowing: experience only
// ever grows by additions, so a very long game tops out at the largest value
// rather than wrapping round.
inline int32_t SaturatingAdd(int32_t a, int32_t b) {
    int32_t sum;
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? INT32_MAX : INT32_MIN;
    return sum;
}

// The two ways into play from the title (the title also resets the field's
// monster table); they do not request scenes.
void ResetForNewGame();
void ResetForContinue();
