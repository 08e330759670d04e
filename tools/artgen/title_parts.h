// The larger pieces of the title picture, each painted over what is already
// there: the mountain ranges, the lake that mirrors them, and the swordsman
// on his rock in front.
#pragma once

#include <functional>

#include "image.h"

// The three ranges, far to near, resting on the far shore at row horizon.
// sky gives the sky's colour at a row (the haze the far ranges fade into).
void PaintTitleRanges(Image& img, int horizon, const std::function<Col(float)>& sky);

// The lake from row horizon down to row bottom: everything above the
// horizon reflected in water stirred by wind, darker than what it mirrors,
// the reflection broken into ripples and streaks.
void PaintTitleLake(Image& img, int horizon, int bottom);

// The swordsman on his rock at the lower left, seen in profile against the
// lake: cape streaming in the wind, shield on his left arm, sword raised,
// lit along his edges by the setting sun on the right.
void PaintTitleHero(Image& img);
