// What each map number plays and how it behaves: its music, whether its
// actors are monsters, and which sprite sheet its actors come from.
#pragma once

#include <cstdint>

#include "field/map_data.h"

struct MapInfo {
    int32_t bgm;
    int32_t hostile;
    int32_t sprite_set;
};
extern const MapInfo map_info[kMapCount + 1];

// The row of map n; any number outside 1..20 reads row 0 (silent, peaceful).
const MapInfo& MapInfoFor(int map);
