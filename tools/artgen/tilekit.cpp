#include "tilekit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "art.h"

void Mottle(Image& t, Col base, int cell, float spread, int seed, int steps) {
  for (int y = 0; y < t.h; ++y)
    for (int x = 0; x < t.w; ++x) {
      float n = TileFbm(float(x), float(y), cell, 32, seed, 2);
      float q = std::floor(n * steps) / (steps - 1);  // 0..1 in steps
      t.set(x, y, shade(base, 1.0f + (q - 0.5f) * spread));
    }
}

void Grass(Image& t, int variant) {
  // One tone everywhere with a fine grain and no large patches: large patches
  // repeat with the tile and show as squares, and tiles of different variants
  // side by side would show their seams. Variants differ only in their tufts
  // and blades, scattered freely so no lattice shows.
  const Col base = pal::grass;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      float n = TileFbm(float(x), float(y), 4, 32, 100 + variant, 2);
      float q = n < 0.36f ? -1 : n > 0.66f ? 1 : 0;
      t.set(x, y, shade(base, 1.0f + q * 0.045f));
    }
  const Col dk = shade(base, 0.74f), lt = pal::grassLight;
  // Tufts: a dark root with two light blades.
  int tufts = variant == 3 ? 16 : variant == 2 ? 12 : 7 + variant * 2;
  for (int i = 0; i < tufts; ++i) {
    int x = 1 + int(Rnd(i, 1, 200 + variant) * 30), y = 2 + int(Rnd(i, 2, 200 + variant) * 29);
    Col root = variant == 3 ? shade(base, 0.66f) : dk;
    t.set(x, y, root);
    t.set(x - 1, y - 1, lt);
    t.set(x + 1, y - 1, lt);
    if (Rnd(i, 3, 200 + variant) < 0.3f) t.set(x, y - 2, pal::grassTip);
  }
  if (variant == 2 || variant == 3) {
    // Longer blades: small strokes leaning left or right.
    for (int i = 0; i < 6; ++i) {
      int x = 2 + int(Rnd(i, 1, 500 + variant) * 28), y = 4 + int(Rnd(i, 2, 500 + variant) * 26);
      int lean = Rnd(i, 3, 500 + variant) < 0.5f ? -1 : 1;
      t.set(x, y, dk);
      t.set(x, y - 1, shade(base, 0.88f));
      t.set(x + lean, y - 2, lt);
      t.set(x + 2, y, dk);
      t.set(x + 2, y - 1, lt);
    }
  }
}

void Dirt(Image& t, int seed) {
  // Packed earth: a fine grain, scattered grit and a few small stones; no
  // large shapes, so a long road does not repeat one pattern.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      float n = TileFbm(float(x), float(y), 4, 32, 600 + seed, 2);
      float q = n < 0.35f ? -1 : n > 0.67f ? 1 : 0;
      t.set(x, y, shade(pal::dirt, 1.0f + q * 0.05f));
    }
  for (int i = 0; i < 14; ++i) {
    int x = int(Rnd(i, 1, 610 + seed) * 32), y = int(Rnd(i, 2, 610 + seed) * 32);
    t.set(x, y, i % 3 ? pal::dirtDark : pal::dirtLight);
  }
  for (int i = 0; i < 3; ++i) {
    int x = 2 + int(Rnd(i, 3, 620 + seed) * 27), y = 2 + int(Rnd(i, 4, 620 + seed) * 27);
    t.set(x, y, rgb(196, 170, 136));
    t.set(x + 1, y, pal::dirtLight);
    t.set(x, y + 1, pal::dirtDark);
    t.set(x + 1, y + 1, shade(pal::dirtDark, 0.9f));
  }
}

