/*
 * Checks the experience table and the two game-state resets. BuildExpTable must run before any
 * lookup in exp_table or LevelForExperience. ResetForNewGame is compared against the hero
 * template; ResetForContinue is checked to leave the player as it was.
 */
#include <gtest/gtest.h>

#include "data/game_state.h"

TEST(ExpTable, FirstEntriesAndLastFilledEntry) {
    BuildExpTable();
    const int32_t first[] = {0, 10, 28, 58, 109, 189, 312, 493, 751, 1108, 1588, 2217};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(exp_table[i], first[i]) << "entry " << i;
    EXPECT_EQ(exp_table[998], 8303451);
    EXPECT_EQ(exp_table[999], 0);
}

TEST(ExpTable, LevelForExperienceBoundaries) {
    BuildExpTable();
    struct Case {
        int32_t exp;
        int32_t level;
    } cases[] = {
        {0, 0}, {9, 0}, {10, 1}, {27, 1}, {28, 2}, {2217, 11}, {8303450, 997}, {8303451, 998}, {2000000000, 998},
    };
    // Each case sits on or just under a table entry, so the level rises exactly at an entry's
    // value. Anything beyond entry 998, such as 2000000000, stays at level 998.
    for (auto c : cases) EXPECT_EQ(LevelForExperience(c.exp), c.level) << "experience " << c.exp;
}

TEST(GameState, NewGameCopiesTemplateAndClearsFlags) {
    // The template must be filled before the reset copies it into the player.
    InitHeroTemplate();
    // The values set here are stale state that the reset must overwrite or clear.
    player.gold = 5;
    player.weapon = 3;
    player.blocked_up = 1;
    engaged_enemy_hp = 7;
    engaged_enemy_max_hp = 9;
    event_flags[25] = 1;
    ResetForNewGame();
    EXPECT_EQ(player.name, hero_template.name);
    EXPECT_EQ(player.hp, 20);
    EXPECT_EQ(player.max_hp, 20);
    EXPECT_EQ(player.gold, 2000);
    EXPECT_EQ(player.weapon, 0);
    EXPECT_EQ(player.blocked_up, 0);
    EXPECT_EQ(player.attack, 5);
    EXPECT_EQ(player.defence, 5);
    EXPECT_EQ(player.map, 1);
    EXPECT_EQ(player.x, 992);
    EXPECT_EQ(player.y, 256);
    EXPECT_EQ(player.dir, 6);
    EXPECT_EQ(engaged_enemy_hp, 0);
    EXPECT_EQ(engaged_enemy_max_hp, 0);
    EXPECT_EQ(event_flags[25], 0);
    EXPECT_EQ(exp_table[1], 10);
}

TEST(GameState, ContinueLeavesPlayerAlone) {
    // The player is blanked first, so an empty name afterwards shows that continuing copies
    // nothing from the template.
    player = GAME_ACTOR{};
    player.gold = 77;
    load_from_title = 0;
    engaged_enemy_hp = 3;
    ResetForContinue();
    EXPECT_EQ(player.gold, 77);
    EXPECT_TRUE(player.name.empty());
    EXPECT_EQ(load_from_title, 1);
    EXPECT_EQ(engaged_enemy_hp, 0);
}
