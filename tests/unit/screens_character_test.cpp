// The equipment, item and status screens' rules: totals from what is
// equipped, equipping and taking off, the equipped flags, the previews, the
// three usable items and the selection, and the experience still needed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/catalogue.h"
#include "data/game_state.h"
#include "screens/equipment.h"
#include "screens/item_screen.h"
#include "screens/status_screen.h"

namespace {

// Every test starts from a new game with the catalogue as at program start,
// and leaves them so.
class CharacterScreens : public ::testing::Test {
protected:
    // InitHeroTemplate runs before ResetForNewGame on every SetUp. enemy_freeze_frames and
    // field_reentry are zeroed by hand here, so checks such as the mirror's 600 start from 0.
    void SetUp() override {
        ResetCatalogue();
        InitHeroTemplate();
        ResetForNewGame();
        enemy_freeze_frames = 0;
        field_reentry = 0;
    }
    // field_reentry is zeroed only in SetUp, so each test starts with it at 0 whatever the one
    // before left.
    void TearDown() override {
        ResetCatalogue();
        ResetForNewGame();
        enemy_freeze_frames = 0;
    }
};

// The totals are base plus the item values, checked as shown. Long Sword (weapon row 2) gives 10 +
// 15 = 25. The fifth case gives attack 12 + 50 = 62 and defence 7 + 55 + 35 = 97. The last case
// gives 10 + 25 = 35 and 10 + 15 + 5 = 30, with ring 5 adding nothing.
TEST_F(CharacterScreens, TotalsComeFromBaseValuesWeaponShieldAndArmour) {
    // Shield and armour rows 4 and 5 differ (40/35, 55/50), so a swapped table shows.
    struct Case {
        int base_attack, base_defence, weapon, shield, armour, ring;
        int attack, defence;
    } const cases[] = {
        {10, 10, 0, 0, 0, 0, 10, 10},  // a new game's stored 5 and 5 become 10 and 10
        {10, 10, 2, 0, 0, 0, 25, 10},  // Long Sword
        {10, 10, 0, 4, 0, 0, 10, 50},  // Mithril shield alone
        {10, 10, 0, 0, 4, 0, 10, 45},  // Ruby Armor alone
        {12, 7, 5, 5, 4, 0, 62, 97},   // SILVER Sword, Silver shield, Ruby Armor
        {10, 10, 0, 0, 0, 2, 10, 10},  // the protective ring adds nothing here
        {10, 10, 3, 2, 1, 5, 35, 30},  // nor does the silver ring
    };
    for (const Case& c : cases) {
        player.base_attack = c.base_attack;
        player.base_defence = c.base_defence;
        player.weapon = c.weapon;
        player.shield = c.shield;
        player.armour = c.armour;
        player.ring = c.ring;
        // Starting at -1 means a ComputeAttackDefence that left the fields alone fails, instead of
        // passing on the previous case's totals.
        player.attack = player.defence = -1;
        ComputeAttackDefence();
        EXPECT_EQ(player.attack, c.attack) << "weapon " << c.weapon;
        EXPECT_EQ(player.defence, c.defence) << "shield " << c.shield << " armour " << c.armour;
    }
}

// Each case sets the row's current index, calls ChooseEquipment on cell k, and checks three
// results. The first is the new index. The second is the sound: 8 for a change, 7 for a refusal, 0
// when nothing happens. The third is the pause flag. Choosing the equipped cell takes the item off
// with no pause, while column 0 takes it off with a pause.
TEST_F(CharacterScreens, ChoosingACellEquipsRefusesOrTakesOff) {
    struct Case {
        const char* what;
        int r, k;
        bool owned;  // row k of the row's table
        int index_before;
        int index_after, se;
        bool pause;
    } const cases[] = {
        {"equip an owned sword", kWeaponRow, 2, true, 0, 2, 8, true},
        {"swap for another owned sword", kWeaponRow, 3, true, 2, 3, 8, true},
        {"refuse a sword not owned", kWeaponRow, 4, false, 1, 1, 7, true},
        {"take off the equipped shield", kShieldRow, 3, true, 3, 0, 8, false},
        {"column 0 takes the armour off", kArmourRow, 0, true, 5, 0, 8, true},
        {"column 0 with nothing on is silent", kArmourRow, 0, true, 0, 0, 0, false},
        {"equip a ring", kRingRow, 4, true, 0, 4, 8, true},
    };
    for (const Case& c : cases) {
        // Earlier cases set owned flags in the shared tables, so the catalogue is reset before
        // each one.
        ResetCatalogue();
        // Every category starts at 0, so the loop at the end can prove that only row r moved.
        player.weapon = player.shield = player.armour = player.ring = 0;
        GAME_EQUIPMENT* table = CatalogueTable(EquipRowCatalogue(c.r));
        table[c.k].owned = c.owned ? 1 : 0;
        // The item already equipped is marked owned, so the starting state is one a game could
        // reach.
        if (c.index_before > 0) table[c.index_before].owned = 1;
        // EquipRowIndex returns a reference to the player's field, so this assignment sets the
        // equipped index directly.
        EquipRowIndex(c.r) = c.index_before;
        const EquipChoice choice = ChooseEquipment(c.k, c.r);
        EXPECT_EQ(EquipRowIndex(c.r), c.index_after) << c.what;
        EXPECT_EQ(choice.se, c.se) << c.what;
        EXPECT_EQ(choice.pause, c.pause) << c.what;
        // No other category moved.
        for (int other = 0; other < kEquipGridRows; ++other) {
            if (other != c.r) {
                EXPECT_EQ(EquipRowIndex(other), 0) << c.what << ", row " << other;
            }
        }
    }
}

// Comparing addresses shows that EquipRowIndex yields the player field itself, not a copy.
TEST_F(CharacterScreens, EquipRowsMapToTheirTablesAndIndices) {
    EXPECT_EQ(&EquipRowIndex(kWeaponRow), &player.weapon);
    EXPECT_EQ(&EquipRowIndex(kShieldRow), &player.shield);
    EXPECT_EQ(&EquipRowIndex(kArmourRow), &player.armour);
    EXPECT_EQ(&EquipRowIndex(kRingRow), &player.ring);
    EXPECT_EQ(EquipRowCatalogue(kShieldRow), Catalogue::Shields);
    EXPECT_EQ(EquipRowCatalogue(kArmourRow), Catalogue::Armour);
}

// A decide held on cell 1 with nothing equipped calls ChooseEquipment every frame. Frames
// alternate between equip (index 1, pause) and take off (index 0, no pause), and each frame plays
// sound 8.
TEST_F(CharacterScreens, HoldingDecideOnAnUnequippedCellTogglesEveryFrame) {
    weapon_table[1].owned = 1;
    const int expected_index[] = {1, 0, 1, 0};
    const int expected_pause[] = {true, false, true, false};
    for (int frame = 0; frame < 4; ++frame) {
        const EquipChoice choice = ChooseEquipment(1, kWeaponRow);
        EXPECT_EQ(player.weapon, expected_index[frame]) << "frame " << frame;
        EXPECT_EQ(choice.se, 8);
        EXPECT_EQ(choice.pause, expected_pause[frame]) << "frame " << frame;
    }
}

// Only the indices decide the flags. Index 0 flags row 0 of its table, as the shield check shows.
// Each table is checked over six rows, and row 1's name labels the failure.
TEST_F(CharacterScreens, EquippedFlagsFollowTheIndicesOnly) {
    // Stale flags from before (say a loaded file) are cleared.
    weapon_table[5].equipped = 1;
    shield_table[1].equipped = 1;
    armour_table[0].equipped = 1;
    player.weapon = 2;
    player.shield = 0;
    player.armour = 3;
    player.ring = 1;
    SyncEquippedFlags();
    struct Expect {
        const GAME_EQUIPMENT* table;
        int equipped_row;
    } const expects[] = {{weapon_table, 2}, {shield_table, 0}, {armour_table, 3}, {ring_table, 1}};
    for (const Expect& e : expects) {
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(e.table[k].equipped, k == e.equipped_row ? 1 : 0) << e.table[1].name << " row " << k;
        }
    }
}

