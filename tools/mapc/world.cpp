#include "world.h"

#include "field/exits.h"

namespace mapc {

// The game's own table, in the tool's terms.
const std::vector<MapExit>& MapExits() {
    static const std::vector<MapExit> exits = [] {
        std::vector<MapExit> out;
        for (int i = 0; i < kMapExitCount; ++i) {
            const ::MapExit& e = kMapExits[i];
            MapExit exit;
            exit.from = e.from_map;
            for (int c = 0; c < e.cell_count; ++c) exit.cells.push_back({e.cells[c][0], e.cells[c][1]});
            exit.to = e.to_map;
            exit.arrive_x = e.arrival_x;
            exit.arrive_y = e.arrival_y;
            exit.facing = e.facing;
            out.push_back(exit);
        }
        return out;
    }();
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
