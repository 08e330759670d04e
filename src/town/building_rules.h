// The decision tables of the eight buildings: which building a door leads
// to, its picture, music and menu layout, what its menu shows on each page,
// and what choosing a menu row does to the game state.
#pragma once

#include <cstdint>
#include <string>

// Buildings by key: (map - 1) * 16 + building number of the door.
constexpr int kKeyHospital = 128;       // town
constexpr int kKeyWeaponShop = 129;     // town
constexpr int kKeyArmourShop = 130;     // town
constexpr int kKeyBar = 131;            // town
constexpr int kKeyExchange = 132;       // town
constexpr int kKeyFortuneTeller = 133;  // town, south-west
constexpr int kKeyVillageChief = 160;   // village
constexpr int kKeyStoryteller = 161;    // village

// The key of the building the hero stands in, from player.map and player.building.
int BuildingKey();
int BuildingKeyFor(int32_t map, uint8_t building);
bool KnownBuilding(int key);

// Picture, music and menu window of a building; an unknown key gets the last
// row ("Home1", music 9, the shop layout).
struct BuildingLayout {
    const char* picture;
    int bgm;
    int menu_y;
    int menu_height;
    int last_row;
};
const BuildingLayout& LayoutForKey(int key);
constexpr int kMenuX = 320;
constexpr int kMenuWidth = 288;

// One menu row as drawn: the label, or its replacement ("売り切れ",
// "売る物がない") with no price; price is empty when the row has none.
struct MenuEntry {
    std::string text;
    std::string price;
};
// Rows on a page of a building's menu; 0 for a key or page with no entries.
int MenuRowCount(int key, int page);
MenuEntry MenuEntryFor(int key, int page, int row);

// What choosing a row asks of the building scene besides the game state that
// the choice changes itself (gold, HP, owned rows, story flags, sounds).
struct Choice {
    bool leave = false;    // LeaveBuilding
    int talk_state = -1;   // new talk_state; -1 keeps it
    int page = -1;         // new menu page (and the cursor back to 0); -1 keeps both
    int notice_item = -1;  // item row to announce with a notice; -1 for none
    int notice_bgm = 0;    // music the notice restarts when it closes
    bool healed = false;   // redraw the status bar and the gauge at once
};

// Carries out the decision table of a building for a menu page and row.
Choice ChooseEntry(int key, int page, int cursor);

// In the fortune teller's and the storyteller's houses, every frame: a
// weapon, an armour and a shield equipped together mark the hero as a sword
// fighter for good.
void NoteSwordFighter(int key);

// The two houses where decide during a notice's wait only cuts the wait short.
bool DecideWaitsForNotice(int key);
