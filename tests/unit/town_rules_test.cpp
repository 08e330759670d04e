// The buildings' decision tables: which door leads where, what every menu
// row does to gold, HP, owned rows and story flags, which sounds it plays,
// what the menus show, and the texts' fit in the text block.
#include <gtest/gtest.h>

#include "headless_fixture.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "data/catalogue.h"
#include "data/game_state.h"
#include "sound/sound.h"
#include "town/building_rules.h"
#include "town/building_texts.h"

namespace {

std::string SoundLogPath() { return ProcessTempPath("veltrane_town_rules_sounds.txt"); }

std::string ReadSounds() {
    CloseSoundLog();
    std::ifstream f(SoundLogPath());
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// A fresh game state: 20 of 20 HP, no story flags, the catalogue as at start.
class TownRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCatalogue();
        ClearEventFlags();
        player = GAME_ACTOR{};
        player.max_hp = 20;
        player.hp = 20;
        OpenSoundLog(SoundLogPath());
    }
    void TearDown() override {
        CloseSoundLog();
        ResetCatalogue();
        ClearEventFlags();
    }
};

// One owned byte of a table row, as set before or expected after a choice.
struct Owned {
    GAME_EQUIPMENT* table;
    int row;
    int owned;
};

}  // namespace

// The cases fit key = building + (map − 1) × 16: map 3, building 129 gives 129 + 32 = 161, and map
// 2, building 112 gives 112 + 16 = 128, so a different door can land on the hospital's key. The
// layout depends on the key alone.
TEST(TownKeys, DoorsLeadToTheirBuildings) {
    // Any key without a building gets the same fallback layout: "Home1", bgm 9, menu at 224 with
    // height 128, last row 3. That is the weapon shop's geometry, so only `known` and the row
    // count tell it apart.
    struct Case {
        int map, building, key;
        const char* picture;
        int bgm, menu_y, menu_height, last_row;
        bool known;
    } cases[] = {
        {1, 128, 128, "Home1", 9, 248, 104, 2, true},   // hospital
        {1, 129, 129, "Home2", 9, 224, 128, 3, true},   // weapon shop
        {1, 130, 130, "Home3", 9, 224, 128, 3, true},   // armour shop
        {1, 131, 131, "Home4", 9, 224, 128, 3, true},   // bar
        {1, 132, 132, "Home5", 9, 224, 128, 3, true},   // exchange
        {1, 133, 133, "Home6", 10, 272, 80, 1, true},   // fortune teller
        {3, 128, 160, "Home7", 9, 272, 80, 1, true},    // village chief
        {3, 129, 161, "Home8", 9, 272, 80, 1, true},    // storyteller
        {3, 130, 162, "Home1", 9, 224, 128, 3, false},  // no such door
        {2, 128, 144, "Home1", 9, 224, 128, 3, false},
        {1, 0, 0, "Home1", 9, 224, 128, 3, false},
        {1, 255, 255, "Home1", 9, 224, 128, 3, false},
        {2, 112, 128, "Home1", 9, 248, 104, 2, true},  // another pair with the hospital's key
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "map " << c.map << " building " << c.building);
        player.map = c.map;
        player.building = static_cast<uint8_t>(c.building);
        // `BuildingKey` reads `player.map` and `player.building`. That is why the loop writes both
        // fields before each call, and why this plain TEST still touches the shared player.
        const int key = BuildingKey();
        EXPECT_EQ(key, c.key);
        EXPECT_EQ(KnownBuilding(key), c.known);
        const BuildingLayout& l = LayoutForKey(key);
        EXPECT_STREQ(l.picture, c.picture);
        EXPECT_EQ(l.bgm, c.bgm);
        EXPECT_EQ(l.menu_y, c.menu_y);
        EXPECT_EQ(l.menu_height, c.menu_height);
        EXPECT_EQ(l.last_row, c.last_row);
        // 248 + 104, 224 + 128 and 272 + 80 all give 352. A taller menu must therefore start
        // higher.
        EXPECT_EQ(l.menu_y + l.menu_height, 352);  // every menu ends at the picture's lower edge
        // The menu has exactly the rows the cursor can reach.
        EXPECT_EQ(MenuRowCount(key, 0), c.known ? c.last_row + 1 : 0);
    }
    // The menu's right edge is fixed for every building, while its top and height vary per key.
    EXPECT_EQ(kMenuX + kMenuWidth, 608);
}

