// The story side of the field: what the story has changed on a map, examining
// the cell ahead, the two chests and the townspeople's conversations.
#pragma once

#include <cstdint>

class Map;

// What the story has changed on a map so far, for the travel to apply when
// the map is entered: ground cells to rewrite (the temple door stands open
// once its key is owned) and whether the map's chest is gone (its treasure
// taken, sold or given back).
struct MapChanges {
    struct GroundCell {
        int x, y;
        uint16_t value;
    };
    GroundCell ground[2] = {};
    int ground_count = 0;
    bool chest_gone = false;
};
MapChanges StoryChanges(int map);

void ExamineAhead(Map& scene);
void OpenChest(Map& scene, int slot, int map);
void Converse(Map& scene, int slot, int map);
