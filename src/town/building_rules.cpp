/*
 * Holds the menu logic of the eight buildings, addressed by a key computed from the hero's map and
 * door number. LayoutForKey and MenuRowCount give the shape of the window. MenuEntryFor builds
 * each row's label and price from the current tables and flags. ChooseEntry runs the matching
 * building handler, which changes gold, HP, owned rows and event flags directly and returns a
 * Choice for what the scene must do next. Display and action test the same state, so every row
 * shown as sold out is one whose action does nothing.
 */
#include "town/building_rules.h"

#include "data/catalogue.h"
#include "data/game_state.h"
#include "lang/messages.h"
#include "sound/sound.h"

namespace {

// Marked with N_ and translated later, when Label passes them through Tr.
const char* const kSoldOut = N_("売り切れ");
const char* const kNothingToSell = N_("売る物がない");

// A price as the menus show it: what the hero pays, or what he is paid.
std::string Price(int amount) { return TrFormat(N_("{price}G"), {{"price", std::to_string(amount)}}); }
// Same as Price, but with a leading plus, for rows where the hero is paid.
std::string Payment(int amount) { return TrFormat(N_("+{price}G"), {{"price", std::to_string(amount)}}); }

// A row with no price.
MenuEntry Label(const char* text) { return {Tr(text), ""}; }

// Pairs a building key with its layout; lookups scan kLayouts in order.
struct KeyedLayout {
    int key;
    BuildingLayout layout;
};

// The fields are picture, music, menu y, menu height and last row. The last row is one less than
// MenuRowCount's count for the building: 2 for the three hospital rows, 3 for the four-row shops
// and 1 for the two-row houses.
const KeyedLayout kLayouts[] = {
    {kKeyHospital, {"Home1", kBgmShop, 248, 104, 2}},    {kKeyWeaponShop, {"Home2", kBgmShop, 224, 128, 3}},
    {kKeyArmourShop, {"Home3", kBgmShop, 224, 128, 3}},  {kKeyBar, {"Home4", kBgmShop, 224, 128, 3}},
    {kKeyExchange, {"Home5", kBgmShop, 224, 128, 3}},    {kKeyFortuneTeller, {"Home6", kBgmFortuneTeller, 272, 80, 1}},
    {kKeyVillageChief, {"Home7", kBgmShop, 272, 80, 1}}, {kKeyStoryteller, {"Home8", kBgmShop, 272, 80, 1}},
};
// LayoutForKey returns this for any key that is not in kLayouts.
const BuildingLayout kUnknownLayout = {"Home1", kBgmShop, 224, 128, 3};

// A row of goods: what it is, the table row it stands for and its price.
struct Goods {
    const char* label;
    GAME_EQUIPMENT* row;
    int amount;
};

// Valid only for rows 1 to 3; row 0 is the exit row. For example, row 2 gives kGoods[1], which is
// weapon_table[2] at 2000. Table row 0 is never offered here.
Goods WeaponGoods(int row) {
    static const Goods kGoods[] = {{N_("Short Sword"), &weapon_table[1], 500},
                                   {N_("Long Sword"), &weapon_table[2], 2000},
                                   {N_("Talwarl"), &weapon_table[3], 5000}};
    return kGoods[row - 1];
}

Goods ArmourGoods(int row) {
    static const Goods kGoods[] = {{N_("Leather armor"), &armour_table[1], 400},
                                   {N_("Chain armor"), &armour_table[2], 2000},
                                   {N_("Bronze armor"), &armour_table[3], 5000}};
    return kGoods[row - 1];
}

Goods ShieldGoods(int row) {
    static const Goods kGoods[] = {{N_("Wood shield"), &shield_table[1], 700},
                                   {N_("Leather shield"), &shield_table[2], 2000},
                                   {N_("Iron shield"), &shield_table[3], 6000}};
    return kGoods[row - 1];
}

// The valuables the exchange buys, with the flag each sale sets.
struct Valuable {
    const char* label;
    int item;
    int amount;
    int flag;
};

// Like the goods tables, this takes rows 1 to 3 and indexes with row - 1.
const Valuable& ValuableFor(int row) {
    static const Valuable kValuables[] = {{N_("ダイアモンド"), kItemDiamond, 1000, kFlagDiamondSold},
                                          {N_("ネックレス"), kItemNecklace, 1000, kFlagNecklaceSold},
                                          {N_("ルナの小像"), kItemStatuette, 2000, kFlagStatuetteSold}};
    return kValuables[row - 1];
}

// A row that is already owned shows the sold-out label with no price.
MenuEntry GoodsEntry(const Goods& g) {
    if (g.row->owned != 0) return Label(kSoldOut);
    return {Tr(g.label), Price(g.amount)};
}

// ---- Common actions ----

Choice Leave() {
    // Only leave is set; the other fields keep their defaults, so talk state and page stay as they
    // are.
    Choice c;
    c.leave = true;
    return c;
}

Choice TalkTo(int n) {
    PlaySe(kSeDecide);
    Choice c;
    c.talk_state = n;
    return c;
}

// Moves to a menu page and shows the prompt text numbered prompt.
Choice OpenPage(int page, int prompt) {
    PlaySe(kSeDecide);
    Choice c;
    c.talk_state = prompt;
    c.page = page;
    return c;
}

// Returns to page 0 and talk state 0, the greeting.
Choice Back() { return OpenPage(0, 0); }

// Does nothing, without any sound, if the row is owned or the gold is short. Gold equal to the
// price is enough: 500 gold buying a 500 item leaves 0. The empty Choice keeps the text and page.
Choice Buy(GAME_EQUIPMENT& row, int price) {
    if (row.owned == 0 && player.gold >= price) {
        PlaySe(kSePayment);
        player.gold -= price;
        row.owned = 1;
    }
    return {};
}

// Sells only when owned is exactly 1, and sets the story flag of the sale.
Choice Sell(GAME_EQUIPMENT& row, int price, int flag) {
    if (row.owned == 1) {
        PlaySe(kSePayment);
        AddGold(price);
        event_flags[flag] = 1;
        row.owned = 0;
    }
    return {};
}

// ---- The buildings ----

Choice Hospital(int cursor) {
    switch (cursor) {
        case 0: return Leave();
        case 1:
            // Healing needs the hero to be hurt and to have 500 gold. It restores HP to full, and
            // healed makes the scene redraw the status bar in the same frame.
            if (player.hp < player.max_hp && player.gold >= 500) {
                PlaySe(kSePayment);
                player.gold -= 500;
                player.hp = player.max_hp;
                Choice c;
                c.healed = true;
                return c;
            }
            return {};
        case 2: return Buy(item_table[kItemPotion], 500);
    }
    return {};
}

Choice WeaponShop(int cursor) {
    if (cursor == 0) return Leave();
    // This guard keeps WeaponGoods within its three rows.
    if (cursor >= 1 && cursor <= 3) {
        Goods g = WeaponGoods(cursor);
        return Buy(*g.row, g.amount);
    }
    return {};
}

Choice ArmourShop(int page, int cursor) {
    if (page == 0) {
        switch (cursor) {
            case 0: return Leave();
            case 1: return TalkTo(1);
            case 2: return OpenPage(1, 2);
            case 3: return OpenPage(2, 3);
        }
        return {};
    }
    if (cursor == 0) return Back();
    if (cursor < 1 || cursor > 3) return {};
    // Any page other than 1 selects the shields.
    Goods g = page == 1 ? ArmourGoods(cursor) : ShieldGoods(cursor);
    return Buy(*g.row, g.amount);
}

Choice Bar(int cursor) {
    switch (cursor) {
        case 0: return Leave();
        case 1: return TalkTo(1);
        case 2: return TalkTo(2);
        case 3:
            // The returned flag is tested first, so after the ring has been given back she gives
            // her later text even if the hero owns the ring again.
            if (event_flags[kFlagRubyRingReturned] != 0) return TalkTo(5);
            if (item_table[kItemRubyRing].owned != 0) {
                // She pays at once: only the payment sound.
                PlaySe(kSePayment);
                item_table[kItemRubyRing].owned = 0;
                event_flags[kFlagRubyRingReturned] = 1;
                AddGold(1500);
                Choice c;
                c.talk_state = 4;
                return c;
            }
            return TalkTo(3);
    }
    return {};
}

Choice Exchange(int page, int cursor) {
    if (page == 0) {
        switch (cursor) {
            case 0: return Leave();
            case 1: return TalkTo(1);
            case 2: return OpenPage(1, 2);
            case 3: return OpenPage(2, 3);
        }
        return {};
    }
    if (cursor == 0) return Back();
    if (cursor < 1 || cursor > 3) return {};
    // Page 1 sells valuables and page 2 buys goods.
    if (page == 1) {
        const Valuable& v = ValuableFor(cursor);
        return Sell(item_table[v.item], v.amount, v.flag);
    }
    switch (cursor) {
        case 1: {
            // The ruby ring is hers to sell only once in a game.
            GAME_EQUIPMENT& ring = item_table[kItemRubyRing];
            // The bought flag, not ownership, limits the ring to one purchase, because returning
            // it at the bar clears owned again.
            if (ring.owned == 0 && event_flags[kFlagRubyRingBought] == 0 && player.gold >= 1000) {
                PlaySe(kSePayment);
                player.gold -= 1000;
                event_flags[kFlagRubyRingBought] = 1;
                ring.owned = 1;
            }
            return {};
        }
        case 2: return Buy(item_table[kItemWing], 1000);
        case 3: return Buy(item_table[kItemMirror], 1000);
    }
    return {};
}

Choice FortuneTeller(int cursor) {
    if (cursor == 0) return Leave();
    if (cursor != 1) return {};
    PlaySe(kSeDecide);
    Choice c;
    // kFlagWellEquipped is set by NoteSwordFighter. Until then the crystal is withheld; afterwards
    // it is given once, together with a notice.
    if (event_flags[kFlagWellEquipped] == 0) {
        c.talk_state = 1;
    } else if (item_table[kItemCrystal].owned == 0) {
        c.talk_state = 2;
        item_table[kItemCrystal].owned = 1;
        c.notice_item = kItemCrystal;
        c.notice_bgm = kBgmFortuneTeller;
    } else {
        c.talk_state = 3;
    }
    return c;
}

Choice VillageChief(int cursor) {
    if (cursor == 0) return Leave();
    if (cursor != 1) return {};
    PlaySe(kSeDecide);
    Choice c;
    // The returned flag is tested first. Handing over the bell plays the decide sound and then the
    // payment sound, and pays 2000 gold once.
    if (event_flags[kFlagBellReturned] != 0) {
        c.talk_state = 3;
    } else if (item_table[kItemGoldenBell].owned != 0) {
        c.talk_state = 2;
        item_table[kItemGoldenBell].owned = 0;
        event_flags[kFlagBellReturned] = 1;
        PlaySe(kSePayment);
        AddGold(2000);
    } else {
        c.talk_state = 1;
    }
    return c;
}

Choice Storyteller(int cursor) {
    if (cursor == 0) return Leave();
    if (cursor != 1) return {};
    PlaySe(kSeDecide);
    Choice c;
    // The temple key is given only to a hero who holds the crystal, and only once.
    if (item_table[kItemCrystal].owned == 0) {
        c.talk_state = 1;
    } else if (item_table[kItemTempleKey].owned == 0) {
        c.talk_state = 2;
        item_table[kItemTempleKey].owned = 1;
        c.notice_item = kItemTempleKey;
        c.notice_bgm = kBgmShop;
    } else {
        c.talk_state = 3;
    }
    return c;
}

}  // namespace

