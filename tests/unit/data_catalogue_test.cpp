// The catalogue's start values follow the rules the screens and shops rely
// on: row 0 is "Empty" and always available, bonuses sit in the column the
// equipment screen reads, blank rows are blank, and the icon of a row is in
// its table's band of the icon sheet.
#include <gtest/gtest.h>

#include <string>

#include "data/catalogue.h"

namespace {

// One entry per catalogue table: which table it is, its name for failure traces, and the shape its
// start values must have.
struct TableInfo {
    Catalogue which;
    const char* name;
    int listed_rows;      // rows with content; the rest are blank
    bool has_attack;      // weapons
    bool has_defence;     // armour and shields
    bool owned_at_start;  // rings: every listed row
};
// Rows 1 up to listed_rows - 1 carry content and every later row must be blank. Items, for
// example, list rows 1 to 11. Weapons alone have attack, and armour and shields alone have
// defence.
const TableInfo kTables[] = {
    {Catalogue::Weapons, "weapons", 6, true, false, false}, {Catalogue::Armour, "armour", 6, false, true, false},
    {Catalogue::Shields, "shields", 6, false, true, false}, {Catalogue::Rings, "rings", 6, false, false, true},
    {Catalogue::Items, "items", 12, false, false, false},
};

// Well-formed UTF-8 without control characters: one line of the message window.
bool IsOneLineOfUtf8(const std::string& s) {
    // Walks the string one encoded character at a time, so i always lands on a lead byte.
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the count of continuation bytes: below 0x80 none, 110xxxxx one,
        // 1110xxxx two, 11110xxx three. A stray continuation byte, or any byte from 0xF8 up, gives
        // -1. For example E3 has top four bits 1110, so two more bytes follow it.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // Rejects a bad lead byte and a single-byte control character below 0x20, such as a line
        // break or tab. It also rejects a sequence whose continuation bytes would run past the end
        // of the string.
        if (extra < 0 || (extra == 0 && c < 0x20) || i + extra >= s.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            // Each continuation byte must have the form 10xxxxxx.
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        }
        i += 1 + extra;
    }
    return true;
}

// Every test starts and ends with a reset, so a test that changes the tables cannot affect the
// next test or a later suite.
class CatalogueTest : public ::testing::Test {
protected:
    void SetUp() override { ResetCatalogue(); }
    void TearDown() override { ResetCatalogue(); }
};

TEST_F(CatalogueTest, StartValuesFollowTheTableRules) {
    for (const TableInfo& t : kTables) {
        const GAME_EQUIPMENT* table = CatalogueTable(t.which);
        ASSERT_NE(table, nullptr);
        // Walks every row the table has, not just the listed ones, so the blank tail is checked
        // too.
        for (int r = 0; r < CatalogueRows(t.which); ++r) {
            SCOPED_TRACE(std::string(t.name) + " row " + std::to_string(r));
            const GAME_EQUIPMENT& e = table[r];
            if (r == 0) {
                EXPECT_EQ(e.name, "Empty");
                EXPECT_EQ(e.owned, 1);
                EXPECT_EQ(e.equipped, 1);
                EXPECT_EQ(e.attack, 0);
                EXPECT_EQ(e.defence, 0);
            } else if (r < t.listed_rows) {
                EXPECT_FALSE(e.name.empty());
                EXPECT_FALSE(e.description.empty());
                EXPECT_EQ(e.equipped, 0);
                EXPECT_EQ(e.owned, t.owned_at_start ? 1 : 0);
                // Comparing booleans makes a listed row fail both when its bonus is missing and
                // when a bonus appears in a table that has none. The next two checks add that an
                // absent bonus is exactly zero rather than negative.
                EXPECT_EQ(e.attack > 0, t.has_attack);
                EXPECT_EQ(e.defence > 0, t.has_defence);
                if (!t.has_attack) {
                    EXPECT_EQ(e.attack, 0);
                }
                if (!t.has_defence) {
                    EXPECT_EQ(e.defence, 0);
                }
            } else {
                EXPECT_TRUE(e.name.empty());
                EXPECT_TRUE(e.description.empty());
                EXPECT_EQ(e.attack, 0);
                EXPECT_EQ(e.defence, 0);
                EXPECT_EQ(e.price, 0);
                EXPECT_EQ(e.owned, 0);
                EXPECT_EQ(e.equipped, 0);
            }
            // Checked on every row, blank ones included, because an empty string passes too.
            EXPECT_TRUE(IsOneLineOfUtf8(e.name));
            EXPECT_TRUE(IsOneLineOfUtf8(e.description));
        }
    }
}