TEST_F(TownRulesTest, DecisionTables) {
    // -1 marks "no talk state", "no page change" and "no notice item" in the expectations below,
    // because 0 is a real talk state and page.
    const int kNone = -1;
    // One menu choice: the key, page and cursor row; the purse, HP, owned rows and story flags
    // before it; and everything `ChooseEntry` should leave behind. `notice_bgm` is only checked
    // when `notice_item` is not -1.
    struct Case {
        const char* what;
        int key, page, cursor;
        int gold, hp;
        std::vector<Owned> owned_before;
        std::vector<int> flags_before;
        int gold_after, hp_after;
        std::vector<Owned> owned_after;
        std::vector<int> flags_after;
        const char* sounds;
        int talk_state, page_after, notice_item, notice_bgm;
        bool leave;
    };
    // The one-letter aliases keep each table row on one line. An Owned entry points into one of
    // these four catalogue tables.
    GAME_EQUIPMENT* const W = weapon_table;
    GAME_EQUIPMENT* const A = armour_table;
    GAME_EQUIPMENT* const S = shield_table;
    GAME_EQUIPMENT* const I = item_table;
    // Worked numbers: healing costs 500 and fills HP to max (700 G at 5 HP gives 200 G at 20 HP).
    // With 499 G, or at full HP, nothing changes and no sound plays. The Talwarl costs 5000 (5001
    // → 1) and leaves the other weapon rows unowned. Buying armour row 1 does not touch shield row
    // 1, since the tables are separate. Handing the ring over in the bar needs flag 21 and adds
    // 1500 (100 → 1600). The chief's 2000 for the bell plays "se 1" then "se 5", in that order.
    const std::vector<Case> cases = {
        // Hospital.
        // clang-format off
        {"leave the hospital", 128, 0, 0, 700, 5, {}, {}, 700, 5, {}, {}, "", kNone, kNone, kNone, 0, true},
        {"heal", 128, 0, 1, 700, 5, {}, {}, 200, 20, {}, {}, "se 5\n", kNone, kNone, kNone, 0, false},
        {"heal with exactly 500", 128, 0, 1, 500, 19, {}, {}, 0, 20, {}, {}, "se 5\n", kNone, kNone, kNone, 0, false},
        {"heal with 499", 128, 0, 1, 499, 5, {}, {}, 499, 5, {}, {}, "", kNone, kNone, kNone, 0, false},
        {"heal at full HP", 128, 0, 1, 9000, 20, {}, {}, 9000, 20, {}, {}, "", kNone, kNone, kNone, 0, false},
        {"buy the potion", 128, 0, 2, 500, 20, {}, {}, 0, 20, {{I, 1, 1}}, {}, "se 5\n", kNone, kNone, kNone, 0, false},
        {"potion sold out", 128, 0, 2, 900, 20, {{I, 1, 1}}, {}, 900, 20, {{I, 1, 1}}, {}, "", kNone, kNone, kNone, 0, false},
        // Weapon shop.
        {"short sword", 129, 0, 1, 500, 20, {}, {}, 0, 20, {{W, 1, 1}}, {}, "se 5\n", kNone, kNone, kNone, 0, false},
        {"long sword, one short", 129, 0, 2, 1999, 20, {}, {}, 1999, 20, {{W, 2, 0}}, {}, "", kNone, kNone, kNone, 0, false},
        {"long sword already owned", 129, 0, 2, 9999, 20, {{W, 2, 1}}, {}, 9999, 20, {{W, 2, 1}}, {}, "", kNone, kNone, kNone, 0, false},
        {"talwarl", 129, 0, 3, 5001, 20, {}, {}, 1, 20, {{W, 3, 1}, {W, 1, 0}, {W, 2, 0}}, {}, "se 5\n", kNone, kNone, kNone, 0, false},
        {"leave the weapon shop", 129, 0, 0, 5000, 20, {}, {}, 5000, 20, {}, {}, "", kNone, kNone, kNone, 0, true},
        // Armour shop.
        {"talk to the armourer", 130, 0, 1, 0, 20, {}, {}, 0, 20, {}, {}, "se 1\n", 1, kNone, kNone, 0, false},
        {"armour page", 130, 0, 2, 0, 20, {}, {}, 0, 20, {}, {}, "se 1\n", 2, 1, kNone, 0, false},
        {"shield page", 130, 0, 3, 0, 20, {}, {}, 0, 20, {}, {}, "se 1\n", 3, 2, kNone, 0, false},
        {"back from the shields", 130, 2, 0, 0, 20, {}, {}, 0, 20, {}, {}, "se 1\n", 0, 0, kNone, 0, false},
        {"leather armour", 130, 1, 1, 400, 20, {}, {}, 0, 20, {{A, 1, 1}, {S, 1, 0}}, {}, "se 5\n", kNone, kNone, kNone, 0, false},
        {"bronze armour, one short", 130, 1, 3, 4999, 20, {}, {}, 4999, 20, {{A, 3, 0}}, {}, "", kNone, kNone, kNone, 0, false},
        {"wood shield", 130, 2, 1, 700, 20, {}, {}, 0, 20, {{S, 1, 1}, {A, 1, 0}}, {}, "se 5\n", kNone, kNone, kNone, 0, false},
        {"iron shield", 130, 2, 3, 6000, 20, {}, {}, 0, 20, {{S, 3, 1}}, {}, "se 5\n", kNone, kNone, kNone, 0, false},
        {"chain armour owned", 130, 1, 2, 8000, 20, {{A, 2, 1}}, {}, 8000, 20, {{A, 2, 1}}, {}, "", kNone, kNone, kNone, 0, false},
        // Bar.
        {"talk to the hostess", 131, 0, 1, 0, 20, {}, {}, 0, 20, {}, {}, "se 1\n", 1, kNone, kNone, 0, false},
        {"silver-haired woman", 131, 0, 2, 0, 20, {}, {}, 0, 20, {}, {}, "se 1\n", 2, kNone, kNone, 0, false},
        {"one-eyed woman, no ring", 131, 0, 3, 0, 20, {}, {}, 0, 20, {}, {}, "se 1\n", 3, kNone, kNone, 0, false},
        {"one-eyed woman takes the ring", 131, 0, 3, 100, 20, {{I, 6, 1}}, {21}, 1600, 20, {{I, 6, 0}}, {21, 26}, "se 5\n", 4, kNone, kNone, 0, false},
        {"one-eyed woman pays into a full purse", 131, 0, 3, kMaxGold - 1, 20, {{I, 6, 1}}, {21}, kMaxGold, 20, {{I, 6, 0}}, {21, 26}, "se 5\n", 4, kNone, kNone, 0, false},
        {"one-eyed woman after the ring", 131, 0, 3, 100, 20, {{I, 6, 1}}, {26}, 100, 20, {{I, 6, 1}}, {26}, "se 1\n", 5, kNone, kNone, 0, false},
        // Exchange.
        {"talk to the keeper", 132, 0, 1, 0, 20, {}, {}, 0, 20, {}, {}, "se 1\n", 1, kNone, kNone, 0, false},
        {"selling page", 132, 0, 2, 0, 20, {}, {}, 0, 20, {}, {}, "se 1\n", 2, 1, kNone, 0, false},
        {"buying page", 132, 0, 3, 0, 20, {}, {}, 0, 20, {}, {}, "se 1\n", 3, 2, kNone, 0, false},
        {"back from selling", 132, 1, 0, 0, 20, {}, {}, 0, 20, {}, {}, "se 1\n", 0, 0, kNone, 0, false},
        {"sell the diamond", 132, 1, 1, 5, 20, {{I, 7, 1}}, {}, 1005, 20, {{I, 7, 0}}, {22}, "se 5\n", kNone, kNone, kNone, 0, false},
        {"sell the necklace", 132, 1, 2, 0, 20, {{I, 8, 1}}, {}, 1000, 20, {{I, 8, 0}}, {23}, "se 5\n", kNone, kNone, kNone, 0, false},
        {"sell the statuette", 132, 1, 3, 0, 20, {{I, 9, 1}}, {}, 2000, 20, {{I, 9, 0}}, {24}, "se 5\n", kNone, kNone, kNone, 0, false},
        // Payments fill the purse up to the most a save file holds, never round to a debt.
        {"statuette sold into a full purse", 132, 1, 3, 2147483000, 20, {{I, 9, 1}}, {}, kMaxGold, 20, {{I, 9, 0}}, {24}, "se 5\n", kNone, kNone, kNone, 0, false},
        {"diamond sold at the brim", 132, 1, 1, kMaxGold - 1000, 20, {{I, 7, 1}}, {}, kMaxGold, 20, {{I, 7, 0}}, {22}, "se 5\n", kNone, kNone, kNone, 0, false},
        {"sell again after owning it again", 132, 1, 1, 0, 20, {{I, 7, 1}}, {22}, 1000, 20, {{I, 7, 0}}, {22}, "se 5\n", kNone, kNone, kNone, 0, false},
        {"nothing to sell", 132, 1, 2, 0, 20, {}, {}, 0, 20, {{I, 8, 0}}, {}, "", kNone, kNone, kNone, 0, false},
        {"owned twice is not for sale", 132, 1, 3, 0, 20, {{I, 9, 2}}, {}, 0, 20, {{I, 9, 2}}, {}, "", kNone, kNone, kNone, 0, false},
        {"buy the ruby ring", 132, 2, 1, 1000, 20, {}, {}, 0, 20, {{I, 6, 1}}, {21}, "se 5\n", kNone, kNone, kNone, 0, false},
        {"ruby ring, one short", 132, 2, 1, 999, 20, {}, {}, 999, 20, {{I, 6, 0}}, {}, "", kNone, kNone, kNone, 0, false},
        {"ruby ring only once", 132, 2, 1, 5000, 20, {}, {21, 26}, 5000, 20, {{I, 6, 0}}, {21, 26}, "", kNone, kNone, kNone, 0, false},
        {"ruby ring found elsewhere", 132, 2, 1, 5000, 20, {{I, 6, 1}}, {}, 5000, 20, {{I, 6, 1}}, {}, "", kNone, kNone, kNone, 0, false},
        {"buy the wing", 132, 2, 2, 1000, 20, {}, {}, 0, 20, {{I, 2, 1}}, {}, "se 5\n", kNone, kNone, kNone, 0, false},
        {"mirror owned", 132, 2, 3, 3000, 20, {{I, 3, 1}}, {}, 3000, 20, {{I, 3, 1}}, {}, "", kNone, kNone, kNone, 0, false},
        {"buy the mirror", 132, 2, 3, 1500, 20, {}, {}, 500, 20, {{I, 3, 1}}, {}, "se 5\n", kNone, kNone, kNone, 0, false},
        {"leave the exchange", 132, 0, 0, 0, 20, {}, {}, 0, 20, {}, {}, "", kNone, kNone, kNone, 0, true},
        // Fortune teller.
        {"fortune teller, not a sword fighter", 133, 0, 1, 0, 20, {}, {}, 0, 20, {{I, 5, 0}}, {}, "se 1\n", 1, kNone, kNone, 0, false},
        {"fortune teller gives the crystal", 133, 0, 1, 0, 20, {}, {20}, 0, 20, {{I, 5, 1}}, {20}, "se 1\n", 2, kNone, 5, 10, false},
        {"fortune teller, crystal owned", 133, 0, 1, 0, 20, {{I, 5, 1}}, {20}, 0, 20, {{I, 5, 1}}, {20}, "se 1\n", 3, kNone, kNone, 0, false},
        {"leave the fortune teller", 133, 0, 0, 0, 20, {}, {}, 0, 20, {}, {}, "", kNone, kNone, kNone, 0, true},
        // Village chief.
        {"chief, no bell", 160, 0, 1, 0, 20, {}, {}, 0, 20, {}, {}, "se 1\n", 1, kNone, kNone, 0, false},
        {"chief takes the bell", 160, 0, 1, 10, 20, {{I, 10, 1}}, {}, 2010, 20, {{I, 10, 0}}, {25}, "se 1\nse 5\n", 2, kNone, kNone, 0, false},
        {"chief pays into a full purse", 160, 0, 1, 2147482000, 20, {{I, 10, 1}}, {}, kMaxGold, 20, {{I, 10, 0}}, {25}, "se 1\nse 5\n", 2, kNone, kNone, 0, false},
        {"chief after the bell", 160, 0, 1, 10, 20, {{I, 10, 1}}, {25}, 10, 20, {{I, 10, 1}}, {25}, "se 1\n", 3, kNone, kNone, 0, false},
        // Storyteller.
        {"storyteller, no crystal", 161, 0, 1, 0, 20, {{I, 11, 0}}, {20}, 0, 20, {{I, 11, 0}}, {20}, "se 1\n", 1, kNone, kNone, 0, false},
        {"storyteller gives the key", 161, 0, 1, 0, 20, {{I, 5, 1}}, {}, 0, 20, {{I, 5, 1}, {I, 11, 1}}, {}, "se 1\n", 2, kNone, 11, 9, false},
        {"storyteller, key owned", 161, 0, 1, 0, 20, {{I, 5, 1}, {I, 11, 1}}, {}, 0, 20, {{I, 11, 1}}, {}, "se 1\n", 3, kNone, kNone, 0, false},
        {"leave the storyteller", 161, 0, 0, 0, 20, {}, {}, 0, 20, {}, {}, "", kNone, kNone, kNone, 0, true},
        // A door with no building behind it: decide does nothing.
        {"unknown building", 162, 0, 0, 100, 20, {}, {}, 100, 20, {}, {}, "", kNone, kNone, kNone, 0, false},
        // clang-format on
    };
    // Every case runs from a fresh start, so the flags and owned rows set by one case never leak
    // into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp is called again by hand, on top of the call gtest makes before the test body. This
        // resets the catalogue, flags and player, and reopens the sound log that the previous
        // case's ReadSounds closed.
        SetUp();
        player.gold = c.gold;
        player.hp = c.hp;
        // Owned counts are stored as bytes. The "owned twice" cases write 2 to show that only a
        // count of exactly 1 is sellable.
        for (const Owned& o : c.owned_before) o.table[o.row].owned = static_cast<uint8_t>(o.owned);
        for (int f : c.flags_before) event_flags[f] = 1;
        int32_t flags_before[kEventFlagCount];
        std::copy(event_flags, event_flags + kEventFlagCount, flags_before);

        // `ChooseEntry` applies the row's effects to the globals directly. The returned Choice
        // carries only what the caller must do next: leave, switch talk state or page, or show a
        // notice.
        const Choice choice = ChooseEntry(c.key, c.page, c.cursor);

        EXPECT_EQ(player.gold, c.gold_after);
        EXPECT_EQ(player.hp, c.hp_after);
        for (const Owned& o : c.owned_after) EXPECT_EQ(o.table[o.row].owned, o.owned) << "row " << o.row;
        // Every flag is checked, not just the listed ones. Any flag a choice sets by accident
        // fails here as an unexpected 1.
        for (int f = 0; f < kEventFlagCount; ++f) {
            const bool expected = std::find(c.flags_after.begin(), c.flags_after.end(), f) != c.flags_after.end();
            EXPECT_EQ(event_flags[f], expected ? 1 : 0) << "flag " << f;
        }
        // The whole log must equal the expected text, so a silent choice must write nothing at
        // all. A refused purchase, for example, expects "".
        EXPECT_EQ(ReadSounds(), c.sounds);
        EXPECT_EQ(choice.leave, c.leave);
        EXPECT_EQ(choice.talk_state, c.talk_state);
        EXPECT_EQ(choice.page, c.page_after);
        EXPECT_EQ(choice.notice_item, c.notice_item);
        // A notice's music is only meaningful alongside an item. Cases without one leave
        // `notice_bgm` at 0, and it is not compared.
        if (c.notice_item >= 0) {
            EXPECT_EQ(choice.notice_bgm, c.notice_bgm);
        }
        // `healed` must be true exactly when HP changed. For example, 5 → 20 after paying 500, but
        // not "heal at full HP", where 20 stays 20.
        EXPECT_EQ(choice.healed, c.hp_after != c.hp);
        // Buying never equips.
        EXPECT_EQ(player.weapon + player.armour + player.shield + player.item, 0);
    }
}