void Water(Image& t, bool deep, int variant) {
  // Calm open water: one tone with broad, faint swells that repeat every 32
  // pixels, and a few short ripples and glints scattered without a lattice,
  // kept off the border so the tile joins any water beside it.
  const Col base = deep ? pal::waterDeep : pal::water;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      // A variant changes the swells inside only: near the border it keeps
      // the first drawing's, so variants mixed by position join without seams.
      float n = TileFbm(float(x), float(y), 16, 32, deep ? 710 : 700, 2);
      if (variant) {
        const float inside = std::clamp((std::min({x, y, 31 - x, 31 - y}) - 2) / 6.0f, 0.0f, 1.0f);
        n += inside * (TileFbm(float(x), float(y), 16, 32, (deep ? 710 : 700) + variant * 37, 2) - n);
      }
      float q = n < 0.38f ? -1 : n > 0.64f ? 1 : 0;
      t.set(x, y, shade(base, 1.0f + q * 0.035f));
    }
  const Col crest = mix(base, pal::waterLight, 0.42f), trough = shade(base, 0.93f);
  // The shimmer's frames: the ripples sway a pixel to and fro and the glint
  // passes from crest to crest. The swells stay put, so water tiles side by
  // side keep joining in every frame.
  static const int kSway[kAnimFrames] = {0, 1, 0, -1};
  const int sway = kSway[anim_frame % kAnimFrames];
  // Ripples: a short light crest over a darker trough, placed by a seeded
  // scatter that keeps them apart, so no row or column of them lines up.
  struct Spot {
    int x, y;
  };
  std::vector<Spot> spots;
  for (int i = 0; i < 40 && spots.size() < 5; ++i) {
    int x = 3 + int(Rnd(i, 0, 730 + deep + variant * 41) * 22), y = 3 + int(Rnd(i, 1, 730 + deep + variant * 41) * 25);
    bool apart = true;
    for (const Spot& s : spots) apart &= std::abs(s.x - x) + std::abs(s.y - y) > 9 && std::abs(s.y - y) > 1;
    if (!apart) continue;
    spots.push_back({x, y});
    int len = 3 + int(Rnd(i, 2, 730 + deep + variant * 41) * 3);
    for (int k = 0; k < len; ++k) t.set(x + sway + k, y - (k > 0 && k < len - 1 ? 1 : 0), crest);
    for (int k = 1; k < len - 1; ++k) t.set(x + sway + k, y + 1, trough);
  }
  // A glint where the light catches a crest.
  const Spot& lit = spots[(1 + anim_frame) % spots.size()];
  t.set(lit.x + sway + 1, lit.y - 1, mix(pal::waterLight, pal::foam, 0.7f));
}

void Sand(Image& t, int seed) {
  Mottle(t, pal::sand, 16, 0.10f, 800 + seed, 3);
  for (int i = 0; i < 12; ++i) {
    int x = int(Rnd(i, 1, 810 + seed) * 32), y = int(Rnd(i, 2, 810 + seed) * 32);
    t.set(x, y, shade(pal::sand, 0.82f));
  }
}

void RockFace(Image& t, Col base, int seed) {
  Mottle(t, base, 8, 0.2f, 900 + seed, 3);
  // Horizontal strata and a few vertical cracks.
  for (int y = 7; y < 32; y += 8)
    for (int x = 0; x < 32; ++x) {
      int yy = y + int(std::sin((x + seed * 5) * 0.39f) * 1.5f);
      t.set(x, yy, shade(base, 0.66f));
      t.set(x, yy + 1, shade(base, 1.2f));
    }
  for (int i = 0; i < 3; ++i) {
    int x = int(Rnd(i, 0, 920 + seed) * 28) + 2, y0 = int(Rnd(i, 1, 920 + seed) * 24);
    for (int k = 0; k < 6; ++k) t.set(x + (k / 3), y0 + k, shade(base, 0.6f));
  }
}

namespace {
const TilePainter* object_floor = nullptr;
}

void ObjectFloor(Image& t, const TilePainter& usual) {
  if (object_floor) (*object_floor)(t);
  else usual(t);
}

void SetObjectFloor(const TilePainter* floor) { object_floor = floor; }

Image Layer() { return Image(32, 32); }

void Stamp(Image& t, Image obj, bool outline, int dx, int dy) {
  if (outline) obj.outline(0.3f);
  t.blit(obj, dx, dy);
}

void Shadow(Image& t, float cx, float cy, float rx, float ry, int alpha) {
  t.ellipse(cx, cy, rx, ry, rgb(20, 30, 20, alpha));
}

void Bricks(Image& t, int x, int y, int w, int h, int bw, int bh, Col base, Col mortar, int seed) {
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      int row = j / bh, off = (row & 1) ? bw / 2 : 0;
      int col = (i + off) / bw;
      int bx = (i + off) % bw, by = j % bh;
      Col c;
      if (by == bh - 1 || bx == bw - 1) c = mortar;
      else {
        float f = 0.9f + Rnd(col, row, seed) * 0.2f;
        c = shade(base, f);
        if (by == 0 || bx == 0) c = shade(c, 1.15f);
        else if (by == bh - 2) c = shade(c, 0.88f);
      }
      t.set(x + i, y + j, c);
    }
}

void Planks(Image& t, int x, int y, int w, int h, int size, bool vertical, Col base, int seed) {
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      int a = vertical ? i : j, b = vertical ? j : i;
      int plank = a / size, pa = a % size;
      int seam = int(Rnd(plank, 0, seed) * 32);
      Col c = shade(base, 0.92f + Rnd(plank, 1, seed) * 0.16f);
      if (pa == size - 1) c = shade(base, 0.6f);
      else if (pa == 0) c = shade(c, 1.12f);
      if ((b + 32 - seam) % 32 == 0) c = shade(base, 0.66f);
      // Grain.
      if (Rnd(i / (vertical ? 1 : 5), j / (vertical ? 5 : 1), seed + 7) < 0.08f) c = shade(c, 0.9f);
      t.set(x + i, y + j, c);
    }
}
