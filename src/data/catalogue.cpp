/*
 * Keeps the five equipment and item tables that catalogue.h declares and fills them from constant
 * start rows. ResetCatalogue copies each start array into its table through Fill, and a
 * namespace-scope initializer runs it once during static initialization. CatalogueTable and
 * CatalogueRows map a Catalogue value to a table and its length, so code that walks
 * kCatalogueOrder, such as the save file, treats every table the same way. EquipTipIcon maps a row
 * to its icon index.
 */
#include "data/catalogue.h"

#include "lang/messages.h"

// These tables are defined above catalogue_filled in this file, so they are default-constructed
// before ResetCatalogue writes into them during static initialization.
GAME_EQUIPMENT weapon_table[kEquipmentRows];
GAME_EQUIPMENT armour_table[kEquipmentRows];
GAME_EQUIPMENT shield_table[kEquipmentRows];
GAME_EQUIPMENT ring_table[kEquipmentRows];
GAME_EQUIPMENT item_table[kItemRows];

namespace {

// Start values of one row. Rows not listed (6 and 7 of the equipment tables,
// 12..43 of the items) are blank: no texts, all numbers and flags 0.
struct StartRow {
    const char* name;
    int32_t attack;
    int32_t defence;
    int32_t price;
    uint8_t owned;
    uint8_t equipped;
    const char* description;
};

// Row 0 starts owned and equipped (flags 1, 1), so the start state wears "Empty"; every other
// weapon row starts unowned and unequipped.
constexpr StartRow kWeapons[] = {
    {N_("Empty"), 0, 0, 0, 1, 1, N_("何も武器を持っていない")},
    {N_("Short Sword"), 5, 0, 500, 0, 0, N_("安物のありふれた小型の剣")},
    {N_("Long Sword"), 15, 0, 1000, 0, 0, N_("お城の兵士が使っている長剣")},
    {N_("Talwarl"), 25, 0, 2000, 0, 0, N_("エウロパ地方では珍しい東洋の曲剣")},
    {N_("Defender"), 35, 0, 5000, 0, 0, N_("遺跡を守るために古代に鍛えられた剣")},
    {N_("SILVER Sword"), 50, 0, 5000, 0, 0, N_("強大な魔力を秘めた銀の剣")},
};

constexpr StartRow kArmour[] = {
    {N_("Empty"), 0, 0, 0, 1, 1, N_("何も鎧を持っていない")},
    {N_("Leather armor"), 0, 5, 500, 0, 0, N_("丈夫な革で作られた普及している鎧")},
    {N_("Chain armor"), 0, 15, 1000, 0, 0, N_("防御力と重量がバランスした鎖の鎧")},
    {N_("Bronze armor"), 0, 25, 2000, 0, 0, N_("豪華な装飾が施された青銅の鎧")},
    {N_("Ruby Armor"), 0, 35, 5000, 0, 0, N_("綺羅びやかな燃えるような赤色の鎧")},
    {N_("Silver armor"), 0, 50, 5000, 0, 0, N_("強大な魔力を秘めた銀の鎧")},
};

constexpr StartRow kShields[] = {
    {N_("Empty"), 0, 0, 0, 1, 1, N_("何も盾を持っていない")},
    {N_("Wood shield"), 0, 5, 500, 0, 0, N_("樫の木で出来た安物の盾")},
    {N_("Leather shield"), 0, 15, 1000, 0, 0, N_("魔獣の革で作られた丈夫な盾")},
    {N_("Iron shield"), 0, 25, 2000, 0, 0, N_("トロルの攻撃に耐えるほどの頑丈な鉄の盾")},
    {N_("Mithril shield"), 0, 40, 5000, 0, 0, N_("生産数の少ない大変希少な金属の盾")},
    {N_("Silver shield"), 0, 55, 5000, 0, 0, N_("強大な魔力を秘めた銀の盾")},
};

// Every ring is owned from the start.
constexpr StartRow kRings[] = {
    {N_("Empty"), 0, 0, 0, 1, 1, N_("何も指輪を持っていない")},
    {N_("Poison ring"), 0, 0, 500, 1, 0, N_("毒を無効化する指輪")},
    {N_("Protective ring"), 0, 0, 1000, 1, 0, N_("防御力を強化する指輪")},
    {N_("Slow Ring"), 0, 0, 2000, 1, 0, N_("敵の動きを遅くする指輪")},
    {N_("Healing ring"), 0, 0, 5000, 1, 0, N_("傷を回復する指輪")},
    {N_("Silver ring"), 0, 0, 5000, 1, 0, N_("魔力を秘めた銀の指輪")},
};

// The listed prices are not what the shops charge; the shops have their own.
constexpr StartRow kItems[] = {
    {N_("Empty"), 0, 0, 500, 1, 1, N_("何もアイテムを装備していない")},
    {N_("Potion"), 0, 0, 500, 0, 0, N_("ＨＰがゼロになったときに回復する薬")},
    {N_("Wing"), 0, 0, 2000, 0, 0, N_("どこからでも町に帰還できる魔法の翼")},
    {N_("Mirror"), 0, 0, 5000, 0, 0, N_("敵の動きを一定時間止める魔法の鏡")},
    {N_("Mask of Eyes"), 0, 0, 0, 0, 0, N_("かぶると見えなかった物が見えるようになる")},
    {N_("クリスタル"), 0, 0, 0, 0, 0, N_("占い師の一族に代々伝わる不思議な水晶")},
    {N_("ルビーの指輪"), 0, 0, 5000, 0, 0, N_("美しい大粒のルビーがあしらわれた指輪")},
    {N_("ダイアモンド"), 0, 0, 8000, 0, 0, N_("【換金用】美しく輝く豪華な宝石")},
    {N_("ネックレス"), 0, 0, 6000, 0, 0, N_("【換金用】名匠が作ったきれいな首飾り")},
    {N_("ルナの小像"), 0, 0, 4000, 0, 0, N_("【換金用】月の女神が宿ったと言われている小さな像")},
    {N_("金の鈴"), 0, 0, 0, 0, 0, N_("神秘的な力で魔物を寄せ付けない鈴")},
    {N_("神殿のカギ"), 0, 0, 0, 0, 0, N_("神殿の扉を開くためのカギ")},
};

// Copies start[r] into row r for each r below Listed and a default-constructed GAME_EQUIPMENT into
// every row after that. Weapons, for example, list 6 rows into 8, so rows 6 and 7 get empty texts
// and zero numbers and flags. The static_assert stops a start list longer than its table at
// compile time.
template <int Rows, int Listed>
void Fill(GAME_EQUIPMENT (&table)[Rows], const StartRow (&start)[Listed]) {
    static_assert(Listed <= Rows);
    for (int r = 0; r < Rows; ++r) {
        // Built fresh on each pass, so a blank row also clears whatever an earlier fill or a
        // loaded save left in that table row.
        GAME_EQUIPMENT row;
        if (r < Listed) {
            const StartRow& s = start[r];
            row.name = s.name;
            row.attack = s.attack;
            row.defence = s.defence;
            row.price = s.price;
            row.owned = s.owned;
            row.equipped = s.equipped;
            row.description = s.description;
        }
        table[r] = row;
    }
}

// The tables hold their start values from program start on, before main runs.
[[maybe_unused]] const bool catalogue_filled = (ResetCatalogue(), true);

}  // namespace

