// Shaded primitives for sprites and icons: each shape is lit from the upper
// left and quantised into a few tones of its base colour, with a darker rim
// where it lies over shapes drawn before it.
#pragma once

#include <functional>

#include "image.h"

// Four tones of a material.
struct Ramp {
  Col hi, mid, lo, deep;
};
Ramp MakeRamp(Col base);
// Picks a tone for a light value in [-1, 1].
Col Tone(const Ramp& r, float light);

using Mask = std::function<bool(int x, int y)>;
using Light = std::function<float(int x, int y)>;

// Fills the pixels of mask inside the box with tones of base chosen by light;
// if rim is set, opaque pixels just outside the mask get the deep tone.
void PaintShape(Image& img, int x0, int y0, int x1, int y1, const Mask& mask, const Light& light, Col base,
                bool rim = true);

void ShadedEllipse(Image& img, float cx, float cy, float rx, float ry, Col base, bool rim = true);
void ShadedCapsule(Image& img, float x0, float y0, float x1, float y1, float r, Col base, bool rim = true);
// A box that is rounded like a cylinder standing upright.
void ShadedBox(Image& img, float x, float y, float w, float h, Col base, float corner = 1.5f, bool rim = true);
void ShadedPoly(Image& img, const std::vector<Pt>& pts, Col base, bool rim = true);
// A flat-lit shape (single tone + rim); handy for small details.
void FlatPoly(Image& img, const std::vector<Pt>& pts, Col c, bool rim = false);
