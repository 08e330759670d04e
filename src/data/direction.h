// Directions, one code for every use: what the input reads, where the hero
// faces (player.dir keeps 2, 4, 6 or 8, in the save files too), where the
// actors walk and where the exits set the hero down. The codes follow the
// arrows of a numeric keypad turned round: 2 up, 4 right, 6 down, 8 left, the
// odd codes between them the diagonals, 1 no direction.
#pragma once

#include <cstdint>

enum Direction : int32_t {
    kDirNone = 1,
    kDirUp = 2,
    kDirUpRight = 3,
    kDirRight = 4,
    kDirDownRight = 5,
    kDirDown = 6,
    kDirDownLeft = 7,
    kDirLeft = 8,
    kDirUpLeft = 9,
};

// The column of a facing among a character's sprite frames (0 up, 1 right,
// 2 down, 3 left), which the actors keep as their facing.
constexpr int FacingOf(int dir) { return dir / 2 - 1; }
constexpr int kFacingUp = FacingOf(kDirUp), kFacingRight = FacingOf(kDirRight), kFacingDown = FacingOf(kDirDown),
              kFacingLeft = FacingOf(kDirLeft);
