#include "walk.h"

#include <algorithm>
#include <deque>

namespace mapc {

bool PixelBlocks(const Layer& ground, int px, int py) {
    if (px < 0 || py < 0) return true;
    const int cx = px / 32, cy = py / 32;
    if (cx >= kMapSize || cy >= kMapSize) return true;
    return ground[cy][cx] < kPassableThreshold;
}

Position StepHero(const Layer& ground, Position p, Facing f) {
    const int x = p.x, y = p.y;
    int ax, ay, bx, by;
    bool bound;
    switch (f) {
        case kUp: ax = x + 32; ay = y + 16; bx = x + 48; by = y + 16; bound = y < 32; break;
        case kDown: ax = x + 32; ay = y + 64; bx = x + 48; by = y + 64; bound = y > 2016; break;
        case kLeft: ax = x + 16; ay = y + 32; bx = x + 16; by = y + 48; bound = x < 32; break;
        default: ax = x + 64; ay = y + 32; bx = x + 64; by = y + 48; bound = x > 2016; break;
    }
    const bool a = PixelBlocks(ground, ax, ay), b = PixelBlocks(ground, bx, by);
    const bool blocked = a || b || bound;
    int slide = 0;
    if (!bound) slide = (a && !b) ? 16 : (!a && b) ? -16 : 0;
    if (slide != 0) {
        if (f == kUp || f == kDown) p.x += slide;
        else p.y += slide;
        return p;
    }
    if (blocked) return p;
    switch (f) {
        case kUp: p.y -= 16; break;
        case kDown: p.y += 16; break;
        case kLeft: p.x -= 16; break;
        default: p.x += 16; break;
    }
    return p;
}

int UniformGroundUnder(const Layer& ground, Position p) {
    auto at = [&](int px, int py) -> int {
        const int cx = px / 32, cy = py / 32;
        if (px < 0 || py < 0 || cx >= kMapSize || cy >= kMapSize) return -1;
        return ground[cy][cx];
    };
    const int v = at(p.x + 32, p.y + 48);
    if (v < 0 || at(p.x + 48, p.y + 48) != v || at(p.x + 32, p.y + 32) != v || at(p.x + 48, p.y + 32) != v) return -1;
    return v;
}

OutOfView BodyOutOfView(Position p) {
    // The follow window leaves the camera between these, both clamped.
    const int cam_x_low = std::clamp(p.x - 480, kCameraMinX, kCameraMaxX);
    const int cam_x_high = std::clamp(p.x - 160, kCameraMinX, kCameraMaxX);
    const int cam_y_low = std::clamp(p.y - 224, kCameraMinY, kCameraMaxY);
    const int cam_y_high = std::clamp(p.y - 160, kCameraMinY, kCameraMaxY);
    OutOfView out;
    out.left = p.x + 32 < cam_x_high + 64;
    out.right = p.x + 63 > cam_x_low + 639;
    out.up = p.y + 32 < cam_y_high + 64;
    out.down = p.y + 63 > cam_y_low + 383;
    return out;
}

bool Reachability::InRange(Position p) {
    return p.x >= 0 && p.y >= 0 && p.x % 16 == 0 && p.y % 16 == 0 && p.x / 16 < kSpan && p.y / 16 < kSpan;
}

Reachability::Reachability(const Layer& ground, Position start, const std::function<bool(Position)>& stops)
    : frames_(kSpan * kSpan, -1), facings_(kSpan * kSpan, 0) {
    if (!InRange(start)) return;
    std::deque<Position> queue{start};
    frames_[Index(start.x / 16, start.y / 16)] = 0;
    while (!queue.empty()) {
        const Position p = queue.front();
        queue.pop_front();
        if (stops(p)) continue;
        const int here = frames_[Index(p.x / 16, p.y / 16)];
        for (Facing f : {kUp, kRight, kDown, kLeft}) {
            const Position q = StepHero(ground, p, f);
            if (!InRange(q)) continue;
            const int k = Index(q.x / 16, q.y / 16);
            facings_[k] |= static_cast<uint8_t>(1u << f);
            if (frames_[k] < 0) {
                frames_[k] = here + 1;
                queue.push_back(q);
            }
        }
    }
}

bool Reachability::Reached(Position p) const { return Frames(p) >= 0; }

bool Reachability::CanFace(Position p, Facing f) const {
    return Reached(p) && (facings_[Index(p.x / 16, p.y / 16)] & (1u << f)) != 0;
}

int Reachability::Frames(Position p) const {
    if (!InRange(p)) return -1;
    return frames_[Index(p.x / 16, p.y / 16)];
}

}  // namespace mapc
