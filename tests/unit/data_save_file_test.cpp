// Save slots: exact bytes against hand-made files, round trips, refusal of
// damaged files without any change of state, failed saves that keep the
// previous file, and the slot list (cursor rule, stamp text).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "data/catalogue.h"
#include "data/game_state.h"
#include "data/save_file.h"
#include "scratch_files.h"

namespace fs = std::filesystem;

namespace {

// Names in the current directory that are temporary files of the file name.
int TemporariesOf(const std::string& name) { return EntriesStartingWith(name + ".tmp"); }

// The hand-made files live in the source tree, not in the test's temporary directory, so the path
// starts from VELTRANE_SOURCE_DIR.
std::string Fixture(const char* name) {
    return ReadFile(fs::path(VELTRANE_SOURCE_DIR) / "tests" / "data" / "save" / name);
}

void MakeMapFile(int map, long size = kMapFileBytes) {
    char name[32];
    // Map 7 becomes "map007.fmf" in the current directory. The file is zero-filled, and a size
    // other than kMapFileBytes lets a test make a map file the load check refuses.
    std::snprintf(name, sizeof name, "map%03d.fmf", map);
    WriteFile(name, std::string(static_cast<size_t>(size), '\0'));
}

// Every field of the hero, by name, so that two states compare as text and a
// difference names the field.
std::string Describe(const GAME_ACTOR& a) {
    // Byte-like fields go through int so the stream prints them as numbers rather than as
    // characters.
    std::ostringstream s;
    s << "name=" << a.name << " level=" << a.level << " max_hp=" << a.max_hp << " max_gauge2=" << a.max_gauge2
      << " max_stat3=" << a.max_stat3 << " max_base_attack=" << a.max_base_attack
      << " max_base_defence=" << a.max_base_defence << " hp=" << a.hp << " gauge2=" << a.gauge2 << " stat3=" << a.stat3
      << " base_attack=" << a.base_attack << " base_defence=" << a.base_defence << " experience=" << a.experience
      << " gold=" << a.gold << " sprite_base=" << a.sprite_base << " anim_phase=" << a.anim_phase << " map=" << a.map
      << " x=" << a.x << " y=" << a.y << " dir=" << a.dir << " spare_flag=" << int(a.spare_flag)
      << " blocked_up=" << a.blocked_up << " blocked_down=" << a.blocked_down << " blocked_left=" << a.blocked_left
      << " blocked_right=" << a.blocked_right << " tile_code=" << a.tile_code << " weapon=" << a.weapon
      << " shield=" << a.shield << " armour=" << a.armour << " ring=" << a.ring << " item=" << a.item
      << " building=" << int(a.building) << " spare=" << a.spare << " slide_up=" << a.slide_up
      << " slide_down=" << a.slide_down << " slide_left=" << a.slide_left << " slide_right=" << a.slide_right
      << " attack=" << a.attack << " defence=" << a.defence << " edge_up=" << a.edge_up << " edge_down=" << a.edge_down
      << " edge_left=" << a.edge_left << " edge_right=" << a.edge_right;
    return s.str();
}

// The whole state a load may touch, including the tables' fixed columns.
std::string DescribeState() {
    std::ostringstream s;
    s << Describe(player) << "\n";
    // These names must stay in the order of kCatalogueOrder, since t counts tables in that order:
    // weapons, armour, shields, rings, items.
    const char* names[] = {"weapon", "armour", "shield", "ring", "item"};
    int t = 0;
    for (Catalogue which : kCatalogueOrder) {
        const GAME_EQUIPMENT* table = CatalogueTable(which);
        for (int r = 0; r < CatalogueRows(which); ++r) {
            const GAME_EQUIPMENT& e = table[r];
            // Fixed columns such as name, bonuses, price and description are included, so a load
            // that wrote into them would show as a difference.
            s << names[t] << r << " owned=" << int(e.owned) << " equipped=" << int(e.equipped) << " " << e.name << " "
              << e.attack << " " << e.defence << " " << e.price << " " << e.description << "\n";
        }
        ++t;
    }
    // Every story flag gets its own line, so a mismatch names the flag.
    for (int i = 0; i < kEventFlagCount; ++i) s << "flag" << i << "=" << event_flags[i] << "\n";
    return s.str();
}

// The 21 saved hero fields, listed here independently of the writer.
void CopySavedFields(GAME_ACTOR& to, const GAME_ACTOR& from) {
    // Fields are copied in the order the file stores them: position 0 is level and position 20 is
    // defence. Name, the gauges, the sprite and the blocked, slide and edge fields are not saved,
    // so they are left alone.
    to.level = from.level;
    to.max_hp = from.max_hp;
    to.max_base_attack = from.max_base_attack;
    to.max_base_defence = from.max_base_defence;
    to.hp = from.hp;
    to.base_attack = from.base_attack;
    to.base_defence = from.base_defence;
    to.experience = from.experience;
    to.gold = from.gold;
    to.map = from.map;
    to.x = from.x;
    to.y = from.y;
    to.dir = from.dir;
    to.weapon = from.weapon;
    to.shield = from.shield;
    to.armour = from.armour;
    to.ring = from.ring;
    to.item = from.item;
    to.spare = from.spare;
    to.attack = from.attack;
    to.defence = from.defence;
}

void SetFlags(GAME_EQUIPMENT* table, int rows, std::initializer_list<std::pair<int, int>> owned_equipped) {
    // Every row is cleared first, so rows past the list end up owned 0 and equipped 0.
    for (int r = 0; r < rows; ++r) table[r].owned = table[r].equipped = 0;
    int r = 0;
    // The pairs fill rows from 0 onward. For example {{1, 0}, {1, 1}} marks row 0 owned and row 1
    // owned and equipped.
    for (auto [o, e] : owned_equipped) {
        table[r].owned = static_cast<uint8_t>(o);
        table[r].equipped = static_cast<uint8_t>(e);
        ++r;
    }
}

// The state of tests/data/save/known_state.csv.
void SetKnownState() {
    player.level = 4;
    player.max_hp = 45;
    player.max_base_attack = 13;
    player.max_base_defence = 12;
    player.hp = 38;
    player.base_attack = 13;
    player.base_defence = 12;
    player.experience = 130;
    player.gold = 2750;
    player.map = 2;
    player.x = 992;
    player.y = 256;
    player.dir = 6;
    player.weapon = 2;
    player.shield = 1;
    player.armour = 3;
    player.ring = 4;
    player.item = 1;
    player.spare = 0;
    player.attack = 28;
    player.defence = 43;
    SetFlags(weapon_table, kEquipmentRows, {{1, 0}, {1, 0}, {1, 1}});
    SetFlags(armour_table, kEquipmentRows, {{1, 0}, {0, 0}, {0, 0}, {1, 1}});
    SetFlags(shield_table, kEquipmentRows, {{1, 0}, {1, 1}});
    SetFlags(ring_table, kEquipmentRows, {{1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 1}, {1, 0}});
    SetFlags(item_table, kItemRows, {{1, 1}, {1, 0}});
    // Item rows 5 and 9 lie past the listed pairs, so they are set one by one.
    item_table[5].owned = 1;
    item_table[9].owned = 1;
    ClearEventFlags();
    event_flags[20] = event_flags[24] = event_flags[25] = 1;
}

// The state of tests/data/save/wide_values.csv.
void SetWideState() {
    player.level = 0;
    player.max_hp = 1234567;
    player.max_base_attack = -5;
    player.max_base_defence = 0;
    player.hp = -120;
    player.base_attack = 9999999;
    player.base_defence = 100000;
    player.experience = 1234567;
    player.gold = INT32_MIN;
    player.map = 20;
    player.x = 0;
    player.y = 2032;
    player.dir = 8;
    player.weapon = 7;
    player.shield = 0;
    player.armour = 5;
    player.ring = 0;
    player.item = 43;
    player.spare = -1;
    player.attack = INT32_MAX;
    player.defence = -99999;
    // Weapon row 3 is owned 255, the top of a byte, and row 7 is the last weapon row. Gold
    // INT32_MIN, among other values, makes this file one that a load refuses.
    SetFlags(weapon_table, kEquipmentRows, {{1, 0}, {0, 0}, {0, 0}, {255, 0}, {0, 0}, {0, 0}, {0, 0}, {1, 1}});
    SetFlags(armour_table, kEquipmentRows, {{1, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {1, 1}});
    SetFlags(shield_table, kEquipmentRows, {{1, 1}});
    SetFlags(ring_table, kEquipmentRows, {{1, 1}});
    SetFlags(item_table, kItemRows, {{1, 0}});
    item_table[11].owned = 1;
    item_table[43].owned = item_table[43].equipped = 1;
    ClearEventFlags();
    event_flags[0] = -1;
    event_flags[1] = 12345678;
    event_flags[50] = 123456789;
    event_flags[98] = INT32_MIN;
    event_flags[99] = INT32_MAX;
}

// A state that differs from both hand-made files in every saved value, with
// marked values in the fields that are not saved.
void SetScrambledState() {
    GAME_ACTOR a;
    a.name = "セーブ前";
    int32_t v = 101;
    // Each of these 31 fields gets its own number from 101 to 131, so no two fields share a value
    // and a swapped field shows in Describe.
    for (int32_t* f : {&a.level,        &a.max_hp,        &a.max_base_attack, &a.max_base_defence,
                       &a.hp,           &a.base_attack,   &a.base_defence,    &a.experience,
                       &a.gold,         &a.spare,         &a.attack,          &a.defence,
                       &a.max_gauge2,   &a.max_stat3,     &a.gauge2,          &a.stat3,
                       &a.sprite_base,  &a.anim_phase,    &a.blocked_up,      &a.blocked_down,
                       &a.blocked_left, &a.blocked_right, &a.tile_code,       &a.slide_up,
                       &a.slide_down,   &a.slide_left,    &a.slide_right,     &a.edge_up,
                       &a.edge_down,    &a.edge_left,     &a.edge_right}) {
        *f = v++;
    }
    // Map, position, direction and equipment get separate values that differ from both hand-made
    // states: map 3 against 2 and 20, and dir 4 against 6 and 8.
    a.map = 3;
    a.x = 480;
    a.y = 640;
    a.dir = 4;
    a.weapon = 5;
    a.shield = 6;
    a.armour = 6;
    a.ring = 6;
    a.item = 6;
    // The two byte-sized fields get marked values so that a load which touched them would show.
    a.spare_flag = 77;
    a.building = 88;
    player = a;
    int k = 0;
    for (Catalogue which : kCatalogueOrder) {
        GAME_EQUIPMENT* table = CatalogueTable(which);
        for (int r = 0; r < CatalogueRows(which); ++r, ++k) {
            // k counts rows across all tables. Row k gets owned 100 + k % 50 and equipped 200 + k
            // % 50, for example k = 60 gives 110 and 210. These values are never 0 or 1, so any
            // row a load skipped stands out.
            table[r].owned = static_cast<uint8_t>(100 + k % 50);
            table[r].equipped = static_cast<uint8_t>(200 + k % 50);
        }
    }
    // Flags become 5000 to 5099, none of which appear in either hand-made file.
    for (int i = 0; i < kEventFlagCount; ++i) event_flags[i] = 5000 + i;
}

std::vector<std::string> Tokens(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    // Splits on any whitespace, so line breaks, tabs and runs of blanks all separate numbers
    // alike.
    for (std::string t; in >> t;) out.push_back(t);
    return out;
}

std::string Join(const std::vector<std::string>& tokens) {
    std::string out;
    // Rejoins with single blanks, so a file built this way has different spacing from the fixture
    // but the same numbers.
    for (size_t i = 0; i < tokens.size(); ++i) out += (i ? " " : "") + tokens[i];
    return out;
}

// Positions of some numbers in a file.
constexpr int kLevel = 0, kGold = 8, kMap = 9, kX = 10, kY = 11, kWeapon = 13, kShield = 14, kArmour = 15, kRing = 16,
              kItem = 17;
// Hero field positions follow the order of the saved fields, with spare at 18 and defence at 20.
constexpr int kMaxHp = 1, kHp = 4, kBaseAttack = 5, kExperience = 7, kDir = 12, kSpare = 18, kAttack = 19,
              kDefence = 20;
// Each table row takes two numbers, owned then equipped. Weapon row r's owned flag is therefore at
// 21 + 2r, so 21 + 6 is weapon row 3 owned and 21 + 7 is its equipped flag.
constexpr int kFirstRow = 21;                 // owned flag of weapon row 0
// The 32 rows before the items are the four equipment tables of 8 rows each. Item row 43's
// equipped flag sits at kFirstItemRow + 87.
constexpr int kFirstItemRow = 21 + 2 * 32;    // owned flag of item row 0
// 76 rows in all, with 44 item rows after the 32 equipment rows. The event flags then fill
// positions 173 to 272, which makes 273 numbers per file.
constexpr int kFirstEventFlag = 21 + 2 * 76;  // event flag 0

std::string WithToken(int k, const std::string& replacement) {
    auto tokens = Tokens(Fixture("known_state.csv"));
    // at() throws on a position past the end, so a wrong constant fails loudly instead of writing
    // out of range.
    tokens.at(static_cast<size_t>(k)) = replacement;
    return Join(tokens);
}

// Each test runs in a fresh directory of its own, as the game directory, with
// the map files the load check looks for (maps 1..6 and 20), and puts the
// game state back as it found it.
class SaveFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Copies of the hero, the story flags and every table row are taken before the test
        // changes anything.
        saved_player_ = player;
        std::memcpy(saved_flags_, event_flags, sizeof event_flags);
        for (Catalogue which : kCatalogueOrder) {
            const GAME_EQUIPMENT* table = CatalogueTable(which);
            saved_tables_.emplace_back(table, table + CatalogueRows(which));
        }
        old_dir_ = fs::current_path();
        // mkdtemp replaces the XXXXXX in place with a unique name and creates the directory.
        char templ[] = "/tmp/veltrane_save_XXXXXX";
        ASSERT_NE(mkdtemp(templ), nullptr);
        dir_ = templ;
        // Save and map files are opened relative to the current directory, so changing into the
        // fresh directory confines them there.
        fs::current_path(dir_);
        for (int map : {1, 2, 3, 4, 5, 6, 20}) MakeMapFile(map);
    }
    void TearDown() override {
        // Leaves the directory before deleting it.
        fs::current_path(old_dir_);
        std::error_code ec;
        // Adds owner rights before removal, so permissions left on the directory cannot stop it
        // being deleted. Errors go to ec, so cleanup never throws.
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir_, ec);
        player = saved_player_;
        std::memcpy(event_flags, saved_flags_, sizeof event_flags);
        size_t t = 0;
        for (Catalogue which : kCatalogueOrder) {
            // Restores the rows copied in SetUp, table by table, in the same kCatalogueOrder.
            std::copy(saved_tables_[t].begin(), saved_tables_[t].end(), CatalogueTable(which));
            ++t;
        }
        // Clears any fake clock, so files saved later are dated by their modification time again.
        save_file_clock = nullptr;
    }

    void RemoveSaveFiles() {
        // fs::remove on a slot without a file returns false rather than throwing.
        for (int p = 0; p < kSaveSlotCount; ++p) fs::remove(SaveFileName(p));
    }

    fs::path dir_;
    fs::path old_dir_;
    GAME_ACTOR saved_player_;
    int32_t saved_flags_[kEventFlagCount];
    std::vector<std::vector<GAME_EQUIPMENT>> saved_tables_;
};

