/*
 * Keeps one MapInfo row per map number, with row 0 as the fallback; MapInfoFor sends any number
 * outside 0..20 to row 0, so map 21 or -1 reads as silent and peaceful.
 */
#include "field/map_info.h"

#include "sound/sound.h"

const MapInfo map_info[kMapCount + 1] = {
    {kBgmStop, 0, 0},   {kBgmTown, 0, 0}, {kBgmField, 1, 1}, {kBgmTown, 0, 0}, {kBgmField, 1, 1}, {kBgmTemple, 1, 1},
    {kBgmEnding, 0, 0}, {kBgmTown, 0, 0}, {kBgmTown, 0, 0},  {kBgmTown, 0, 0}, {kBgmTown, 0, 0},  {kBgmTown, 0, 0},
    {kBgmTown, 0, 0},   {kBgmTown, 0, 0}, {kBgmTown, 0, 0},  {kBgmTown, 0, 0}, {kBgmTown, 0, 0},  {kBgmTown, 0, 0},
    {kBgmTown, 0, 0},   {kBgmTown, 0, 0}, {kBgmTown, 0, 0},
};

const MapInfo& MapInfoFor(int map) { return map_info[map >= 0 && map <= kMapCount ? map : 0]; }