// Rows 1 to 5 of the weapon, shield and armour tables are owned, except armour row 3. The preview
// replaces only the cursor's category. Defender gives attack 12 + 35 = 47, and Empty gives the
// base 12. The stat of the other kind is an empty string, and the description is empty exactly
// when the name is.
TEST_F(CharacterScreens, PreviewShowsOnlyTheCursorsOwnCategory) {
    for (GAME_EQUIPMENT* t : {weapon_table, shield_table, armour_table}) {
        for (int k = 1; k < 6; ++k) t[k].owned = 1;
    }
    armour_table[3].owned = 0;
    player.base_attack = 12;
    player.base_defence = 9;
    player.shield = 2;  // 15
    player.armour = 1;  // 5
    struct Case {
        int r, k;
        const char *attack, *defence, *name;
    } const cases[] = {
        {kWeaponRow, 4, "47", "", "Defender"},
        {kWeaponRow, 0, "12", "", "Empty"},
        {kShieldRow, 4, "", "54", "Mithril shield"},  // 9 + 40 + armour 5
        {kArmourRow, 5, "", "74", "Silver armor"},    // 9 + shield 15 + 50
        {kArmourRow, 3, "", "", ""},                  // not owned: nothing at all
        {kRingRow, 3, "", "", "Slow Ring"},           // rings give no preview
    };
    for (const Case& c : cases) {
        const EquipPreview p = PreviewEquipment(c.k, c.r);
        EXPECT_EQ(p.attack, c.attack) << c.r << "," << c.k;
        EXPECT_EQ(p.defence, c.defence) << c.r << "," << c.k;
        EXPECT_EQ(p.name, c.name) << c.r << "," << c.k;
        EXPECT_EQ(p.description.empty(), std::string(c.name).empty()) << c.r << "," << c.k;
    }
}

