/*
 * Simulates the hero walking over a map's ground layer, using the walking and camera functions
 * from the field code. StepHero probes two points ahead of the body and lets WalkOneFrame move it
 * by one frame. Reachability runs a breadth-first search over those steps on a 16-pixel grid. For
 * each grid position it records the fewest frames needed to get there and the directions it was
 * entered from.
 */
#include "walk.h"

#include <deque>

#include "field/camera.h"

namespace mapc {

namespace {

// The map tool keeps its layers row by row: cell (cx, cy) is ground[cy][cx].
GroundView View(const Layer& ground) { return {&ground[0][0], 1, kMapSize}; }

}  // namespace

bool PixelBlocks(const Layer& ground, int px, int py) { return CellBlocks(View(ground), px, py); }

Position StepHero(const Layer& ground, Position p, Facing f) {
    // Both probe points lie ahead of the body at its min and max bounds, and whether each one is
    // blocked decides how WalkOneFrame moves the hero.
    const ProbePoints pts = PointsAhead(p.x, p.y, f, kHeroMinBound, kHeroMaxBound);
    const Probe probe = ProbeFrom(PixelBlocks(ground, pts.ax, pts.ay), PixelBlocks(ground, pts.bx, pts.by), pts.bound);
    WalkOneFrame(p.x, p.y, f, probe);
    return p;
}

int UniformGroundUnder(const Layer& ground, Position p) { return GroundUnderBody(View(ground), p.x, p.y); }

OutOfView BodyOutOfView(Position p) {
    const CameraRange cam = FollowRange(p.x, p.y);
    OutOfView out;
    // The body spans p.x + 32 to p.x + 63 and p.y + 32 to p.y + 63; each flag compares one of
    // those edges with a view border offset by the camera's range.
    out.left = p.x + 32 < cam.max_x + kViewLeft;
    out.right = p.x + 63 > cam.min_x + kViewRight;
    out.up = p.y + 32 < cam.max_y + kViewTop;
    out.down = p.y + 63 > cam.min_y + kViewBottom;
    return out;
}

bool Reachability::InRange(Position p) {
    // Only positions on the 16-pixel grid, within kSpan cells a side, have a slot; any other
    // position counts as unreached.
    return p.x >= 0 && p.y >= 0 && p.x % 16 == 0 && p.y % 16 == 0 && p.x / 16 < kSpan && p.y / 16 < kSpan;
}

Reachability::Reachability(const Layer& ground, Position start, const std::function<bool(Position)>& stops)
    : frames_(kSpan * kSpan, -1), facings_(kSpan * kSpan, 0) {
    // A start off the grid leaves every slot at -1.
    if (!InRange(start)) return;
    std::deque<Position> queue{start};
    frames_[Index(start.x / 16, start.y / 16)] = 0;
    while (!queue.empty()) {
        const Position p = queue.front();
        queue.pop_front();
        // Positions where stops holds are reached and timed but never walked on from.
        if (stops(p)) continue;
        const int here = frames_[Index(p.x / 16, p.y / 16)];
        // Every step takes one frame, so breadth-first order gives each position its fewest frames
        // on first arrival.
        for (Facing f : {kUp, kRight, kDown, kLeft}) {
            const Position q = StepHero(ground, p, f);
            // Steps that end off the grid or outside the span are dropped.
            if (!InRange(q)) continue;
            const int k = Index(q.x / 16, q.y / 16);
            // The facing bit is set on every arrival, even when the position was already reached,
            // so CanFace covers each direction it can be entered by.
            facings_[k] |= static_cast<uint8_t>(1u << FacingOf(f));
            if (frames_[k] < 0) {
                frames_[k] = here + 1;
                queue.push_back(q);
            }
        }
    }
}

bool Reachability::Reached(Position p) const { return Frames(p) >= 0; }

bool Reachability::CanFace(Position p, Facing f) const {
    return Reached(p) && (facings_[Index(p.x / 16, p.y / 16)] & (1u << FacingOf(f))) != 0;
}

int Reachability::Frames(Position p) const {
    if (!InRange(p)) return -1;
    return frames_[Index(p.x / 16, p.y / 16)];
}

}  // namespace mapc
