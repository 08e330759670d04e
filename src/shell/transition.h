// Fades between scenes: 64 steps from a picture to black, or from black to a picture.
#pragma once

class Bitmap;

constexpr int kFadeOut = 0;
constexpr int kFadeIn = 1;

// caption: a picture, black but for some words, that shows over the fade,
// coming up as the picture goes dark and going as it comes up (null: none).
void PlayTransition(Bitmap& picture, int direction, int duration, const Bitmap* caption = nullptr);
// One step's picture: every byte of picture lowered by the step's amount.
void ComputeFadeStep(const Bitmap& picture, Bitmap& work, int direction, int level);
