// The fixed facts of the game world that every map file must agree with:
// which edges lead where and where the hero arrives, the buildings on the
// town and village maps, who may be met on which map, the chests and the
// temple door.
#pragma once

#include <vector>

#include "field/exits.h"

namespace mapc {

struct Cell {
    int x = 0, y = 0;
    bool operator==(const Cell&) const = default;
};

struct MapExit {
    int from = 0;
    std::vector<Cell> cells;
    int to = 0;
    int arrive_x = 0, arrive_y = 0;  // hero position on the destination map
    int facing = 0;                  // kDirUp, kDirRight, kDirDown or kDirLeft
};

// The game's exits (field/exits.h), in the order the field tests them.
const std::vector<MapExit>& MapExits();

struct MapRole {
    bool hostile = false;
    int conversation_slots = 0;  // peaceful maps: townspeople in slots 0..n-1
    std::vector<int> buildings;  // building numbers of the doors
    bool chest = false;          // a chest in actor slot 16
};

constexpr int kFirstMap = 1;
constexpr int kLastMap = 6;
const MapRole& RoleOfMap(int map);

// New game: start marker cell on map 1; the hero is placed at (992, 256).
constexpr Cell kStartCell{32, 9};
// Where a beaten hero wakes up (the game's own place).
constexpr int kRevivalX = ::kRevivalX, kRevivalY = ::kRevivalY;
// The temple door on map 4 and the values the open door shows.
constexpr int kTempleMap = 4;
constexpr Cell kTempleDoorTop{13, 8}, kTempleDoorBottom{13, 9};
constexpr int kTempleWallOpen = 78, kTempleFloorOpen = 272;
constexpr int kChestSlot = 16;
// No monster starts within this many cells (either way, diagonals included)
// of an arrival point or an exit cell of a hostile map.
constexpr int kMonsterClearance = 3;
constexpr int kExaminableSpriteBase = 144;
// Chasers use monster types 0..11; the characters of 12..15 on the monster
// sheet are objects (12 the chest) and the guardian.
constexpr int kLastCreatureType = 11;

int SpriteBaseOfCharacter(int n);

}  // namespace mapc
