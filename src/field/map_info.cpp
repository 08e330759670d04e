#include "field/map_info.h"

const MapInfo map_info[kMapCount + 1] = {
    {0, 0, 0},  {8, 0, 0}, {3, 1, 1}, {8, 0, 0}, {3, 1, 1}, {7, 1, 1}, {12, 0, 0},
    {8, 0, 0},  {8, 0, 0}, {8, 0, 0}, {8, 0, 0}, {8, 0, 0}, {8, 0, 0}, {8, 0, 0},
    {8, 0, 0},  {8, 0, 0}, {8, 0, 0}, {8, 0, 0}, {8, 0, 0}, {8, 0, 0}, {8, 0, 0},
};

const MapInfo& MapInfoFor(int map) { return map_info[map >= 0 && map <= kMapCount ? map : 0]; }