// For example, map 9 with building 0 gives (9 - 1) * 16 = 128, the hospital; map 11 with building
// 1 gives 161. A building number of 16 or more would reach the next map's keys.
int BuildingKeyFor(int32_t map, uint8_t building) { return (map - 1) * 16 + building; }

int BuildingKey() { return BuildingKeyFor(player.map, player.building); }

bool KnownBuilding(int key) {
    for (const KeyedLayout& l : kLayouts) {
        if (l.key == key) return true;
    }
    return false;
}

// The reference points to static data, so it stays valid.
const BuildingLayout& LayoutForKey(int key) {
    for (const KeyedLayout& l : kLayouts) {
        if (l.key == key) return l.layout;
    }
    return kUnknownLayout;
}

// The armour shop and the exchange have three pages, 0 to 2, each with four rows.
int MenuRowCount(int key, int page) {
    switch (key) {
        case kKeyHospital: return page == 0 ? 3 : 0;
        case kKeyWeaponShop:
        case kKeyBar: return page == 0 ? 4 : 0;
        case kKeyArmourShop:
        case kKeyExchange: return page >= 0 && page <= 2 ? 4 : 0;
        case kKeyFortuneTeller:
        case kKeyVillageChief:
        case kKeyStoryteller: return page == 0 ? 2 : 0;
    }
    return 0;
}

