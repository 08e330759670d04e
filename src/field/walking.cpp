/*
 * Pure walking rules over a GroundView: which map pixels block, the ground under a body's four
 * corners, the probe points ahead, and what they make of one frame's walk.
 */
#include "field/walking.h"

bool CellBlocks(const GroundView& ground, int px, int py) {
    // Tested before dividing, since integer division truncates toward zero: -1 / 32 would give
    // cell 0 instead of off-map.
    if (px < 0 || py < 0) return true;
    const int cx = px / kCellSize, cy = py / kCellSize;
    if (cx >= kMapCells || cy >= kMapCells) return true;
    return ground.At(cx, cy) < passable_threshold;
}

int GroundUnderBody(const GroundView& ground, int x, int y) {
    auto cell = [&](int px, int py) -> int {
        if (px < 0 || py < 0 || px / kCellSize >= kMapCells || py / kCellSize >= kMapCells) return -1;
        return ground.At(px / kCellSize, py / kCellSize);
    };
    // The corners of the 16 x 16 body box, from (x+32, y+32) to (x+48, y+48); any corner off the
    // map gives -1.
    const int a = cell(x + 32, y + 48), b = cell(x + 48, y + 48), c = cell(x + 32, y + 32), d = cell(x + 48, y + 32);
    return a >= 0 && a == b && a == c && a == d ? a : -1;
}

ProbePoints PointsAhead(int x, int y, int dir, int min_bound, int max_bound) {
    switch (dir) {
        case kDirUp: return {x + 32, y + 16, x + 48, y + 16, y < min_bound};
        case kDirDown: return {x + 32, y + 64, x + 48, y + 64, y > max_bound};
        case kDirLeft: return {x + 16, y + 32, x + 16, y + 48, x < min_bound};
        default: return {x + 64, y + 32, x + 64, y + 48, x > max_bound};
    }
}

Probe ProbeFrom(bool a_blocks, bool b_blocks, bool bound) {
    Probe p;
    p.blocked = (a_blocks || b_blocks || bound) ? 1 : 0;
    // Walking up with a = (x+32) blocked and b = (x+48) free gives +16, toward b's side; the
    // reverse gives -16.
    p.slide = bound ? 0 : (a_blocks && !b_blocks) ? 16 : (!a_blocks && b_blocks) ? -16 : 0;
    return p;
}

void WalkOneFrame(int& x, int& y, int dir, const Probe& probe) {
    // A slide only happens when one point blocks, which also sets blocked, so a frame that slides
    // never steps.
    if (probe.slide != 0) {
        if (dir == kDirUp || dir == kDirDown) {
            x += probe.slide;
        } else {
            y += probe.slide;
        }
    }
    if (probe.blocked != 0) return;
    switch (dir) {
        case kDirUp: y -= 16; break;
        case kDirDown: y += 16; break;
        case kDirLeft: x -= 16; break;
        default: x += 16; break;
    }
}