// The flag is set only when weapon, armour and shield are all nonzero and the key is 133 or 161. A
// full set in the hospital, weapon shop or chief's house leaves it at 0.
TEST_F(TownRulesTest, OnlyAFullyEquippedHeroIsASwordFighterAndOnlyInTheTwoHouses) {
    struct Case {
        int key, weapon, armour, shield, flag_after;
    } cases[] = {
        {133, 1, 1, 1, 1}, {161, 2, 3, 1, 1}, {133, 1, 1, 0, 0}, {133, 1, 0, 1, 0}, {133, 0, 1, 1, 0},
        {161, 0, 0, 0, 0}, {128, 1, 1, 1, 0}, {129, 1, 1, 1, 0}, {160, 1, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key << " equipped " << c.weapon << c.armour << c.shield);
        // Flags are cleared each case because the flag never clears itself, as the end of this
        // test shows. One passing case would otherwise make every later one pass.
        ClearEventFlags();
        player.weapon = c.weapon;
        player.armour = c.armour;
        player.shield = c.shield;
        NoteSwordFighter(c.key);
        EXPECT_EQ(event_flags[kFlagWellEquipped], c.flag_after);
    }
    // Once a sword fighter, always one: taking the equipment off clears nothing.
    player.weapon = player.armour = player.shield = 0;
    // With the flag already set and no equipment, `NoteSwordFighter` must leave it at 1, so the
    // flag is only ever raised here.
    event_flags[kFlagWellEquipped] = 1;
    NoteSwordFighter(133);
    EXPECT_EQ(event_flags[kFlagWellEquipped], 1);
    // These are the two keys whose choices in DecisionTables can hand over an item with a notice
    // (crystal 5, key 11). The chief and the exchange give none.
    EXPECT_TRUE(DecideWaitsForNotice(133));
    EXPECT_TRUE(DecideWaitsForNotice(161));
    EXPECT_FALSE(DecideWaitsForNotice(160));
    EXPECT_FALSE(DecideWaitsForNotice(132));
}

