#include "world.h"

#include "data/direction.h"

namespace mapc {

const std::vector<MapExit>& MapExits() {
    static const std::vector<MapExit> exits = {
        {1, {{31, 2}, {32, 2}, {33, 2}}, 2, 736, 1792, kDirUp},
        {2, {{23, 58}, {24, 58}, {25, 58}}, 1, 992, 64, kDirDown},
        {2, {{61, 36}, {61, 37}, {61, 38}}, 3, 64, 1504, kDirRight},
        {3, {{1, 47}, {1, 48}, {1, 49}}, 2, 1888, 1152, kDirLeft},
        {3, {{40, 2}, {41, 2}, {42, 2}}, 4, 1664, 1792, kDirUp},
        {4, {{52, 58}, {53, 58}, {54, 58}}, 3, 1280, 64, kDirDown},
        {4, {{13, 9}}, 5, 896, 160, kDirDown},
        {5, {{29, 5}}, 4, 384, 288, kDirDown},
        {5, {{31, 51}}, 6, 896, 544, kDirUp},
        {6, {{29, 19}}, 5, 960, 1568, kDirUp},
    };
    return exits;
}

const MapRole& RoleOfMap(int map) {
    static const MapRole roles[] = {
        {},
        {false, 16, {128, 129, 130, 131, 132, 133}, false},  // the town
        {true, 0, {}, true},                                 // the grassland
        {false, 8, {128, 129}, false},                       // the village
        {true, 0, {}, false},                                // the mountains and the temple front
        {true, 0, {}, true},                                 // the temple
        {false, 5, {}, false},                               // the closing room
    };
    static const MapRole none{};
    return map >= kFirstMap && map <= kLastMap ? roles[map] : none;
}

int SpriteBaseOfCharacter(int n) { return 36 * (n / 3) + 4 * (n % 3); }

}  // namespace mapc
