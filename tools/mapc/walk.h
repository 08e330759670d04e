// The hero's walking on a ground layer, frame by frame, by the game's own
// walking and camera rules (field/walking.h, field/camera.h): used to prove
// which positions a player can reach and that he stays in sight there.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "field/walking.h"
#include "fmf.h"

namespace mapc {

// The four directions the hero walks, as the game codes them.
using Facing = Direction;
constexpr Facing kUp = kDirUp, kRight = kDirRight, kDown = kDirDown, kLeft = kDirLeft;

struct Position {
    int x = 0, y = 0;
    bool operator==(const Position&) const = default;
};

// True when the ground cell containing map pixel (px, py) blocks; pixels
// outside the map block.
bool PixelBlocks(const Layer& ground, int px, int py);

// Where one frame of holding direction f takes a hero standing at p.
Position StepHero(const Layer& ground, Position p, Facing f);

// The cell an exit test looks at: the cell of the body's top-left pixel.
inline int HeroCellX(const Position& p) { return ExitCellX(p.x); }
inline int HeroCellY(const Position& p) { return ExitCellY(p.y); }

// The ground value under the whole body, or -1 when the four body points differ.
int UniformGroundUnder(const Layer& ground, Position p);

// The sides on which the hero's body (the lower middle 32 x 32 of his sprite,
// where he stands) can reach outside the play area while he stands at p, for
// any camera the follow rules leave there. Near the map's edges the clamp
// stops the camera and the hero walks on out of sight.
struct OutOfView {
    bool left = false, right = false, up = false, down = false;
    bool Any() const { return left || right || up || down; }
};
OutOfView BodyOutOfView(Position p);

// Every position reachable from a start, with the facings the hero can have
// there and the number of frames to get there first. Positions for which
// `stops` is true are reached but not left (an exit or a door takes the hero
// away).
class Reachability {
public:
    static constexpr int kSpan = 130;  // positions 0..2064 in steps of 16

    Reachability(const Layer& ground, Position start, const std::function<bool(Position)>& stops);

    bool Reached(Position p) const;
    bool CanFace(Position p, Facing f) const;
    int Frames(Position p) const;  // -1 when not reached
    template <typename F>
    void ForEachReached(F&& visit) const {
        for (int i = 0; i < kSpan; ++i)
            for (int j = 0; j < kSpan; ++j)
                if (frames_[Index(i, j)] >= 0) visit(Position{i * 16, j * 16});
    }

private:
    static int Index(int i, int j) { return i * kSpan + j; }
    static bool InRange(Position p);
    std::vector<int> frames_;
    std::vector<uint8_t> facings_;
};

}  // namespace mapc
