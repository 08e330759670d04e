// The walking rules of the field, shared by the game and the map tool (which
// proves with them where a player can walk): the probe points ahead of a
// body, the 16-pixel step and the sideways slide, the bounds near the map's
// edges, the ground under a body and the cell an exit test looks at. Pure
// rules on a ground layer: no game state, nothing drawn.
#pragma once

#include <cstdint>

#include "data/direction.h"

constexpr int kMapCells = 64;            // a map is 64 x 64 cells
constexpr int kCellSize = 32;            // of 32 x 32 map pixels
constexpr int passable_threshold = 256;  // ground values below it block
constexpr int door_code = 256;           // the ground of a building's door

// A ground layer as the rules read it, whatever order its cells are kept in:
// cell (cx, cy) is cells[cx * column_stride + cy * row_stride].
struct GroundView {
    const uint16_t* cells;
    int column_stride;
    int row_stride;
    int At(int cx, int cy) const { return cells[cx * column_stride + cy * row_stride]; }
};

// Whether the ground cell under map pixel (px, py) blocks; pixels off the map block.
bool CellBlocks(const GroundView& ground, int px, int py);

// The ground value under the whole body of a character standing at (x, y)
// (the four corners of its body box), or -1 when they differ or leave the map.
int GroundUnderBody(const GroundView& ground, int x, int y);

// Where a position may go, on either axis: the hero between 32 and 2016, the
// other actors between 128 and 1920.
constexpr int kHeroMinBound = 32, kHeroMaxBound = 2016;
constexpr int kActorMinBound = 128, kActorMaxBound = 1920;

// The two probe points ahead of a body at (x, y) walking up, right, down or
// left, and whether the body stands beyond the bound on that side.
struct ProbePoints {
    int ax, ay, bx, by;
    bool bound;
};
ProbePoints PointsAhead(int x, int y, int dir, int min_bound, int max_bound);

// What the probe points say: the way is blocked when either point blocks or
// at the bound; when only one point blocks (and not at the bound) the body
// slides 16 pixels sideways, toward the free point's side.
struct Probe {
    int blocked;
    int slide;
};
Probe ProbeFrom(bool a_blocks, bool b_blocks, bool bound);

// One frame of walking in dir with that probe: the slide, if any, then the
// 16-pixel step when the way is free.
void WalkOneFrame(int& x, int& y, int dir, const Probe& probe);

// The cell an exit test looks at for a body at (x, y): the cell of its
// sprite's top-left pixel, counted from 1.
constexpr int ExitCellX(int x) { return x / kCellSize + 1; }
constexpr int ExitCellY(int y) { return y / kCellSize + 1; }
