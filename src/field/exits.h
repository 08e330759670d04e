// The ways between the maps: each exit's cells on its map, the map it leads
// to and where and facing which way the hero arrives there, and where a
// beaten hero wakes up. One table, read by the field's travel and by the map
// tool, which proves every map file against it. Pure data: no game state.
#pragma once

#include "data/direction.h"

struct MapExit {
    int from_map;
    int cells[3][2];
    int cell_count;
    int to_map, arrival_x, arrival_y, facing;
};
// In the order the field tests them.
extern const MapExit kMapExits[];
extern const int kMapExitCount;

// The exit of map `map` whose cells contain (cx, cy), or null.
const MapExit* ExitAt(int map, int cx, int cy);

// A beaten hero wakes up in the town at (992, 160), facing down.
constexpr int kRevivalMap = 1;
constexpr int kRevivalX = 992, kRevivalY = 160;
constexpr Direction kRevivalFacing = kDirDown;