// Each case resets to a new game and sets hp 3 of 40, map 4, position (500, 500) and direction 2.
// A used potion, wing or mirror loses its owned flag. The potion fills hp to 40 with sounds 8 then
// 20. The wing moves to map 1 at (992, 96) facing 6. The mirror sets the freeze to 600. Other rows
// are only selected or deselected.
TEST_F(CharacterScreens, ItemChoicesAndTheirEffects) {
    struct Case {
        const char* what;
        int i;
        bool owned;
        int item_before;
        int item_after;
        std::vector<int> sounds;
        bool to_field, pause, still_owned;
    } const cases[] = {
        {"potion", kItemPotion, true, 0, 1, {8, 20}, true, true, false},
        {"wing", kItemWing, true, 5, 2, {18}, true, true, false},
        {"mirror", kItemMirror, true, 0, 3, {19}, true, true, false},
        {"a key is only selected", 11, true, 0, 11, {8}, false, true, true},
        {"a row not owned is refused", 7, false, 4, 4, {7}, false, true, false},
        {"decide on the selection deselects", 11, true, 11, 0, {8}, false, false, true},
        {"the used potion's cell deselects", kItemPotion, false, 1, 0, {8}, false, false, false},
        {"Empty while another is selected", 0, true, 5, 0, {8}, false, true, true},
        {"Empty with nothing selected does nothing", 0, true, 0, 0, {}, false, false, true},
    };
    for (const Case& c : cases) {
        ResetCatalogue();
        ResetForNewGame();
        player.max_hp = 40;
        player.hp = 3;
        player.map = 4;
        player.x = player.y = 500;
        player.dir = 2;
        enemy_freeze_frames = 0;
        // Only row i's ownership is set per case. The refused case leaves row 7 unowned and
        // player.item at 4.
        item_table[c.i].owned = c.owned ? 1 : 0;
        player.item = c.item_before;
        const ItemChoice choice = ChooseItem(c.i);
        EXPECT_EQ(player.item, c.item_after) << c.what;
        EXPECT_EQ(choice.sounds, c.sounds) << c.what;
        EXPECT_EQ(choice.to_field, c.to_field) << c.what;
        EXPECT_EQ(choice.pause, c.pause) << c.what;
        EXPECT_EQ(item_table[c.i].owned != 0, c.still_owned) << c.what;
        // Every case checks every effect, so an item changes hp, map, position or freeze only in
        // its own owned case.
        const bool potion = c.i == kItemPotion && c.owned;
        EXPECT_EQ(player.hp, potion ? 40 : 3) << c.what;
        const bool wing = c.i == kItemWing && c.owned;
        EXPECT_EQ(player.map, wing ? 1 : 4) << c.what;
        EXPECT_EQ(player.x, wing ? 992 : 500) << c.what;
        EXPECT_EQ(player.y, wing ? 96 : 500) << c.what;
        EXPECT_EQ(player.dir, wing ? 6 : 2) << c.what;
        const bool mirror = c.i == kItemMirror && c.owned;
        EXPECT_EQ(enemy_freeze_frames, mirror ? 600 : 0) << c.what;
    }
}

// The freeze ends at 600, not 250 + 600 = 850.
TEST_F(CharacterScreens, MirrorSetsTheFreezeAgainRatherThanAdding) {
    item_table[kItemMirror].owned = 1;
    enemy_freeze_frames = 250;
    ChooseItem(kItemMirror);
    EXPECT_EQ(enemy_freeze_frames, 600);
}

// The amount still needed is the next level's exp_table entry minus experience. For example, level
// 0 with 7 experience needs 10 - 7 = 3. The last level index has no next entry and gives 0.
TEST_F(CharacterScreens, ExperienceStillNeeded) {
    struct Case {
        int level, experience, needed;
    } const cases[] = {
        {0, 0, 10},  // a new game
        {0, 7, 3},
        {1, 10, exp_table[2] - 10},
        {kLastLevelIndex - 1, exp_table[kLastLevelIndex - 1],
         exp_table[kLastLevelIndex] - exp_table[kLastLevelIndex - 1]},
        {kLastLevelIndex, exp_table[kLastLevelIndex], 0},  // the last level has no next one
    };
    for (const Case& c : cases) {
        player.level = c.level;
        player.experience = c.experience;
        EXPECT_EQ(ExperienceToNextLevel(), c.needed) << "level " << c.level;
    }
}

}  // namespace
