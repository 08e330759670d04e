// Everything the hero can equip or carry: four equipment tables of 8 rows
// (weapons, armour, shields, rings) and the item table of 44 rows. The texts
// and numbers are fixed; only the owned and equipped flags change in play,
// and they are never reset while the program runs (a save file overwrites
// them). Row 0 of every table is "Empty": no equipment or no item.
#pragma once

#include <cstdint>
#include <string>

struct GAME_EQUIPMENT {
    std::string name;  // UTF-8
    int32_t attack = 0;
    int32_t defence = 0;
    int32_t price = 0;
    uint8_t owned = 0;
    uint8_t equipped = 0;
    std::string description;  // UTF-8, one line for the message window
};

constexpr int kEquipmentRows = 8;
constexpr int kItemRows = 44;

// Declared in this order; the save file stores the flags in the same order.
extern GAME_EQUIPMENT weapon_table[kEquipmentRows];
extern GAME_EQUIPMENT armour_table[kEquipmentRows];
extern GAME_EQUIPMENT shield_table[kEquipmentRows];
extern GAME_EQUIPMENT ring_table[kEquipmentRows];
extern GAME_EQUIPMENT item_table[kItemRows];

// The item rows the story, the shops and the item screen deal in.
constexpr int kItemPotion = 1, kItemWing = 2, kItemMirror = 3, kItemCrystal = 5, kItemRubyRing = 6, kItemDiamond = 7,
              kItemNecklace = 8, kItemStatuette = 9, kItemGoldenBell = 10, kItemTempleKey = 11;

enum class Catalogue { Weapons, Armour, Shields, Rings, Items };

// The five tables in declaration order, for code that walks all of them.
constexpr Catalogue kCatalogueOrder[] = {Catalogue::Weapons, Catalogue::Armour, Catalogue::Shields, Catalogue::Rings,
                                         Catalogue::Items};

GAME_EQUIPMENT* CatalogueTable(Catalogue which);
int CatalogueRows(Catalogue which);

// Index in ImageList_equip_tip of the 32 x 32 icon of a row: weapons 0..,
// shields 16.., armour 32.., rings 48.., items 64...
int EquipTipIcon(Catalogue which, int row);

// Puts every row back to its start values (texts, numbers and flags), as at
// program start. The game itself never calls it; tests and tools do.
void ResetCatalogue();