// Each Fill touches only its own table, so the calls can come in any order. A call after a load
// also discards the loaded owned and equipped flags.
void ResetCatalogue() {
    Fill(weapon_table, kWeapons);
    Fill(armour_table, kArmour);
    Fill(shield_table, kShields);
    Fill(ring_table, kRings);
    Fill(item_table, kItems);
}

// Returns the first row of the table; its length comes from CatalogueRows. A value outside the
// five enumerators reaches the final return and gives nullptr.
GAME_EQUIPMENT* CatalogueTable(Catalogue which) {
    switch (which) {
        case Catalogue::Weapons: return weapon_table;
        case Catalogue::Armour: return armour_table;
        case Catalogue::Shields: return shield_table;
        case Catalogue::Rings: return ring_table;
        case Catalogue::Items: return item_table;
    }
    return nullptr;
}

// Only Items has 44 rows; every other value, including the four equipment tables, gives 8.
int CatalogueRows(Catalogue which) { return which == Catalogue::Items ? kItemRows : kEquipmentRows; }

// The icons lie in blocks of 16 whose order (weapons, shields, armour, rings, items) differs from
// the enum's. Armour row 3 gives 32 + 3 = 35, while Shields row 3 gives 19. A value outside the
// enum returns the row unchanged.
int EquipTipIcon(Catalogue which, int row) {
    switch (which) {
        case Catalogue::Weapons: return row;
        case Catalogue::Shields: return 16 + row;
        case Catalogue::Armour: return 32 + row;
        case Catalogue::Rings: return 48 + row;
        case Catalogue::Items: return 64 + row;
    }
    return row;
}