// ---- exact bytes ---------------------------------------------------------

struct GoldenCase {
    const char* fixture;
    void (*set_state)();
    size_t size;
    bool loads;  // wide_values holds numbers play never produces (hp -120, gold -2147483648)
};
// The sizes guard against a fixture that is missing or edited: 2110 bytes for the known state and
// 2128 for the wide values.
const GoldenCase kGoldenCases[] = {
    {"known_state.csv", SetKnownState, 2110, true},
    {"wide_values.csv", SetWideState, 2128, false},
};

TEST_F(SaveFileTest, WritesHandMadeFilesByteForByte) {
    for (const GoldenCase& c : kGoldenCases) {
        SCOPED_TRACE(c.fixture);
        // Scrambling first means any value the hand-made state does not set would show as a
        // difference in the written file.
        SetScrambledState();
        c.set_state();
        // Slot 3 writes "SaveData03.csv".
        ASSERT_EQ(SaveGame(3), 0);
        const std::string written = ReadFile("SaveData03.csv");
        const std::string expected = Fixture(c.fixture);
        ASSERT_EQ(expected.size(), c.size) << "fixture missing or changed";
        EXPECT_EQ(written, expected);
        // A successful save leaves no temporary file behind.
        EXPECT_EQ(TemporariesOf("SaveData03.csv"), 0);
    }
}

