/*
 * Holds the table of map exits and finds the first one, in table order, on a given map whose cells
 * include a given cell; single-cell exits leave their unused cells zero.
 */
#include "field/exits.h"

const MapExit kMapExits[] = {
    {1, {{31, 2}, {32, 2}, {33, 2}}, 3, 2, 736, 1792, kDirUp},
    {2, {{23, 58}, {24, 58}, {25, 58}}, 3, 1, 992, 64, kDirDown},
    {2, {{61, 36}, {61, 37}, {61, 38}}, 3, 3, 64, 1504, kDirRight},
    {3, {{1, 47}, {1, 48}, {1, 49}}, 3, 2, 1888, 1152, kDirLeft},
    {3, {{40, 2}, {41, 2}, {42, 2}}, 3, 4, 1664, 1792, kDirUp},
    {4, {{52, 58}, {53, 58}, {54, 58}}, 3, 3, 1280, 64, kDirDown},
    {4, {{13, 9}}, 1, 5, 896, 160, kDirDown},
    {5, {{29, 5}}, 1, 4, 384, 288, kDirDown},
    {5, {{31, 51}}, 1, 6, 896, 544, kDirUp},
    {6, {{29, 19}}, 1, 5, 960, 1568, kDirUp},
};
// The element count comes from the array's byte size, so rows added above are counted.
const int kMapExitCount = sizeof kMapExits / sizeof kMapExits[0];

const MapExit* ExitAt(int map, int cx, int cy) {
    for (const MapExit& e : kMapExits) {
        if (e.from_map != map) continue;
        for (int i = 0; i < e.cell_count; ++i) {
            if (e.cells[i][0] == cx && e.cells[i][1] == cy) return &e;
        }
    }
    return nullptr;
}
