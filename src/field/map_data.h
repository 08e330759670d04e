// The current map: three 64 x 64 layers of 16-bit cells, addressed [x][y],
// and the reading of a map file into them.
#pragma once

#include <cstdint>
#include <string>

#include "field/walking.h"

constexpr int kMapCount = 20;
constexpr int kMapFileSize = 24596;

extern uint16_t ground_layer[kMapCells][kMapCells];
extern uint16_t overlay_layer[kMapCells][kMapCells];
extern uint16_t event_layer[kMapCells][kMapCells];

// The ground layer as the walking rules read it.
inline GroundView CurrentGround() { return {&ground_layer[0][0], kMapCells, 1}; }

// "map001.fmf" for map 1; empty for a number outside 1..20.
std::string MapFileName(int map);

// Reads the map file into the three layers. A missing file, one that is not
// a regular file, or one of the wrong size or header, shows a message and
// leaves the layers as they were.
void LoadMap(int map);
// Whether the bytes are a map file this game can read.
bool IsValidMapFile(const std::string& bytes);
// Fills the three layers from the bytes of a map file; false (layers
// untouched) when IsValidMapFile refuses them.
bool DecodeMap(const std::string& bytes);