TEST_F(SaveFileTest, LoadsHandMadeFilesExactlyAndKeepsUnsavedFields) {
    for (const GoldenCase& c : kGoldenCases) {
        SCOPED_TRACE(c.fixture);
        SetScrambledState();
        const GAME_ACTOR before = player;
        // Only the saved fields are taken from the file state. The merge below keeps the scrambled
        // values of the unsaved fields.
        c.set_state();  // the file's flags and saved fields
        // Unsaved fields keep their values from before the load.
        GAME_ACTOR merged = before;
        CopySavedFields(merged, player);
        player = merged;
        const std::string expected_state = DescribeState();

        // The state is scrambled again so the load starts from values that differ from the file
        // everywhere.
        SetScrambledState();
        const std::string untouched = DescribeState();
        WriteFile("SaveData05.csv", Fixture(c.fixture));
        ASSERT_EQ(LoadGame(5), c.loads ? 0 : 1);
        // A file that loads must give exactly the merged state. A file that is refused must leave
        // the scrambled state untouched, tables and flags included.
        EXPECT_EQ(DescribeState(), c.loads ? expected_state : untouched);
    }
}

TEST_F(SaveFileTest, RoundTripRestoresEverySavedValue) {
    // Distinct values everywhere, so a swapped or skipped number shows.
    SetScrambledState();
    player.level = 998;
    player.max_hp = 1111;
    player.max_base_attack = 2222;
    player.max_base_defence = 3333;
    player.hp = 4444;
    player.base_attack = 5555;
    player.base_defence = 6666;
    player.experience = 7777777;
    player.gold = 88888888;
    player.map = 6;
    player.x = 2047;
    player.y = 16;
    player.dir = 2;
    player.weapon = 1;
    player.shield = 2;
    player.armour = 3;
    player.ring = 4;
    player.item = 5;
    player.spare = -9;
    player.attack = 123;
    player.defence = 456;
    int k = 0;
    for (Catalogue which : kCatalogueOrder) {
        GAME_EQUIPMENT* table = CatalogueTable(which);
        for (int r = 0; r < CatalogueRows(which); ++r, ++k) {
            // Row k gets owned k * 3 % 256 and equipped 255 - k. Over 76 rows this gives equipped
            // 255 down to 180, all distinct.
            table[r].owned = static_cast<uint8_t>(k * 3 % 256);
            table[r].equipped = static_cast<uint8_t>(255 - k);
        }
    }
    // Flags alternate sign with large distinct magnitudes. Flag 1 is -(104729 + 7) = -104736.
    for (int i = 0; i < kEventFlagCount; ++i) event_flags[i] = (i % 2 ? -1 : 1) * (i * 104729 + 7);
    const GAME_ACTOR saved = player;
    const std::string saved_state = DescribeState();
    ASSERT_EQ(SaveGame(9), 0);

    SetScrambledState();
    GAME_ACTOR expected = player;  // unsaved fields as before the load
    CopySavedFields(expected, saved);
    ASSERT_EQ(LoadGame(9), 0);
    // The hero is compared first with the unsaved fields kept from the scrambled state.
    EXPECT_EQ(Describe(player), Describe(expected));
    // The unsaved hero fields are put back, so the whole state can then be compared with the text
    // taken before the save.
    player = saved;
    EXPECT_EQ(DescribeState(), saved_state);

    // Saving again over the slot replaces it whole.
    SetKnownState();
    ASSERT_EQ(SaveGame(9), 0);
    // The new content must match the fixture byte for byte, so nothing from the earlier file
    // survives in the slot.
    EXPECT_EQ(ReadFile("SaveData09.csv"), Fixture("known_state.csv"));
}