// Each menu row resolves to a text and a price string. Buy rows show "500G", sell rows a signed
// "+1000G", and talk, leave, sold-out and nothing-to-sell rows an empty price. Rows past
// `last_row`, a page the building lacks, or an unknown key give empty text.
TEST_F(TownRulesTest, MenuEntriesShowPricesSoldOutAndNothingToSell) {
    struct Case {
        const char* what;
        int key, page, row;
        std::vector<Owned> owned;
        std::vector<int> flags;
        const char* text;
        const char* price;
    };
    GAME_EQUIPMENT* const W = weapon_table;
    GAME_EQUIPMENT* const A = armour_table;
    GAME_EQUIPMENT* const S = shield_table;
    GAME_EQUIPMENT* const I = item_table;
    // How state picks the entry: any owned count of 1 or more shows sold out (the potion at 2
    // too). A sell row needs exactly 1, so two statuettes show nothing to sell, while a sale flag
    // with the item owned (necklace, flag 23) still sells. The ruby ring shows sold out once flag
    // 21 is set, even after it is handed over.
    const std::vector<Case> cases = {
        {"hospital leave", 128, 0, 0, {}, {}, "病院を出る", ""},
        {"hospital heal", 128, 0, 1, {}, {}, "傷の治療をする", "500G"},
        {"potion", 128, 0, 2, {}, {}, "薬を買う", "500G"},
        {"potion sold out", 128, 0, 2, {{I, 1, 1}}, {}, "売り切れ", ""},
        {"potion owned twice", 128, 0, 2, {{I, 1, 2}}, {}, "売り切れ", ""},
        {"weapon leave", 129, 0, 0, {}, {}, "店を出る", ""},
        {"short sword", 129, 0, 1, {}, {}, "Short Sword", "500G"},
        {"long sword", 129, 0, 2, {{W, 1, 1}}, {}, "Long Sword", "2000G"},
        {"talwarl sold out", 129, 0, 3, {{W, 3, 1}}, {}, "売り切れ", ""},
        {"armourer", 130, 0, 1, {}, {}, "ガストンと話す", ""},
        {"armour page", 130, 0, 2, {}, {}, "鎧を買いに来た", ""},
        {"shield page", 130, 0, 3, {}, {}, "盾を買いに来た", ""},
        {"armour back", 130, 1, 0, {}, {}, "前に戻る", ""},
        {"leather armour", 130, 1, 1, {{S, 1, 1}}, {}, "Leather armor", "400G"},
        {"chain armour sold out", 130, 1, 2, {{A, 2, 1}}, {}, "売り切れ", ""},
        {"bronze armour", 130, 1, 3, {}, {}, "Bronze armor", "5000G"},
        {"shield back", 130, 2, 0, {}, {}, "前に戻る", ""},
        {"wood shield sold out", 130, 2, 1, {{S, 1, 1}}, {}, "売り切れ", ""},
        {"leather shield", 130, 2, 2, {{A, 2, 1}}, {}, "Leather shield", "2000G"},
        {"iron shield", 130, 2, 3, {}, {}, "Iron shield", "6000G"},
        {"bar leave", 131, 0, 0, {}, {}, "店を出る", ""},
        {"hostess", 131, 0, 1, {}, {}, "ローザと話す", ""},
        {"silver-haired woman", 131, 0, 2, {}, {}, "銀髪の女と話す", ""},
        {"one-eyed woman", 131, 0, 3, {}, {}, "片目の女と話す", ""},
        {"exchange keeper", 132, 0, 1, {}, {}, "マーサと話す", ""},
        {"to sell", 132, 0, 2, {}, {}, "物を売りに来た", ""},
        {"to buy", 132, 0, 3, {}, {}, "掘り出し物を探しに来た", ""},
        {"diamond", 132, 1, 1, {{I, 7, 1}}, {}, "ダイアモンド", "+1000G"},
        {"no diamond", 132, 1, 1, {}, {22}, "売る物がない", ""},
        {"necklace", 132, 1, 2, {{I, 8, 1}}, {23}, "ネックレス", "+1000G"},
        {"statuette", 132, 1, 3, {{I, 9, 1}}, {}, "ルナの小像", "+2000G"},
        {"two statuettes", 132, 1, 3, {{I, 9, 2}}, {}, "売る物がない", ""},
        {"ruby ring", 132, 2, 1, {}, {}, "ルビーの指輪", "1000G"},
        {"ruby ring bought", 132, 2, 1, {{I, 6, 1}}, {21}, "売り切れ", ""},
        {"ruby ring handed over", 132, 2, 1, {{I, 6, 0}}, {21, 26}, "売り切れ", ""},
        {"ruby ring owned but not bought here", 132, 2, 1, {{I, 6, 1}}, {}, "ルビーの指輪", "1000G"},
        {"wing", 132, 2, 2, {}, {}, "WING", "1000G"},
        {"mirror", 132, 2, 3, {}, {}, "MIRROR", "1000G"},
        {"mirror sold out", 132, 2, 3, {{I, 3, 1}}, {}, "売り切れ", ""},
        {"fortune teller leave", 133, 0, 0, {}, {}, "外に出る", ""},
        {"fortune teller", 133, 0, 1, {}, {}, "占い師イザベラと話す", ""},
        {"chief", 160, 0, 1, {}, {}, "村長と話す", ""},
        {"storyteller", 161, 0, 1, {}, {}, "エルダと話す", ""},
        {"storyteller leave", 161, 0, 0, {}, {}, "外に出る", ""},
        {"past the last row", 161, 0, 2, {}, {}, "", ""},
        {"no second page in the bar", 131, 1, 1, {}, {}, "", ""},
        {"unknown building", 162, 0, 0, {}, {}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the catalogue and flags are reset here; no choice is made, so the sound log and
        // player are not needed between cases.
        ResetCatalogue();
        ClearEventFlags();
        for (const Owned& o : c.owned) o.table[o.row].owned = static_cast<uint8_t>(o.owned);
        for (int f : c.flags) event_flags[f] = 1;
        const MenuEntry e = MenuEntryFor(c.key, c.page, c.row);
        EXPECT_EQ(e.text, c.text);
        EXPECT_EQ(e.price, c.price);
    }
}

namespace {

// Width of a text row in half-width units: a full-width character counts 2.
int HalfWidthUnits(const std::string& s) {
    // Walks UTF-8 by lead byte. Below 0x80 is one byte and one unit. Anything else counts 2 units,
    // with the byte length taken from the lead byte: below 0xE0 two bytes, below 0xF0 three,
    // otherwise four. For example, two ASCII letters plus one three-byte character give 1 + 1 + 2
    // = 4 units over 5 bytes. A cut-off sequence just ends the loop, since `i` then passes
    // `size()`.
    int units = 0;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const int len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        units += c < 0x80 ? 1 : 2;
        i += len;
    }
    return units;
}

}  // namespace