MenuEntry MenuEntryFor(int key, int page, int row) {
    // This check keeps row inside the label arrays and the goods tables used below. Row 0 is
    // always the exit row or the back row.
    if (row < 0 || row >= MenuRowCount(key, page)) return {};
    switch (key) {
        case kKeyHospital:
            if (row == 0) return Label(N_("病院を出る"));
            if (row == 1) return {Tr(N_("傷の治療をする")), Price(500)};
            if (item_table[kItemPotion].owned != 0) return Label(kSoldOut);
            return {Tr(N_("薬を買う")), Price(500)};
        case kKeyWeaponShop:
            if (row == 0) return Label(N_("店を出る"));
            return GoodsEntry(WeaponGoods(row));
        case kKeyArmourShop:
            if (page == 0) {
                static const char* const kLabels[] = {N_("店を出る"), N_("ガストンと話す"), N_("鎧を買いに来た"),
                                                      N_("盾を買いに来た")};
                return Label(kLabels[row]);
            }
            if (row == 0) return Label(N_("前に戻る"));
            return GoodsEntry(page == 1 ? ArmourGoods(row) : ShieldGoods(row));
        case kKeyBar: {
            static const char* const kLabels[] = {N_("店を出る"), N_("ローザと話す"), N_("銀髪の女と話す"),
                                                  N_("片目の女と話す")};
            return Label(kLabels[row]);
        }
        case kKeyExchange:
            if (page == 0) {
                static const char* const kLabels[] = {N_("店を出る"), N_("マーサと話す"), N_("物を売りに来た"),
                                                      N_("掘り出し物を探しに来た")};
                return Label(kLabels[row]);
            }
            if (row == 0) return Label(N_("前に戻る"));
            if (page == 1) {
                const Valuable& v = ValuableFor(row);
                // The test owned != 1 mirrors Sell's owned == 1, so a row only offers what Sell
                // would accept.
                if (item_table[v.item].owned != 1) return Label(kNothingToSell);
                return {Tr(v.label), Payment(v.amount)};
            }
            if (row == 1) {
                // The ring stays sold out from the bought flag, even after it has left the hero's
                // hands.
                if (event_flags[kFlagRubyRingBought] != 0) return Label(kSoldOut);
                return {Tr(N_("ルビーの指輪")), Price(1000)};
            }
            if (item_table[row == 2 ? kItemWing : kItemMirror].owned != 0) return Label(kSoldOut);
            return {Tr(row == 2 ? N_("WING") : N_("MIRROR")), Price(1000)};
        case kKeyFortuneTeller:
            if (row == 0) return Label(N_("外に出る"));
            return Label(N_("占い師イザベラと話す"));
        case kKeyVillageChief:
            if (row == 0) return Label(N_("外に出る"));
            return Label(N_("村長と話す"));
        case kKeyStoryteller:
            if (row == 0) return Label(N_("外に出る"));
            return Label(N_("エルダと話す"));
    }
    return {};
}

// Any other key gives an empty Choice and changes nothing. Each handler checks the cursor range
// itself.
Choice ChooseEntry(int key, int page, int cursor) {
    switch (key) {
        case kKeyHospital: return Hospital(cursor);
        case kKeyWeaponShop: return WeaponShop(cursor);
        case kKeyArmourShop: return ArmourShop(page, cursor);
        case kKeyBar: return Bar(cursor);
        case kKeyExchange: return Exchange(page, cursor);
        case kKeyFortuneTeller: return FortuneTeller(cursor);
        case kKeyVillageChief: return VillageChief(cursor);
        case kKeyStoryteller: return Storyteller(cursor);
    }
    return {};
}

// Runs only in the two houses. The flag is set here and never cleared here.
void NoteSwordFighter(int key) {
    if (key != kKeyFortuneTeller && key != kKeyStoryteller) return;
    if (player.weapon != 0 && player.armour != 0 && player.shield != 0) event_flags[kFlagWellEquipped] = 1;
}

bool DecideWaitsForNotice(int key) { return key == kKeyFortuneTeller || key == kKeyStoryteller; }
