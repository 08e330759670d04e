// The story side of the field: examining the cell ahead, the two chests,
// the temple door, the doors into buildings, the exits between maps and the
// townspeople's conversations.
#pragma once

class Map;

struct MapExit {
    int from_map;
    int cells[3][2];
    int cell_count;
    int to_map, arrival_x, arrival_y, facing;
};
extern const MapExit kMapExits[];
extern const int kMapExitCount;

void ExamineAhead(Map& scene);
void OpenChest(Map& scene, int slot, int map);
void ApplyTreasureRemovals();
// With the temple key owned, map 4's closed door stands open.
void ApplyTempleDoor(int map);
// Takes the first exit of the current map under the hero; true if one was taken.
bool TakeMapExit(Map& scene);
// The exit of map `map` whose cells contain (cx, cy), or null.
const MapExit* ExitAt(int map, int cx, int cy);
void Converse(Map& scene, int slot, int map);