// Each building's talk states 0 .. talk_states − 1 must fill the text block as listed, with every
// row at most 25 half-width units. State 0 is the greeting under the caption; later states are
// conversations. The listed row counts are exact, so adding or removing a line of text means
// updating them here.
TEST(TownTexts, BlocksFitTheRowsAndGreetingsCarryTheCaptions) {
    struct Building {
        int key;
        int talk_states;  // 0 .. talk_states - 1 have text
        const char* caption;
        std::vector<int> rows;  // rows with text, per talk state
    } buildings[] = {
        {128, 1, "ヨハンの病院", {4}},
        {129, 1, "武器の店　げんこつ屋", {3}},
        {130, 4, "防具の店　こうら屋", {3, 4, 2, 2}},
        {131, 6, "酒場　ラウンジ・ローザ", {2, 6, 6, 6, 5, 5}},
        {132, 4, "マーサの交換所", {4, 6, 2, 4}},
        {133, 4, "占い師　イザベラ", {4, 6, 4, 5}},
        {160, 4, "村長　ハンス", {2, 5, 6, 3}},
        {161, 4, "語り部　エルダ", {1, 3, 4, 5}},
    };
    for (const Building& b : buildings) {
        for (int state = 0; state < b.talk_states; ++state) {
            SCOPED_TRACE(testing::Message() << "key " << b.key << " talk " << state);
            const TextBlock& block = BuildingText(b.key, state);
            int filled = 0;
            for (int row = 0; row < kTextRows; ++row) {
                // The row is copied into a std::string so its width can be measured and its
                // emptiness tested.
                const std::string text = block.rows[row];
                EXPECT_LE(HalfWidthUnits(text), 25) << text;  // twelve and a half full-width characters
                if (!text.empty()) ++filled;
            }
            if (state == 0) {
                // Caption, a blank row, then the greeting from row 2 on.
                EXPECT_STREQ(block.rows[0], b.caption);
                EXPECT_STREQ(block.rows[1], "");
                // `filled` counts the caption but not the blank row 1. The hospital's greeting of
                // 4 rows gives filled = 5, so 5 − 1 = 4.
                EXPECT_EQ(filled - 1, b.rows[0]);
                // The greeting must be contiguous from row 2. A gap would keep `filled` right but
                // fail here.
                for (int row = 2; row < 2 + b.rows[0]; ++row) EXPECT_STRNE(block.rows[row], "") << row;
            } else {
                // A conversation fills rows 0 .. n-1 and nothing after them.
                for (int row = 0; row < kTextRows; ++row) {
                    // A row must be non-empty exactly when it lies before the state's count. For
                    // example, the bar's state 4 has rows 0–4 filled and every later row empty.
                    EXPECT_EQ(*block.rows[row] != '\0', row < b.rows[state]) << row;
                }
            }
        }
    }
    // The hospital and the weapon shop keep their greeting whatever the talk state.
    EXPECT_EQ(&BuildingText(128, 3), &BuildingText(128, 0));
    EXPECT_EQ(&BuildingText(129, 1), &BuildingText(129, 0));
    // Talk states a building never reaches, and unknown buildings, show nothing.
    for (auto [key, state] : std::initializer_list<std::pair<int, int>>{{130, 4}, {160, 5}, {162, 0}, {0, 0}}) {
        const TextBlock& block = BuildingText(key, state);
        for (const char* row : block.rows) EXPECT_STREQ(row, "") << key << " " << state;
    }
}
