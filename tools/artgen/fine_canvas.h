// A canvas four times finer than the picture it is laid on, for the larger
// drawings (the title's swordsman, the hero's portrait): shapes are given in
// picture coordinates, painted on the fine grid, then averaged down, so
// their edges are smooth rather than stepped.
#pragma once

#include <vector>

#include "image.h"

constexpr int kFine = 4;  // canvas pixels per picture pixel

struct Canvas {
  int x0, y0, w, h;
  Image fine;
  Canvas(int x, int y, int cw, int ch) : x0(x), y0(y), w(cw), h(ch), fine(cw * kFine, ch * kFine) {}

  Pt to(Pt p) const { return {(p.x - x0) * kFine, (p.y - y0) * kFine}; }
  void poly(const std::vector<Pt>& pts, Col c);
  void disc(Pt p, float r, Col c);
  void oval(Pt p, float rx, float ry, Col c);
  // A limb through the joints, its thickness running from one radius to the
  // next along each segment: the round ends make knees, elbows and heels.
  void limb(const std::vector<Pt>& joints, const std::vector<float>& radii, Col c);
  void stroke(Pt a, Pt b, float r, Col c);
};

// A closed outline through the points, rounded (Catmull-Rom) so shapes have
// curves rather than corners.
std::vector<Pt> Smooth(const std::vector<Pt>& p, int steps = 6);

// Rim light: an opaque pixel with empty canvas a little way toward the light
// (within reach fine pixels along dir) takes the light's colour, strongest
// right at the edge.
void RimLight(Image& fine, Pt dir, int reach, Col light, float strength);

// Averages the fine canvas down onto the picture at the canvas's place:
// colour from the painted samples, coverage from how many there are.
void Settle(const Canvas& cv, Image& img);