// The numbers other screens and shops compare against: bonuses per row of
// the equipment tables (shields and armour differ in row 4 and 5).
TEST_F(CatalogueTest, BonusesAndPricesPerRow) {
    struct Row {
        Catalogue which;
        int row;
        int32_t bonus;
        int32_t price;
    } rows[] = {
        {Catalogue::Weapons, 1, 5, 500},   {Catalogue::Weapons, 2, 15, 1000}, {Catalogue::Weapons, 3, 25, 2000},
        {Catalogue::Weapons, 4, 35, 5000}, {Catalogue::Weapons, 5, 50, 5000}, {Catalogue::Armour, 1, 5, 500},
        {Catalogue::Armour, 4, 35, 5000},  {Catalogue::Armour, 5, 50, 5000},  {Catalogue::Shields, 1, 5, 500},
        {Catalogue::Shields, 4, 40, 5000}, {Catalogue::Shields, 5, 55, 5000}, {Catalogue::Rings, 4, 0, 5000},
        {Catalogue::Items, 0, 0, 500},     {Catalogue::Items, 7, 0, 8000},    {Catalogue::Items, 11, 0, 0},
    };
    for (const Row& r : rows) {
        const GAME_EQUIPMENT& e = CatalogueTable(r.which)[r.row];
        SCOPED_TRACE(e.name);
        // Weapons are compared on attack and every other table on defence. So the rings and items
        // rows, with bonus 0, confirm that their defence is zero.
        EXPECT_EQ(r.which == Catalogue::Weapons ? e.attack : e.defence, r.bonus);
        EXPECT_EQ(e.price, r.price);
    }
    EXPECT_EQ(shield_table[4].name, "Mithril shield");
    EXPECT_EQ(armour_table[4].name, "Ruby Armor");
    EXPECT_EQ(item_table[11].name, "神殿のカギ");
}

// Icons come in bands by table: weapons from 0, shields from 16, armour from 32, rings from 48
// (row 4 gives 52) and items from 64. Item row 43 therefore gives 64 + 43 = 107.
TEST_F(CatalogueTest, IconIndexPerTable) {
    struct Case {
        Catalogue which;
        int row;
        int icon;
    } cases[] = {
        {Catalogue::Weapons, 0, 0},  {Catalogue::Weapons, 5, 5}, {Catalogue::Shields, 0, 16},
        {Catalogue::Shields, 3, 19}, {Catalogue::Armour, 0, 32}, {Catalogue::Armour, 3, 35},
        {Catalogue::Rings, 4, 52},   {Catalogue::Items, 0, 64},  {Catalogue::Items, 43, 107},
    };
    for (const Case& c : cases) EXPECT_EQ(EquipTipIcon(c.which, c.row), c.icon) << c.row;
}

// Changes owned and equipped flags in several tables and clears a text column, so the reset is
// shown to restore each kind of value.
TEST_F(CatalogueTest, ResetBringsBackTheStartValues) {
    weapon_table[3].owned = 1;
    weapon_table[0].equipped = 0;
    ring_table[2].owned = 0;
    item_table[20].owned = 1;
    item_table[5].description.clear();
    ResetCatalogue();
    EXPECT_EQ(weapon_table[3].owned, 0);
    EXPECT_EQ(weapon_table[0].equipped, 1);
    EXPECT_EQ(ring_table[2].owned, 1);
    EXPECT_EQ(item_table[20].owned, 0);
    EXPECT_FALSE(item_table[5].description.empty());
}

}  // namespace