// The spare field and the story flags take any 32-bit number (nothing counts
// with them), so they carry the widths through a load too.
TEST_F(SaveFileTest, NegativeAndWideNumbersTakeTheirOwnWidth) {
    struct Case {
        int32_t value;
        const char* six;    // as a hero field
        const char* eight;  // as an event flag
    } cases[] = {
        {-5, "-00005", "-0000005"},
        {0, "000000", "00000000"},
        {999999, "999999", "00999999"},
        {1234567, "1234567", "01234567"},
        {-99999, "-99999", "-0099999"},
        {-100000, "-100000", "-0100000"},
        {INT32_MAX, "2147483647", "2147483647"},
        {INT32_MIN, "-2147483648", "-2147483648"},
    };
    // Hero fields are zero-padded to six characters and flags to eight, with the sign counting
    // toward the width. Wider numbers take their own width, so -100000 makes the file one byte
    // longer, at 2111.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        SetKnownState();
        player.spare = c.value;
        event_flags[77] = c.value;
        ASSERT_EQ(SaveGame(0), 0);
        const std::string text = ReadFile("SaveData00.csv");
        auto tokens = Tokens(text);
        ASSERT_EQ(tokens.size(), 273u);
        // Position 18 is the spare field, kSpare.
        EXPECT_EQ(tokens[18], c.six);
        EXPECT_EQ(tokens[kFirstEventFlag + 77], c.eight);
        // The writer puts the whole save on a single line.
        EXPECT_EQ(text.find('\n'), std::string::npos);
        EXPECT_EQ(text.size(), 2110 + (strlen(c.six) - 6) + (strlen(c.eight) - 8));

        player.spare = 0;
        event_flags[77] = 0;
        ASSERT_EQ(LoadGame(0), 0);
        EXPECT_EQ(player.spare, c.value);
        EXPECT_EQ(event_flags[77], c.value);
    }
}

// ---- what a load accepts -------------------------------------------------

TEST_F(SaveFileTest, AcceptsHarmlessVariationsAndEdgeValues) {
    const std::string golden = Fixture("known_state.csv");
    // Replaces every occurrence of one character with a string, so the separators between numbers
    // can be changed throughout the file.
    auto replace_all = [](std::string s, char from, const std::string& to) {
        std::string out;
        for (char ch : s) out += ch == from ? to : std::string(1, ch);
        return out;
    };
    struct Case {
        const char* what;
        std::string content;
        // Each reader returns int64_t, so fields of different widths and the byte flags can all be
        // compared against one expected value.
        std::function<int64_t()> field;
        int64_t expected;
    };
    // Owned and equipped keep only the low byte: 257 gives 1, 256 gives 0, -1 gives 255 and 65535
    // gives 255.
    const Case cases[] = {
        {"trailing line break", golden + "\n", [] { return player.gold; }, 2750},
        {"trailing CR LF and blanks", golden + " \r\n \t", [] { return player.gold; }, 2750},
        {"leading blanks", "  \n" + golden, [] { return player.level; }, 4},
        {"one number a line", replace_all(golden, ' ', "\n"), [] { return event_flags[25]; }, 1},
        {"tabs and runs of blanks", replace_all(golden, ' ', "\t  "), [] { return player.defence; }, 43},
        {"plus sign", WithToken(kGold, "+2751"), [] { return player.gold; }, 2751},
        {"many leading zeros", WithToken(kGold, "0000000000000000002752"), [] { return player.gold; }, 2752},
        {"level 998", WithToken(kLevel, "998"), [] { return player.level; }, 998},
        {"map 20", WithToken(kMap, "20"), [] { return player.map; }, 20},
        {"map 1", WithToken(kMap, "1"), [] { return player.map; }, 1},
        {"x 0", WithToken(kX, "0"), [] { return player.x; }, 0},
        {"x 2047", WithToken(kX, "2047"), [] { return player.x; }, 2047},
        {"y 2047", WithToken(kY, "2047"), [] { return player.y; }, 2047},
        {"weapon 7", WithToken(kWeapon, "7"), [] { return player.weapon; }, 7},
        {"shield 7", WithToken(kShield, "7"), [] { return player.shield; }, 7},
        {"armour 7", WithToken(kArmour, "7"), [] { return player.armour; }, 7},
        {"ring 7", WithToken(kRing, "7"), [] { return player.ring; }, 7},
        {"item 43", WithToken(kItem, "43"), [] { return player.item; }, 43},
        {"owned 257 keeps the low byte", WithToken(kFirstRow + 6, "257"), [] { return weapon_table[3].owned; }, 1},
        {"owned 256 keeps the low byte", WithToken(kFirstRow, "256"), [] { return weapon_table[0].owned; }, 0},
        {"equipped -1 keeps the low byte", WithToken(kFirstRow + 7, "-1"), [] { return weapon_table[3].equipped; },
         255},
        {"item row 43 equipped 65535", WithToken(kFirstItemRow + 87, "65535"), [] { return item_table[43].equipped; },
         255},
        {"event flag at the int32 floor", WithToken(kFirstEventFlag + 99, "-2147483648"),
         [] { return event_flags[99]; }, INT32_MIN},
        {"spare at the int32 floor", WithToken(kSpare, "-2147483648"), [] { return player.spare; }, INT32_MIN},
        {"gold at the int32 top", WithToken(kGold, "2147483647"), [] { return player.gold; }, INT32_MAX},
        {"gold 0", WithToken(kGold, "0"), [] { return player.gold; }, 0},
        {"experience at the int32 top", WithToken(kExperience, "2147483647"), [] { return player.experience; },
         INT32_MAX},
        {"max_hp at the stat bound", WithToken(kMaxHp, "9999999"), [] { return player.max_hp; }, kSaveStatMax},
        {"hp 0", WithToken(kHp, "0"), [] { return player.hp; }, 0},
        {"defence at the stat bound", WithToken(kDefence, "9999999"), [] { return player.defence; }, kSaveStatMax},
        {"dir 8", WithToken(kDir, "8"), [] { return player.dir; }, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetScrambledState();
        WriteFile("SaveData01.csv", c.content);
        ASSERT_EQ(LoadGame(1), 0);
        EXPECT_EQ(c.field(), c.expected);
        if (std::string(c.what) != "dir 8") {
            // Every case except "dir 8" keeps the known file's direction 6. Seeing it proves the
            // load went past the changed number.
            EXPECT_EQ(player.dir, 6);  // the rest of the file was read too
        }
        // The scrambled state holds 141 at item row 9 (k = 32 + 9 = 41), so 1 here proves the item
        // rows were read.
        EXPECT_EQ(item_table[9].owned, 1);
    }
}

// ---- what a load refuses -------------------------------------------------

TEST_F(SaveFileTest, RefusesDamagedFilesAndChangesNothing) {
    const std::string golden = Fixture("known_state.csv");
    ASSERT_EQ(golden.size(), 2110u);
    struct Case {
        const char* what;
        std::string content;
        std::function<void()> prepare = nullptr;
    };
    // 146 bytes is the 21 hero fields with their separators, so that case ends just after the hero
    // block. 2101 bytes stops nine bytes short, which is just before the last eight-character
    // flag.
    const std::vector<Case> cases = {
        {"empty file", ""},
        {"only blanks", "   \n  "},
        {"truncated to one byte", golden.substr(0, 1)},
        {"truncated after the hero fields", golden.substr(0, 146)},
        {"truncated in the table flags", golden.substr(0, 1000)},
        {"truncated before the last flag", golden.substr(0, 2101)},
        {"text instead of numbers", "hello world"},
        {"binary bytes", std::string("\x00\x01\xff\xfe", 4) + golden},
        {"NUL inside a number", golden.substr(0, 3) + std::string(1, '\0') + golden.substr(4)},
        {"letters after digits", WithToken(kGold, "12x")},
        {"hexadecimal", WithToken(kGold, "0x10")},
        {"exponent", WithToken(kGold, "1e5")},
        {"double sign", WithToken(kGold, "--5")},
        {"lone sign", WithToken(kGold, "-")},
        {"full-width digits", WithToken(kGold, "１２")},
        {"comma separated pair", WithToken(kGold, "1,2")},
        {"just above int32", WithToken(kGold, "2147483648")},
        {"just below int32", WithToken(kGold, "-2147483649")},
        {"flag that would wrap to 1", WithToken(kFirstEventFlag + 5, "4294967297")},
        {"twenty-digit number", WithToken(kFirstRow, "99999999999999999999")},
        {"extra number at the end", golden + " 00000000"},
        {"garbage at the end", golden + " x"},
        {"larger than any save", golden + std::string(70000, ' ')},
        {"level -1", WithToken(kLevel, "-1")},
        {"level 999", WithToken(kLevel, "999")},
        {"map 0", WithToken(kMap, "0")},
        {"map 21", WithToken(kMap, "21")},
        {"map -1", WithToken(kMap, "-1")},
        {"map 7 without its map file", WithToken(kMap, "7")},
        {"map 8 with a short map file", WithToken(kMap, "8"), [] { MakeMapFile(8, 24595); }},
        {"map 9 whose map file is a directory", WithToken(kMap, "9"), [] { fs::create_directory("map009.fmf"); }},
        {"x -16", WithToken(kX, "-16")},
        {"x -1", WithToken(kX, "-1")},
        {"x 2048", WithToken(kX, "2048")},
        {"y -16", WithToken(kY, "-16")},
        {"y 2048", WithToken(kY, "2048")},
        {"weapon 8", WithToken(kWeapon, "8")},
        {"weapon -1", WithToken(kWeapon, "-1")},
        {"shield 8", WithToken(kShield, "8")},
        {"armour 8", WithToken(kArmour, "8")},
        {"ring 8", WithToken(kRing, "8")},
        {"ring -1", WithToken(kRing, "-1")},
        {"item 44", WithToken(kItem, "44")},
        {"item -1", WithToken(kItem, "-1")},
        // Numbers play never produces, on which the game's arithmetic would overflow.
        {"gold -1", WithToken(kGold, "-1")},
        {"gold at the int32 floor", WithToken(kGold, "-2147483648")},
        {"experience -1", WithToken(kExperience, "-1")},
        {"experience at the int32 floor", WithToken(kExperience, "-2147483648")},
        {"hp -1", WithToken(kHp, "-1")},
        {"hp at the int32 top", WithToken(kHp, "2147483647")},
        {"max_hp above the stat bound", WithToken(kMaxHp, "10000000")},
        {"base_attack at the int32 top", WithToken(kBaseAttack, "2147483647")},
        {"attack at the int32 top", WithToken(kAttack, "2147483647")},
        {"defence at the int32 floor", WithToken(kDefence, "-2147483648")},
        {"dir 9", WithToken(kDir, "9")},
        {"dir -1", WithToken(kDir, "-1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Map files made by prepare stay in the directory for the later cases. Those cases use
        // other maps, so this does not change their outcome.
        if (c.prepare) c.prepare();
        WriteFile("SaveData04.csv", c.content);
        // The file is written before scrambling, so the snapshot below is the state the refused
        // load must keep.
        SetScrambledState();
        const std::string before = DescribeState();
        EXPECT_EQ(LoadGame(4), 1);
        EXPECT_EQ(DescribeState(), before);
        // The list shows a file that cannot be loaded as an empty slot.
        SaveSlotSummary summary;
        ScanSaveSlots(summary);
        // A file that cannot be loaded is listed as an empty slot, with no level.
        EXPECT_EQ(summary.slot_exists[4], 0);
        EXPECT_EQ(summary.slot_level[4], -1);
    }
    // The unchanged file loads, so the refusals above came from the damage.
    WriteFile("SaveData04.csv", golden);
    EXPECT_EQ(LoadGame(4), 0);
}

TEST_F(SaveFileTest, RefusesMissingFilesAndBadSlots) {
    SetScrambledState();
    const std::string before = DescribeState();
    fs::create_directory("SaveData06.csv");  // a directory where the file should be
    // Slot 0 has no file, slot 6 is a directory, and the other numbers lie outside the slot range.
    // Each must be refused without changing the state.
    for (int32_t slot : {0, 6, -1, 10, 99}) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(LoadGame(slot), 1);
        EXPECT_EQ(DescribeState(), before);
    }
}

// ---- failed saves --------------------------------------------------------

TEST_F(SaveFileTest, FailedSaveReturnsOneAndKeepsThePreviousFile) {
    struct Case {
        const char* what;
        std::function<void()> break_it;
        std::function<void()> mend_it;
    };
    // The old limits and handler are kept outside the cases, so each mend step can put back what
    // its break step changed.
    struct rlimit old_limit {};
    struct rlimit old_files {};
    void (*old_handler)(int) = nullptr;
    const Case cases[] = {
        {"temporary file cannot be created (no file descriptor left)",
         [&] {
             // A current limit of 0 open files makes every new open fail, so the temporary file
             // cannot be created.
             getrlimit(RLIMIT_NOFILE, &old_files);
             struct rlimit none = old_files;
             none.rlim_cur = 0;
             setrlimit(RLIMIT_NOFILE, &none);
         },
         [&] { setrlimit(RLIMIT_NOFILE, &old_files); }},
        {"write fails part way (file size limit)",
         [&] {
             getrlimit(RLIMIT_FSIZE, &old_limit);
             // With SIGXFSZ ignored, a write past the limit returns an error instead of killing
             // the process. The 1000-byte limit is below the 2128 bytes of the wide file.
             old_handler = signal(SIGXFSZ, SIG_IGN);
             struct rlimit small = old_limit;
             small.rlim_cur = 1000;
             setrlimit(RLIMIT_FSIZE, &small);
         },
         [&] {
             setrlimit(RLIMIT_FSIZE, &old_limit);
             signal(SIGXFSZ, old_handler);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetKnownState();
        // The slot first holds the known state, so the test can show that the failed save leaves
        // it unchanged.
        ASSERT_EQ(SaveGame(2), 0);
        SetWideState();
        c.break_it();
        const int32_t result = SaveGame(2);
        // The limits are restored before any assertion, so a failure cannot leave the process
        // unable to open or grow files.
        c.mend_it();
        EXPECT_EQ(result, 1);
        EXPECT_EQ(ReadFile("SaveData02.csv"), Fixture("known_state.csv"));
        EXPECT_EQ(TemporariesOf("SaveData02.csv"), 0);
        // Once the fault is gone the same save goes through.
        EXPECT_EQ(SaveGame(2), 0);
        EXPECT_EQ(ReadFile("SaveData02.csv"), Fixture("wide_values.csv"));
    }
}

// A process that dies in the middle of writing: the file size limit with its
// signal left at the default kills the child inside its write.
TEST_F(SaveFileTest, ProcessKilledDuringSaveLeavesThePreviousFile) {
    SetKnownState();
    ASSERT_EQ(SaveGame(7), 0);
    SetWideState();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The default action of SIGXFSZ ends the process, so the child dies inside the write
        // instead of getting an error back.
        signal(SIGXFSZ, SIG_DFL);
        struct rlimit small;
        getrlimit(RLIMIT_FSIZE, &small);
        small.rlim_cur = 1000;
        setrlimit(RLIMIT_FSIZE, &small);
        SaveGame(7);
        _exit(0);  // not reached when the write is cut off
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The child must have ended by the signal, not by reaching _exit.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    EXPECT_EQ(ReadFile("SaveData07.csv"), Fixture("known_state.csv"));
    // The next save goes through over the half-written temporary file.
    EXPECT_EQ(SaveGame(7), 0);
    EXPECT_EQ(ReadFile("SaveData07.csv"), Fixture("wide_values.csv"));
    // The killed save's temporary file stays until the next start clears it.
    EXPECT_EQ(TemporariesOf("SaveData07.csv"), 1);
    // This is the startup clean-up: it removes the leftover temporary file but keeps the save
    // itself.
    RemoveStaleSaveTemporaries();
    EXPECT_EQ(TemporariesOf("SaveData07.csv"), 0);
    EXPECT_EQ(ReadFile("SaveData07.csv"), Fixture("wide_values.csv"));
}

TEST_F(SaveFileTest, SaveOntoADirectoryOrABadSlotFails) {
    SetKnownState();
    fs::create_directory("SaveData08.csv");
    // A file inside the directory shows that the failed save neither replaced nor emptied the
    // directory.
    WriteFile("SaveData08.csv/inside", "kept");
    EXPECT_EQ(SaveGame(8), 1);
    EXPECT_EQ(ReadFile("SaveData08.csv/inside"), "kept");
    EXPECT_EQ(TemporariesOf("SaveData08.csv"), 0);
    for (int32_t slot : {-1, 10}) EXPECT_EQ(SaveGame(slot), 1) << slot;
    int files = 0;
    for (const auto& entry : fs::directory_iterator("."))
        files += entry.path().filename().string().starts_with("SaveData");
    EXPECT_EQ(files, 1);  // only the directory
}

// ---- the slot list -------------------------------------------------------

void SetModificationTime(const std::string& name, int64_t seconds, long nanoseconds = 0) {
    struct timespec times[2];
    // Both the access and the modification time are set, relative to the current test directory.
    times[0].tv_sec = times[1].tv_sec = static_cast<time_t>(seconds);
    times[0].tv_nsec = times[1].tv_nsec = nanoseconds;
    ASSERT_EQ(utimensat(AT_FDCWD, name.c_str(), times, 0), 0) << name;
}

TEST_F(SaveFileTest, CursorGoesToTheNewestFileFirstOfEqualTimes) {
    const int64_t t0 = 1700000000;
    struct Case {
        const char* what;
        // Seconds 0 marks a slot with no file. Arrays shorter than the slot count are zero-filled.
        int64_t seconds[kSaveSlotCount];  // 0: no file
        long nanoseconds[kSaveSlotCount];
        int32_t cursor;
    } cases[] = {
        {"no files", {}, {}, 0},
        {"slots 2 and 7, 7 newer", {0, 0, t0, 0, 0, 0, 0, t0 + 60}, {}, 7},
        {"slots 2 and 7, 2 newer", {0, 0, t0 + 60, 0, 0, 0, 0, t0}, {}, 2},
        {"slots 0 and 4, 4 newer", {t0, 0, 0, 0, t0 + 1}, {}, 4},
        {"equal times, first wins", {0, 0, 0, t0, 0, 0, t0, 0, 0, t0}, {}, 3},
        {"all ten equal", {t0, t0, t0, t0, t0, t0, t0, t0, t0, t0}, {}, 0},
        {"half a second decides", {0, 0, 0, 0, 0, t0, t0}, {0, 0, 0, 0, 0, 0, 500000000}, 6},
        {"only slot 9", {0, 0, 0, 0, 0, 0, 0, 0, 0, t0}, {}, 9},
        {"an old file in slot 0 loses", {t0 - 86400 * 365, t0}, {}, 1},
    };
    SetKnownState();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RemoveSaveFiles();
        for (int p = 0; p < kSaveSlotCount; ++p) {
            // Slots marked 0 are skipped, so only the listed slots get a file.
            if (!c.seconds[p]) continue;
            ASSERT_EQ(SaveGame(p), 0);
            SetModificationTime(SaveFileName(p), c.seconds[p], c.nanoseconds[p]);
        }
        SaveSlotSummary summary;
        // The cursor starts at 5, so the "no files" case shows the scan resets it to 0 instead of
        // keeping an old value.
        summary.cursor = 5;  // left over from before
        ScanSaveSlots(summary);
        EXPECT_EQ(summary.cursor, c.cursor);
        for (int p = 0; p < kSaveSlotCount; ++p) {
            SCOPED_TRACE(p);
            if (c.seconds[p]) {
                EXPECT_EQ(summary.slot_exists[p], 1);
                EXPECT_EQ(summary.slot_level[p], 4);
                EXPECT_FALSE(summary.slot_stamp[p].empty());
                EXPECT_GT(summary.slot_time[p], 0.0);
            } else {
                EXPECT_EQ(summary.slot_exists[p], 0);
                EXPECT_EQ(summary.slot_level[p], -1);
                EXPECT_TRUE(summary.slot_stamp[p].empty());
                EXPECT_EQ(summary.slot_time[p], 0.0);
            }
        }
    }
}

int64_t LocalSeconds(int year, int month, int day, int hour, int minute, int second) {
    struct tm t {};
    // mktime reads these fields as local time. tm_isdst -1 lets the library decide whether summer
    // time applies.
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = -1;
    return static_cast<int64_t>(mktime(&t));
}

TEST_F(SaveFileTest, StampShowsTheLocalModificationTime) {
    struct Case {
        int year, month, day, hour, minute, second;
        const char* stamp;
        // As a worked example, 14:07:08 is 50828 seconds, so the first day count is 41703 + 50828
        // / 86400, about 41703.588.
        double days;  // since 1899-12-30
    } cases[] = {
        {2014, 3, 5, 14, 7, 8, "2014年3月5日14時7分8秒", 41703 + (14 * 3600 + 7 * 60 + 8) / 86400.0},
        {2023, 12, 31, 23, 59, 59, "2023年12月31日23時59分59秒", 45291 + 86399 / 86400.0},
        {2000, 1, 1, 0, 0, 0, "2000年1月1日0時0分0秒", 36526},
    };
    SetKnownState();
    player.level = 11;
    // The stamp and the day count are local time, whatever the zone.
    const char* old_tz = getenv("TZ");
    const std::string saved_tz = old_tz ? old_tz : "";
    // These are POSIX zone strings for UTC, nine hours ahead of UTC, and five hours behind it.
    // Calling tzset after each setenv makes mktime and the stamp use the new zone.
    for (const char* zone : {"UTC0", "JST-9", "EST5"}) {
        setenv("TZ", zone, 1);
        tzset();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(zone) + " " + c.stamp);
            const int64_t when = LocalSeconds(c.year, c.month, c.day, c.hour, c.minute, c.second);
            EXPECT_EQ(FormatSaveStamp(when), c.stamp);
            // The game's own clock dates the file when it is set (headless runs).
            static int64_t clock_value;
            clock_value = when;
            save_file_clock = [] { return clock_value; };
            ASSERT_EQ(SaveGame(2), 0);
            SaveSlotSummary summary;
            ScanSaveSlots(summary);
            EXPECT_EQ(summary.slot_exists[2], 1);
            EXPECT_EQ(summary.slot_level[2], 11);
            EXPECT_EQ(summary.slot_stamp[2], c.stamp);
            EXPECT_NEAR(summary.slot_time[2], c.days, 1e-6);
            // Slot 2 is the only save in this test's directory, so the cursor must point at it.
            EXPECT_EQ(summary.cursor, 2);
        }
    }
    // TZ is restored, or removed if it was not set before, so later tests run in the zone they
    // started with.
    if (old_tz) {
        setenv("TZ", saved_tz.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

}  // namespace
