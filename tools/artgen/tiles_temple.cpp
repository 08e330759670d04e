// The temple (outside and in), the ruins, house interiors and the closing
// room, with their floors.
#include <algorithm>
#include <cmath>

#include "art.h"
#include "tilekit.h"

namespace {

void TempleBlocks(Image& t, Col base, int seed) { Bricks(t, 0, 0, 32, 32, 16, 10, base, shade(base, 0.7f), seed); }

void Moon(Image& o, float cx, float cy, float r, Col c) {
  o.ellipse(cx, cy, r, r, c);
  o.ellipse(cx + r * 0.45f, cy - r * 0.2f, r * 0.8f, r * 0.8f, kClear);
}

// The moon on a round bronze-edged emblem, for doors and reliefs.
void MoonEmblem(Image& o, float cx, float cy, float r) {
  ShadedEllipse(o, cx, cy, r, r, rgb(200, 160, 70), false);
  o.ellipse(cx, cy, r - 1.5f, r - 1.5f, rgb(60, 64, 110));
  Image m(32, 32);
  Moon(m, cx - 0.5f, cy, r * 0.62f, rgb(240, 232, 190));
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if (m.get(x, y).a) o.set(x, y, m.get(x, y));
}

void TempleDoor(Image& t, bool top) {
  TempleBlocks(t, pal::temple, 3001);
  Col bronze = rgb(150, 110, 60);
  if (top) {
    // Arch and the upper door leaves.
    t.ellipse(16, 16, 14, 14, rgb(150, 140, 120));
    t.rect(2, 16, 28, 16, rgb(150, 140, 120));
    t.ellipse(16, 16, 12, 12, shade(bronze, 0.7f));
    t.rect(4, 16, 24, 16, shade(bronze, 0.7f));
    Image o(32, 32);
    o.ellipse(16, 17, 11, 11, bronze);
    o.rect(5, 17, 22, 15, bronze);
    o.vline(16, 6, 31, shade(bronze, 0.5f));
    for (int y = 10; y < 32; y += 7) {
      o.hline(6, 26, y, shade(bronze, 0.75f));
      o.hline(6, 26, y + 1, shade(bronze, 1.2f));
    }
    MoonEmblem(o, 16.5f, 24, 6);
    t.blit(o, 0, 0);
  } else {
    t.rect(2, 0, 28, 32, rgb(150, 140, 120));
    t.rect(4, 0, 24, 29, shade(bronze, 0.7f));
    Image o(32, 32);
    o.rect(5, 0, 22, 29, bronze);
    o.vline(16, 0, 28, shade(bronze, 0.5f));
    for (int y = 3; y < 28; y += 7) {
      o.hline(6, 26, y, shade(bronze, 0.75f));
      o.hline(6, 26, y + 1, shade(bronze, 1.2f));
    }
    // Ring handles and the lock.
    o.ellipseRing(13, 10, 2, 2, rgb(230, 200, 100));
    o.ellipseRing(20, 10, 2, 2, rgb(230, 200, 100));
    o.rect(15, 14, 3, 4, rgb(60, 40, 20));
    o.set(16, 15, rgb(10, 8, 8));
    t.blit(o, 0, 0);
    t.rect(0, 29, 32, 3, rgb(170, 162, 146));
    t.hline(0, 31, 29, rgb(210, 204, 190));
  }
}

void Column(Image& t, Col base, bool broken, bool onGrass) {
  Image o = Layer();
  int top = broken ? 12 : 3;
  ShadedBox(o, 9, float(top), 14, 29.0f - top, base, 1, false);
  for (int x = 11; x < 22; x += 3) o.vline(x, top + 2, 27, shade(base, 0.82f));
  if (!broken) {
    ShadedBox(o, 6, 0, 20, 4, shade(base, 1.05f), 1, false);
    ShadedBox(o, 7, 4, 18, 2, shade(base, 0.9f), 0.5f, false);
  } else {
    for (int x = 9; x < 23; ++x) {
      int e = top + int(Rnd(x, 0, 3101) * 4);
      for (int y = top; y < e; ++y) o.set(x, y, kClear);
      o.set(x, e, shade(base, 1.2f));
    }
  }
  ShadedBox(o, 6, 27, 20, 5, shade(base, 0.95f), 1, false);
  if (onGrass) Shadow(t, 18, 30, 12, 3);
  Stamp(t, o);
}

// A column two cells tall, drawn whole in a 32x64 picture: the base and the
// lower shaft stand in the ground cell, the upper shaft and the capital in
// the overlay above it (drawn over the characters, so a monster walking
// behind the column is hidden by it and the column stands taller than him).
Image TallColumn(Col base, Col band) {
  Image o(32, 64);
  ShadedBox(o, 9, 14, 14, 46, base, 1, false);
  for (int x = 11; x < 22; x += 3) o.vline(x, 17, 58, shade(base, 0.82f));
  // The capital: abacus, echinus and a collar.
  ShadedBox(o, 5, 6, 22, 5, shade(base, 1.06f), 1, false);
  ShadedBox(o, 7, 11, 18, 3, shade(base, 0.92f), 0.5f, false);
  o.hline(9, 22, 15, band);
  o.hline(9, 22, 16, shade(band, 0.7f));
  // The base: torus and plinth.
  ShadedBox(o, 7, 55, 18, 3, shade(base, 0.96f), 0.5f, false);
  ShadedBox(o, 5, 58, 22, 6, shade(base, 0.9f), 1, false);
  o.outline(0.3f);
  return o;
}

// The goddess on her plinth, two cells tall: arms raised holding the moon.
Image TallGoddess() {
  Image o(32, 64);
  const Col s = rgb(226, 226, 236);
  ShadedBox(o, 6, 52, 20, 12, shade(s, 0.82f), 1, false);
  o.hline(6, 25, 55, shade(s, 1.1f));
  ShadedPoly(o, {{9, 52}, {12, 28}, {20, 28}, {23, 52}}, s, false);
  for (int x = 13; x < 21; x += 3) o.vline(x, 34, 50, shade(s, 0.84f));  // folds of the robe
  ShadedEllipse(o, 16, 24, 5, 4.5f, s, false);                           // shoulders
  ShadedEllipse(o, 16, 17, 4, 4.5f, s, false);                           // head
  o.thickLine(12, 24, 8, 12, 1, s);
  o.thickLine(20, 24, 24, 12, 1, s);
  Moon(o, 16, 7.5f, 4, rgb(250, 236, 170));
  o.outline(0.3f);
  return o;
}

// Draws the ground half (lower) of a tall object over the floor, with its
// shadow; or, for the overlay, its upper half alone.
void TallLower(Image& t, const Image& tall, float shadowW) {
  Shadow(t, 17, 30, shadowW, 3);
  t.blitRect(tall, 0, 32, 32, 32, 0, 0);
}
void TallUpper(Image& t, const Image& tall) { t.blitRect(tall, 0, 0, 32, 32, 0, 0); }

void Interior(Image& t) {
  Planks(t, 0, 0, 32, 32, 8, true, rgb(140, 96, 58), 3201);
  t.rect(0, 0, 32, 3, rgb(90, 60, 38));
  t.rect(0, 26, 32, 6, rgb(96, 62, 40));
  t.hline(0, 31, 26, rgb(170, 120, 76));
}

void ClosingWall(Image& t) {
  Mottle(t, rgb(44, 52, 110), 8, 0.12f, 3301, 3);
  t.rect(0, 0, 32, 3, rgb(210, 170, 80));
  t.hline(0, 31, 0, rgb(255, 230, 150));
  t.rect(0, 26, 32, 6, rgb(60, 40, 80));
  t.hline(0, 31, 26, rgb(210, 170, 80));
  // Small gold fleur pattern.
  for (int x : {8, 24}) {
    t.set(x, 12, rgb(230, 190, 90));
    t.set(x - 1, 13, rgb(230, 190, 90));
    t.set(x + 1, 13, rgb(230, 190, 90));
    t.set(x, 14, rgb(230, 190, 90));
    t.set(x, 15, rgb(160, 120, 60));
  }
}

void FloorSlabs(Image& t, Col base, int size, int seed) {
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      int bx = x / size, by = y / size, ix = x % size, iy = y % size;
      Col c = shade(base, 0.94f + Rnd(bx, by, seed) * 0.12f);
      if (ix == size - 1 || iy == size - 1) c = shade(base, 0.72f);
      else if (ix == 0 || iy == 0) c = shade(c, 1.08f);
      t.set(x, y, c);
    }
}

// Courses of stone plates stepping up a roof, each lit along its top and
// shadowed under the one above; rows from y = 0 to `rows`.
void TempleRoof(Image& t, int rows) {
  const Col stone = shade(pal::temple, 0.86f);
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < 32; ++x) {
      int course = y / 8, cy = y % 8;
      int joint = (x + (course & 1) * 8) % 16;
      Col c = shade(stone, 0.94f + Rnd((x + (course & 1) * 8) / 16, course, 3005) * 0.1f);
      if (cy == 0) c = shade(stone, 0.62f);
      else if (cy == 1) c = shade(c, 1.16f);
      else if (cy >= 6) c = shade(c, 0.88f);
      if (joint == 0 && cy > 0) c = shade(stone, 0.7f);
      t.set(x, y, c);
    }
}

// The face of the temple's inner walls: large blocks under the coping of the
// wall top, on a plinth with a pale line along the floor.
void TempleFace(Image& t) {
  Bricks(t, 0, 0, 32, 32, 16, 8, rgb(150, 144, 160), rgb(104, 98, 116), 3701);
  for (int x = 0; x < 32; ++x) {
    // The coping of the wall top overhangs the face: its lit front edge, its
    // front, the dark line under it and the shadow it casts.
    t.set(x, 0, rgb(214, 208, 226));
    t.set(x, 1, x % 16 == 0 ? rgb(128, 122, 146) : rgb(164, 158, 180));
    t.set(x, 2, x % 16 == 0 ? rgb(118, 112, 136) : rgb(146, 140, 164));
    t.set(x, 3, rgb(40, 36, 50));
    t.set(x, 4, shade(t.get(x, 4), 0.62f));
    t.set(x, 5, shade(t.get(x, 5), 0.8f));
    for (int y = 25; y < 32; ++y)
      t.set(x, y, y == 25 ? rgb(196, 190, 206) : y == 26 ? rgb(124, 118, 136) : rgb(96, 90, 108));
    if (x % 16 == 15)
      for (int y = 27; y < 31; ++y) t.set(x, y, rgb(70, 66, 80));
    t.set(x, 31, rgb(56, 52, 64));
  }
}

// ---- the temple halls ----

// The stone of the wall tops seen from above, lit toward the upper left.
Col TopStone(float f) { return shade(rgb(104, 98, 122), f); }

void TempleMasonry(Image& t, int variant) {
  // Irregular capstones laid like crazy paving over the wall's core (the
  // floor is laid in rectangular slabs; the tops must not read as more of
  // it): the stones are the cells around scattered centres that repeat every
  // tile, each bevelled toward the light with a dark joint between, and the
  // variants differ only in moss and cracks inside, so any two join.
  constexpr int kStones = 12;
  float cx[kStones], cy[kStones];
  for (int i = 0; i < kStones; ++i) {
    cx[i] = (i % 4) * 8.0f + (i / 4 % 2) * 4 + Rnd(i, 0, 3750) * 5;
    cy[i] = (i / 4) * 10.7f + 1 + Rnd(i, 1, 3750) * 7;
  }
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      float d1 = 1e9f, d2 = 1e9f, vx = 0, vy = 0;
      int near = 0;
      for (int i = 0; i < kStones; ++i)
        for (int oy = -32; oy <= 32; oy += 32)
          for (int ox = -32; ox <= 32; ox += 32) {
            const float dx = x + 0.5f - cx[i] - ox, dy = y + 0.5f - cy[i] - oy, d = std::hypot(dx, dy);
            if (d < d1) d2 = d1, d1 = d, near = i, vx = dx, vy = dy;
            else if (d < d2) d2 = d;
          }
      const float edge = d2 - d1, tone = 0.86f + Rnd(near, 2, 3751) * 0.2f;
      const float n = TileFbm(float(x), float(y), 8, 32, 3702, 3);
      Col p = TopStone(tone + (n - 0.5f) * 0.12f);
      if (edge < 1.2f) p = rgb(46, 42, 58);                                      // joint
      else if (edge < 2.6f) p = TopStone(tone * (vx + vy < 0 ? 1.18f : 0.76f));  // bevel toward the light
      if (variant == 2 && edge < 4.0f && TileNoise(float(x), float(y), 4, 32, 3746) > 0.52f)
        p = mix(p, rgb(104, 128, 86), 0.6f);  // moss in the joints
      t.set(x, y, p);
    }
  if (variant == 1) {
    // A hairline crack across a stone in the middle.
    int x = 12, y = 10;
    for (int k = 0; k < 9; ++k) {
      t.set(x, y, TopStone(0.6f));
      x += (Hash(k, variant, 3745) & 1) ? 1 : 0;
      ++y;
    }
  }
}

// The top of a thick wall: masonry with a coping rim on side a (and b: an
// outer corner; with inner set only the corner where a and b meet), sides
// 0 n, 1 s, 2 w, 3 e; -1: no rim. The coping is a smooth band of paler
// stone, lit on its top, outlined dark where it drops to the floor.
void TempleTop(Image& t, int a, int b, bool inner, int variant = 0) {
  TempleMasonry(t, variant);
  auto depth = [](int x, int y, int side) { return side == 0 ? y : side == 1 ? 31 - y : side == 2 ? x : 31 - x; };
  auto rim = [&](int side, int d, int along) -> Col {
    const bool lit = side == 0 || side == 2;
    if (d == 0) return rgb(34, 30, 44);                                // the drop to the floor
    if (d == 1) return lit ? rgb(214, 208, 226) : rgb(150, 144, 166);  // the coping's edge
    if (d <= 3) return shade(lit ? rgb(178, 172, 194) : rgb(140, 134, 158), along % 16 == 0 ? 0.86f : 1.0f);
    if (d == 4) return rgb(120, 114, 138);
    return rgb(52, 48, 64);  // its inner joint
  };
  if (a < 0) return;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      int da = depth(x, y, a), db = b < 0 ? 99 : depth(x, y, b);
      if (!inner) {
        int d = std::min(da, db);
        int side = da <= db ? a : b;
        if (d <= 5) t.set(x, y, rim(side, d, side < 2 ? x : y));
      } else if (da <= 5 && db <= 5) {
        int side = da >= db ? a : b;
        t.set(x, y, rim(side, std::max(da, db), side < 2 ? x : y));
      }
    }
}

// The temple's floor: pale slabs of two by one in running bond (a whole slab
// over the tile, two halves under it), fine joints, a soft grain, and the
// slabs worn smooth or cracked in the variants. The half slabs over the
// tile's sides keep their tone in every variant so variants join.
void TempleSlabs(Image& t, int variant) {
  const Col base = rgb(218, 210, 190);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const bool upper = y < 16;
      const int iy = y % 16, ix = upper ? x : (x + 16) % 32;  // ix: place within the slab
      float tone = upper ? 0.97f + Rnd(variant, 0, 3820) * 0.06f : 1.0f;
      // A fine warm grain; darkening toward a deeper sand, not toward blue.
      float n = TileFbm(float(x), float(y), 8, 32, 3821, 2);
      Col c = mix(shade(base, tone), rgb(196, 184, 160), std::clamp((n - 0.45f) * 0.9f, 0.0f, 0.35f));
      if (variant == 1 && upper) {
        // Worn: a smoother, paler hollow in the middle of the slab.
        float d = std::hypot((x - 15.5f) / 12.0f, (y - 7.5f) / 5.5f);
        if (d < 1) c = mix(c, shade(base, 1.05f), 0.6f * (1 - d));
      }
      if (iy == 15 || ix == 31) c = shade(base, 0.86f);
      else if (iy == 0 || ix == 0) c = shade(c, 1.04f);
      else if (iy == 14 || ix == 30) c = shade(c, 0.95f);
      t.set(x, y, c);
    }
  // Single flecks in the stone.
  for (int i = 0; i < 5; ++i) {
    int x = 2 + int(Rnd(i, variant, 3822) * 27), y = 2 + int(Rnd(i, variant + 9, 3822) * 11) + (i & 1) * 16;
    t.set(x, y, shade(t.get(x, y), 0.94f));
  }
  if (variant == 2) {
    // One cracked slab: a forked hairline across the upper slab.
    int x = 9, y = 1;
    for (int k = 0; k < 13; ++k) {
      t.set(x, y, shade(base, 0.74f));
      if (k == 6)
        for (int j = 1; j < 6; ++j) t.set(x + j, y + j / 2, shade(base, 0.8f));
      x += (Hash(k, 0, 3823) % 3 == 0) ? 2 : 1;
      y += 1;
    }
  }
}

// A square panel of mosaic set into the floor: a dark frame, a band of
// small terracotta and slate tesserae, and a rosette of gold on deep blue in
// the middle. The same every way round, so a row of them lines a runner
// either way.
void TempleMosaic(Image& t) {
  TempleSlabs(t, 0);
  for (int y = 2; y < 30; ++y)
    for (int x = 2; x < 30; ++x) {
      const int d = std::max(std::abs(2 * x - 31), std::abs(2 * y - 31)) / 2;  // 0 centre .. 14 edge
      const int r = std::abs(2 * x - 31) / 2 + std::abs(2 * y - 31) / 2;
      Col c;
      if (d == 13) c = rgb(120, 92, 70);  // the panel's frame
      else if (d == 12) c = rgb(236, 224, 196);
      else if (d >= 9) c = ((x + y) / 2) % 2 ? rgb(184, 104, 70) : rgb(206, 170, 112);  // the band of tesserae
      else if (d == 8) c = rgb(236, 224, 196);
      else if (r <= 6) c = r == 6 ? rgb(140, 96, 52) : r >= 3 ? rgb(222, 180, 90) : rgb(246, 226, 156);
      else if ((x % 4 == 1) && (y % 4 == 1)) c = rgb(176, 96, 70);
      else c = rgb(150, 70, 56);
      // Grout between the tesserae of the band.
      if (d >= 9 && d <= 11 && (x % 2 == 0 || y % 2 == 0) && d != 13) c = shade(c, 0.86f);
      t.set(x, y, c);
    }
  // The panel sits a hair below the slabs: shadow along its top and left.
  for (int k = 2; k < 30; ++k) {
    t.set(k, 2, rgb(104, 80, 64));
    t.set(2, k, rgb(104, 80, 64));
    t.set(k, 29, rgb(240, 232, 212));
    t.set(29, k, rgb(240, 232, 212));
  }
}

// Clear sacred water: a slow swell of deeper and lighter blue, the same
// field on every piece so a pool of several joins without a seam; the
// glints on it are the piece's own (see PoolPiece), so no motif repeats.
Col PoolWater(int x, int y) {
  float n = TileFbm(float(x), float(y), 16, 32, 3710, 3);
  return mix(rgb(70, 150, 206), rgb(56, 128, 194), std::clamp((n - 0.3f) * 2.5f, 0.0f, 1.0f));
}

// One piece of a stone basin: the coping all round on the sides in rim
// (n, s, w, e), the water sunk under it, the inner face of the basin showing
// below the northern coping and its shadow on the water along the north and
// west; a pale glint along the south and east where the light strikes.
void PoolPiece(Image& t, bool n, bool s, bool w, bool e) {
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) t.set(x, y, PoolWater(x, y));
  // Glints: short strokes of light, a few to a piece, never two pieces alike.
  const int seed = 3712 + n + 2 * s + 4 * w + 8 * e;
  // In the shimmer's frames each glint slides a pixel to and fro, each at its own beat.
  static const int kSway[kAnimFrames] = {0, 1, 0, -1};
  for (int i = 0; i < 5; ++i) {
    int x = 4 + int(Rnd(i, 0, seed) * 22), y = 9 + int(Rnd(i, 1, seed) * 17), len = 2 + int(Rnd(i, 2, seed) * 4);
    if (anim_frame) x += kSway[(anim_frame + i) % kAnimFrames];
    for (int k = 0; k < len; ++k)
      t.set(x + k, y, mix(t.get(x + k, y), rgb(214, 240, 252), k == 0 || k == len - 1 ? 0.35f : 0.7f));
    t.set(x + 1, y + 1, mix(t.get(x + 1, y + 1), rgb(30, 80, 150), 0.3f));
  }
  const int R = 5;  // width of the coping
  // Inner face under the north coping, then the shadow it throws.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      int dn = n ? y - R : 99, dw = w ? x - R : 99;
      if (dn >= 0 && dn < 3) t.set(x, y, dn == 0 ? rgb(96, 92, 110) : rgb(120, 116, 134));
      else {
        float sh = 0;
        if (dn >= 3 && dn < 9) sh = std::max(sh, 0.45f * (1 - (dn - 3) / 6.0f));
        if (dw >= 0 && dw < 5) sh = std::max(sh, 0.35f * (1 - dw / 5.0f));
        if (sh > 0) t.set(x, y, mix(t.get(x, y), rgb(16, 40, 90), sh));
      }
      int ds = s ? 31 - R - y : 99, de = e ? 31 - R - x : 99;
      if ((ds == 0 || de == 0) && !(dn >= 0 && dn < 3)) t.set(x, y, mix(t.get(x, y), rgb(220, 244, 252), 0.5f));
    }
  // The coping.
  const Col lit = rgb(226, 220, 206), mid = rgb(198, 190, 172), dark = rgb(150, 142, 128), edge = rgb(70, 62, 60);
  auto cope = [&](int d, bool litSide, int along) -> Col {
    if (d == 0) return edge;
    if (d == 1) return litSide ? lit : mid;
    if (d == R - 1) return dark;
    return shade(mid, along % 16 == 8 ? 0.9f : 1.0f);
  };
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      int best = 99, side = -1;
      const int ds[4] = {n ? y : 99, s ? 31 - y : 99, w ? x : 99, e ? 31 - x : 99};
      for (int k = 0; k < 4; ++k)
        if (ds[k] < R && ds[k] < best) best = ds[k], side = k;
      if (side < 0) continue;
      Col c = cope(best, side == 0 || side == 2, side < 2 ? x : y);
      if (side == 1 && best == R - 1) c = mid;  // the southern coping's inner lip is lit
      if (side == 3 && best == R - 1) c = mid;
      t.set(x, y, c);
    }
  // Round the outer corners a little.
  auto corner = [&](bool a, bool b, int cx, int cy, int sx, int sy) {
    if (!a || !b) return;
    t.set(cx, cy, rgb(0, 0, 0, 0));
    t.set(cx + sx, cy, edge);
    t.set(cx, cy + sy, edge);
  };
  Image floor(32, 32);
  TempleSlabs(floor, 0);
  corner(n, w, 0, 0, 1, 1);
  corner(n, e, 31, 0, -1, 1);
  corner(s, w, 0, 31, 1, -1);
  corner(s, e, 31, 31, -1, -1);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if (t.get(x, y).a == 0) t.set(x, y, floor.get(x, y));
}

// The temple's red runner, one cell wide, on the pale floor; across runs
// left-right.
void TempleCarpet(Image& t, bool across) {
  Image c(32, 32);
  TempleSlabs(c, 0);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      int u = across ? y : x, v = across ? x : y;  // u across the runner, v along it
      Col p = c.get(x, y);
      if (u >= 2 && u <= 29) {
        p = shade(rgb(160, 30, 44), 0.96f + 0.08f * ((v / 2 + u / 3) % 2));
        if (u == 2 || u == 29) p = rgb(110, 16, 28);
        else if (u == 3 || u == 28) p = rgb(230, 190, 80);
        else if (u == 5 || u == 26) p = rgb(190, 140, 60);
        int m = std::abs(u - 16) + std::abs(v % 16 - 8);
        if (m == 5) p = rgb(230, 190, 80);
      } else if (u == 1 || u == 30) {
        p = shade(p, 0.7f);
      }
      t.set(x, y, p);
    }
}

// side: 0 the middle of the runner, 1 its left edge, 2 its right edge.
void ClosingCarpet(Image& t, int side) {
  Mottle(t, rgb(128, 28, 64), 4, 0.07f, 3907, 2);
  // A woven lozenge pattern that repeats every tile and joins across tiles.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      int d = std::abs((x + 16) % 32 - 16) + std::abs(y % 32 - 16);
      if (d == 12) t.set(x, y, rgb(168, 52, 92));
      else if (d == 4) t.set(x, y, rgb(200, 150, 70));
    }
  if (side == 0) return;
  for (int y = 0; y < 32; ++y)
    for (int i = 0; i < 7; ++i) {
      int x = side == 1 ? i : 31 - i;
      Col c = i < 2 ? rgb(96, 20, 48) : i == 2 || i == 5 ? rgb(244, 206, 96) : rgb(176, 120, 40);
      if ((i == 3 || i == 4) && y % 8 == 3) c = rgb(255, 236, 150);
      t.set(x, y, c);
    }
}

// How strongly a fire lights the stone round it in the frame being painted.
float GlowBeat() {
  static const float kGlow[kAnimFrames] = {1.0f, 1.18f, 0.84f, 1.08f};
  return kGlow[anim_frame % kAnimFrames];
}

void Flame(Image& o, float cx, float cy, float s) {
  // In the flicker's frames the flame stretches, shrinks and leans, each
  // flame of a tile at its own beat (by where it stands), so a brazier's
  // tongues do not move as one.
  float tall = 1, lean = 0;
  if (anim_frame) {
    static const float kTall[3] = {1.22f, 0.86f, 1.1f}, kLean[3] = {0.6f, -0.4f, -0.8f};
    const int beat = (anim_frame - 1 + int(cx) + int(cy)) % 3;
    tall = kTall[beat];
    lean = kLean[beat] * s;
  }
  const float base = cy + 5 * s;  // the flame stands on its wick; it grows upward
  auto at = [&](float y) { return anim_frame ? base + (y - base) * tall : y; };
  o.ellipse(cx + lean, at(cy), 3.5f * s, 5 * s * tall, rgb(240, 100, 30));
  o.ellipse(cx + lean * 0.6f, at(cy + s), 2.4f * s, 3.5f * s * tall, rgb(255, 190, 60));
  o.ellipse(cx + lean * 0.3f, at(cy + 2 * s), 1.2f * s, 2 * s * tall, rgb(255, 248, 200));
}

// The closing room's polished marble: diamonds of white and of pale blue
// stone laid corner to corner, so the joints run on the slant and no square
// grid shows; faint veins in the stone and a soft sheen on the white.
void ClosingMarble(Image& t) {
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const float d = std::abs(x - 15.5f) + std::abs(y - 15.5f);  // 0 at the middle, 16 on the joint
      const bool white = d < 15.5f;
      const float vein = TileFbm(float(x), float(y), 16, 32, white ? 3920 : 3921, 3);
      Col c = white ? rgb(236, 234, 242) : rgb(196, 204, 226);
      if (std::abs(vein - 0.5f) < 0.014f) c = shade(c, 0.95f);
      if (white && d < 9) c = mix(c, rgb(250, 250, 254), 0.5f * (1 - d / 9));
      if (std::abs(d - 15.5f) < 0.6f) c = rgb(168, 160, 182);       // the joint
      else if (std::abs(d - 16.5f) < 0.6f) c = rgb(222, 226, 240);  // lit lip of the blue stone
      t.set(x, y, c);
    }
}

// The top of the closing room's walls seen from above: a strip of dark
// blue stone panels framed in gold, each with a small gilded star; the same
// every way round, so it runs along the top and down both sides.
void ClosingWallTop(Image& t) {
  Mottle(t, rgb(40, 46, 100), 8, 0.12f, 3930, 3);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const int d = std::min(std::min(x, y), std::min(31 - x, 31 - y));
      if (d == 0) t.set(x, y, rgb(24, 22, 52));
      else if (d == 1) t.set(x, y, x == 1 || y == 1 ? rgb(226, 190, 100) : rgb(140, 100, 46));
      else if (d == 2) t.set(x, y, rgb(176, 132, 58));
      else if (d == 3) t.set(x, y, x == 3 || y == 3 ? rgb(20, 20, 48) : rgb(70, 78, 140));
    }
  std::vector<Pt> star;
  for (int k = 0; k < 8; ++k) {
    float a = -1.5708f + k * 0.7854f, rr = k % 2 ? 1.8f : 4.5f;
    star.push_back({16 + std::cos(a) * rr, 16 + std::sin(a) * rr});
  }
  ShadedPoly(t, star, rgb(230, 190, 80), false);
}

// Old paving of the ruins: each tile two rows of worn flagstones of
// different sizes (where the rows and joints fall depends on the variant),
// their corners rounded off, lit along the top and left, earth in the
// joints. Variants: 0 plain, 1 grass in the joints and tufts where they
// cross, 2 worn and pitted with moss along the joints, 3 a cracked stone
// with a broken corner. Joints run along the tile's right and bottom edges, so
// any two variants meet on a joint.
void RuinPaving(Image& t, int variant) {
  const int seed = 3830 + variant * 11;
  const int h = 12 + int(Rnd(0, 0, seed) * 8);                 // the joint between the rows
  const int a = 7 + int(Rnd(1, 0, seed) * 14);                 // joint in the upper row
  const int b = (a + 10 + int(Rnd(2, 0, seed) * 8)) % 26 + 3;  // joint in the lower row, away from a
  struct Slab {
    int x0, y0, x1, y1;
  };  // inclusive, joints outside
  const Slab slabs[4] = {{0, 0, a - 1, h - 1}, {a + 1, 0, 30, h - 1}, {0, h + 1, b - 1, 30}, {b + 1, h + 1, 30, 30}};
  const Col stone = rgb(170, 160, 140), joint = rgb(96, 86, 70);
  Image grass(32, 32);
  Grass(grass, 1);
  t.fill(joint);
  for (int k = 0; k < 4; ++k) {
    const Slab& sl = slabs[k];
    const float tone = 0.9f + Rnd(k, 1, seed) * 0.16f;
    for (int y = sl.y0; y <= sl.y1; ++y)
      for (int x = sl.x0; x <= sl.x1; ++x) {
        const int dl = x - sl.x0, dr = sl.x1 - x, dt = y - sl.y0, db = sl.y1 - y;
        // Worn corners.
        if (std::min(dl, dr) + std::min(dt, db) < 2) continue;
        float n = TileFbm(float(x), float(y), 8, 32, seed + 1, 2);
        Col c = shade(stone, tone + (n - 0.5f) * 0.12f);
        if (dt == 0 || dl == 0) c = shade(c, 1.14f);
        else if (db == 0 || dr == 0) c = shade(c, 0.78f);
        if (variant == 2 && Rnd(x, y, seed + 2) < 0.05f) c = shade(c, 0.84f);  // pitted
        t.set(x, y, c);
      }
  }
  if (variant == 1) {
    // Grass in the joints.
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        const Col c = t.get(x, y);
        const bool inJoint = c.r == joint.r && c.g == joint.g && c.b == joint.b;
        if (inJoint && Rnd(x, y, seed + 3) < 0.55f) t.set(x, y, grass.get(x, y));
      }
    // Tufts where the joints cross: a few blades up out of the earth.
    for (int k = 0; k < 2; ++k) {
      const int cx = k ? b : a, cy = h;
      for (int i = -2; i <= 2; ++i) {
        const int tip = cy - 1 - (i == 0 ? 3 : (std::abs(i) == 1 ? 2 : 1));
        for (int y = tip; y <= cy; ++y)
          t.set(cx + i, y, y == tip ? pal::grassLight : (i < 0 ? pal::grassDark : pal::grass));
      }
    }
  }
  if (variant == 3) {
    // A crack across the lower left stone and a broken corner of the upper right.
    int x = std::max(2, b / 2 - 3), y = h + 2;
    for (int k = 0; y < 30; ++k, ++y) {
      t.set(x, y, shade(stone, 0.62f));
      t.set(x + 1, y, shade(stone, 1.08f));
      x += (Hash(k, 1, seed) % 3 == 0) ? 1 : (Hash(k, 2, seed) % 4 == 0 ? -1 : 0);
    }
    for (int y2 = 0; y2 < 5; ++y2)
      for (int x2 = 0; x2 < 5 - y2; ++x2) t.set(29 - x2, h - 1 - y2, x2 + y2 == 4 - 0 ? shade(stone, 0.7f) : joint);
  }
  if (variant == 2) {
    // Moss along the joints.
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        const Col c = t.get(x, y);
        if (c.r != joint.r || c.g != joint.g) continue;
        if (TileNoise(float(x), float(y), 4, 32, seed + 5) > 0.45f)
          t.set(x, y, (x + y) % 3 ? rgb(92, 132, 66) : rgb(70, 112, 54));
      }
  }
}

// ---- the temple's front ----

// A flat pilaster standing out of the front wall: a fluted shaft lit on its
// left, in shadow on its right, throwing a narrow shadow on the wall.
void Pilaster(Image& t) {
  TempleBlocks(t, pal::temple, 3001);
  const Col s = shade(pal::temple, 1.04f);
  for (int y = 0; y < 32; ++y) {
    for (int x = 7; x < 25; ++x) {
      Col c = s;
      if (x < 9) c = shade(s, x == 7 ? 1.0f : 1.18f);
      else if (x > 22) c = shade(s, x == 24 ? 0.6f : 0.76f);
      else if (x == 12 || x == 16 || x == 20) c = shade(s, 0.8f);
      else if (x == 13 || x == 17 || x == 21) c = shade(s, 1.12f);
      t.set(x, y, c);
    }
    t.set(6, y, shade(pal::temple, 0.62f));
    for (int x = 25; x < 28; ++x) t.set(x, y, shade(t.get(x, y), 0.8f + (x - 25) * 0.06f));
  }
}

// The foot of the front wall: a projecting plinth along the ground.
void Plinth(Image& t) {
  for (int x = 0; x < 32; ++x) {
    t.set(x, 22, shade(pal::temple, 0.7f));
    t.set(x, 23, shade(pal::temple, 1.2f));
    for (int y = 24; y < 29; ++y) t.set(x, y, shade(pal::temple, (x + 8) % 24 == 0 ? 0.72f : y == 24 ? 1.06f : 0.96f));
    t.set(x, 29, shade(pal::temple, 0.78f));
    t.set(x, 30, shade(pal::temple, 0.58f));
    t.set(x, 31, shade(pal::temple, 0.5f));
  }
}

// The band under the roof: a cornice of dentils, a frieze of carved moon
// discs between grooved triglyphs, and the architrave over the wall.
void Frieze(Image& t) {
  TempleBlocks(t, pal::temple, 3001);
  const Col s = pal::temple;
  for (int x = 0; x < 32; ++x) {
    t.set(x, 0, shade(s, 0.55f));
    t.set(x, 1, shade(s, 1.2f));
    t.set(x, 2, shade(s, 1.05f));
    for (int y = 3; y < 6; ++y) t.set(x, y, x % 4 < 2 ? shade(s, y == 3 ? 1.1f : 1.0f) : shade(s, 0.6f));
    t.set(x, 6, shade(s, 0.5f));
    for (int y = 7; y < 21; ++y) t.set(x, y, shade(s, y == 7 ? 0.72f : 0.93f));
    t.set(x, 21, shade(s, 0.7f));
    t.set(x, 22, shade(s, 1.18f));
    for (int y = 23; y < 26; ++y) t.set(x, y, shade(s, 1.0f));
    t.set(x, 26, shade(s, 0.66f));
    t.set(x, 27, shade(s, 0.82f));
  }
  // Triglyph: three raised bars.
  for (int y = 8; y < 21; ++y)
    for (int x = 0; x < 8; ++x) {
      const int xx = (28 + x) % 32;  // over the tile's seam, so it sits between two discs
      t.set(xx, y, shade(s, x % 3 == 0 ? 0.7f : x % 3 == 1 ? 1.15f : 1.02f));
    }
  // Carved moon disc: a raised ring with a crescent inside.
  for (int y = 8; y < 21; ++y)
    for (int x = 7; x < 22; ++x) {
      const float d = std::hypot(x - 14.0f, y - 14.0f);
      if (d > 6.2f) continue;
      Col c = shade(s, 0.93f);
      if (d > 4.8f) c = shade(s, (x + y < 28) ? 1.2f : 0.72f);
      else {
        const float m = std::hypot(x - 13.0f, y - 14.0f), cut = std::hypot(x - 15.0f, y - 13.0f);
        if (m < 3.6f && cut > 3.0f) c = shade(s, (x < 13) ? 1.18f : 1.06f);
      }
      t.set(x, y, c);
    }
}

// An old wall running up and down the map, seen from above: a row of worn
// capstones on the grass, lit on their left, their broken sides ragged, a
// shadow on the grass to the right. Joins itself above and below.
void RuinWallAlong(Image& t) {
  Grass(t, 3);
  const Col stone = rgb(160, 152, 134);
  static const int kJoint[3] = {10, 21, 31};
  for (int y = 0; y < 32; ++y) {
    const int left = 6 + int(Rnd(y / 3, 0, 3460) * 3), right = 25 - int(Rnd(y / 3, 1, 3460) * 3);
    for (int x = right + 1; x < right + 4 && x < 32; ++x)
      t.set(x, y, shade(t.get(x, y), 0.72f + (x - right - 1) * 0.08f));
    const int course = y <= kJoint[0] ? 0 : y <= kJoint[1] ? 1 : 2;
    const bool joint = y == kJoint[course];
    const int split = course == 1 ? 14 : 18;  // a vertical joint inside the course
    for (int x = left; x <= right; ++x) {
      const float tone = 0.92f + Rnd(course, x < split ? 0 : 1, 3461) * 0.14f;
      const float n = TileFbm(float(x), float(y), 8, 32, 3462, 2);
      Col c = shade(stone, tone + (n - 0.5f) * 0.12f);
      if (joint || x == split) c = rgb(92, 84, 70);
      else if (x == left || y == (course ? kJoint[course - 1] + 1 : 0) || x == split + 1) c = shade(c, 1.16f);
      else if (x == right || y == kJoint[course] - 1) c = shade(c, 0.76f);
      t.set(x, y, c);
    }
    t.set(left - 1, y, shade(stone, 0.5f));
    t.set(right + 1, y, shade(stone, 0.42f));
  }
  // Moss on a few stones.
  for (int i = 0; i < 6; ++i) {
    const int x = 9 + int(Rnd(i, 0, 3463) * 13), y = 2 + int(Rnd(i, 1, 3463) * 28);
    if (t.get(x, y).r > 120) t.set(x, y, (i & 1) ? rgb(92, 132, 66) : rgb(70, 112, 54));
  }
}

// ---- the white tower ----
const Col kTowerStone = rgb(218, 220, 230);

// Joints of the tower's courses (8 pixels tall, four to a tile): two a course,
// staggered, the same in every column of the tower so a block runs on across
// the seam between two cells.
const int kTowerJoints[4][2] = {{3, 20}, {11, 28}, {6, 24}, {15, 31}};

// Light across the shaft: the left corner brightening toward its lit edge,
// the face even, the right corner falling into shade toward its edge.
float TowerLight(int kind, int x) {
  const float u = x / 31.0f;
  if (kind == 0) return 1.02f + 0.12f * std::sin(std::min(1.0f, u * 1.6f + 0.2f) * 3.1416f * 0.5f) - 0.1f * u * u;
  if (kind == 2) return 1.04f - 0.46f * std::pow(u, 1.25f) + (x == 28 || x == 29 ? 0.06f : 0.0f);
  return 1.04f;
}

// One cell of the tower's shaft. kind 0: the left corner, 1: the face,
// 2: the right corner. Each block is bevelled (lit along its top and left
// joint, shaded along its bottom), some weathered greyer or cracked; the
// corners are bonded with long and short quoins.
void TowerAshlar(Image& t, int kind) {
  for (int y = 0; y < 32; ++y) {
    const int course = y / 8, r = y % 8;
    const int* j = kTowerJoints[course];
    // Quoins: a long and a short stone by turns at the corner.
    const int quoin = course % 2 ? 9 : 14;
    for (int x = 0; x < 32; ++x) {
      int start = x >= j[1] ? j[1] : x >= j[0] ? j[0] : j[1] - 32;
      int end = x >= j[1] ? j[0] + 32 : x >= j[0] ? j[1] : j[0];
      bool isQuoin = false;
      if (kind == 0 && x < quoin) start = 0, end = quoin, isQuoin = true;
      if (kind == 0 && x >= quoin && start < quoin) start = quoin;
      if (kind == 2 && x >= 32 - quoin) start = 32 - quoin, end = 32, isQuoin = true;
      if (kind == 2 && x < 32 - quoin && end > 32 - quoin) end = 32 - quoin;
      const int id = ((start + 32) % 32) * 7 + course * 131 + (isQuoin ? 1000 + kind : 0);
      float f = 0.95f + Rnd(id, 0, 3960) * 0.08f + (TileFbm(float(x), float(y), 8, 32, 3961, 2) - 0.5f) * 0.07f;
      Col base = kTowerStone;
      if (!isQuoin && Rnd(id, 1, 3960) < 0.16f) base = mix(base, rgb(200, 196, 184), 0.45f);  // weathered grey
      if (isQuoin) f += 0.04f;
      const int cx = x - start;
      if (r == 0 || cx == 0) f *= 0.76f;           // the mortar
      else if (r == 1 || cx == 1) f *= 1.05f;      // lit top and left of the block
      else if (r == 7 || x == end - 1) f *= 0.9f;  // shaded bottom and right
      // A hairline crack in a few blocks.
      if (!isQuoin && Rnd(id, 2, 3960) < 0.08f && r > 1 && r < 7) {
        const int cxk = start + 3 + int(Rnd(id, 3, 3960) * 8);
        if (x == cxk + (r > 4 ? 1 : 0)) f *= 0.72f;
      }
      f *= TowerLight(kind, x);
      Col c = shade(base, f);
      if (kind == 0 && x == 0) c = rgb(96, 98, 120);  // the outline of the lit corner
      else if (kind == 0 && (x == 1 || x == 2) && r != 0) c = shade(kTowerStone, 1.16f);
      if (kind == 2 && x == 31) c = rgb(52, 54, 74);  // the outline of the shaded corner
      else if (kind == 2 && x == 30) c = shade(c, 0.86f);
      t.set(x, y, c);
    }
  }
}

// A tall arched window set deep in the face: a surround of lighter stone
// with a keystone, the opening in shadow under its head and along its left
// reveal, a mullion, a glint on the glass and a lit sill with its shadow.
void TowerWindow(Image& t) {
  const float cx = 15.5f;
  auto inside = [&](float x, float y, float half, float top) {
    if (std::abs(x - cx) > half) return false;
    if (y >= top + half) return true;
    return std::hypot(x - cx, y - (top + half)) <= half;
  };
  for (int y = 2; y < 28; ++y)
    for (int x = 6; x < 26; ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      if (inside(px, py, 4.2f, 6) && py < 24) {
        Col c = rgb(44, 48, 72);
        if (px < cx - 2.2f || py < 10.5f) c = rgb(26, 28, 44);      // the reveal's shadow
        if (x == 16) c = rgb(82, 84, 104);                          // mullion
        if (x == 17 && y >= 13 && y <= 16) c = rgb(120, 134, 176);  // glint
        t.set(x, y, c);
      } else if (inside(px, py, 6.2f, 4) && py < 26) {
        float f = 1.1f;
        if (px > cx + 4.5f) f = 0.92f;
        if (!inside(px, py, 5.2f, 5) || py >= 25) f = px < cx ? 1.18f : 0.96f;
        Col c = shade(kTowerStone, f);
        if (std::abs(px - cx) < 1.6f && py < 7.5f) c = shade(kTowerStone, 1.22f);  // keystone
        t.set(x, y, c);
      } else if (inside(px, py, 7.2f, 3) && py < 27) {
        t.set(x, y, shade(kTowerStone, 0.62f));  // the surround's outline
      }
    }
  // The sill: lit top, its front, its shadow on the wall.
  for (int x = 9; x < 23; ++x) {
    t.set(x, 24, shade(kTowerStone, 1.2f));
    t.set(x, 25, shade(kTowerStone, 0.9f));
    t.set(x, 26, shade(kTowerStone, x < 11 ? 0.7f : 0.6f));
  }
}

// The gate: an arch of voussoirs on two jambs, the door set back in it with
// its left reveal in shadow and its right one lit, two plank leaves with iron
// bands and studs, ring handles and a worn step.
void TowerGate(Image& t) {
  const float cx = 16.0f, cy = 13.0f;
  for (int y = 0; y < 32; ++y)
    for (int x = 1; x < 31; ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      const float d = py < cy ? std::hypot(px - cx, py - cy) : std::abs(px - cx);
      if (d > 14.5f) continue;
      Col c;
      if (d > 13.5f) c = rgb(88, 90, 110);  // outline of the arch
      else if (d > 11.0f) {
        // Voussoirs over the springing, jamb blocks below it.
        const float a = std::atan2(py - cy, px - cx);
        int stone = py < cy ? int((a + 3.1416f) / 3.1416f * 7) : 20 + int(py) / 6;
        const float edge = py < cy ? std::fmod((a + 3.1416f) / 3.1416f * 7, 1.0f) : float(int(py) % 6) / 6;
        float f = (px < cx ? 1.12f : 0.92f) + Rnd(stone, 0, 3970) * 0.06f;
        if (d > 12.8f) f *= px < cx ? 1.06f : 0.86f;
        if (edge < 0.12f) f = 0.7f;
        c = shade(kTowerStone, f);
      } else if (d > 9.5f) {
        // The reveal: in shade on the left and under the head, lit on the right.
        c = shade(kTowerStone, px > cx + 4 && py > cy ? 0.95f : 0.56f);
      } else {
        // The two door leaves.
        const int plank = int(px - (cx - 10)) / 4;
        float f = 0.92f + Rnd(plank, 0, 3971) * 0.12f;
        if (int(px - (cx - 10)) % 4 == 0) f = 0.66f;
        if (std::abs(px - cx) < 0.6f) f = 0.45f;
        if (py < cy && std::hypot(px - cx, py - cy) > 7.5f) f *= 0.7f;  // shade under the head
        c = shade(rgb(130, 86, 50), f);
        for (int band : {12, 22})
          if (int(py) == band || int(py) == band + 1) {
            c = int(py) == band ? rgb(96, 100, 118) : rgb(56, 58, 72);
            if (int(px) % 4 == 1 && int(py) == band) c = rgb(196, 198, 214);  // studs
          }
      }
      t.set(x, y, c);
    }
  for (int dx : {-3, 2}) {
    t.ellipseRing(cx + dx + 0.5f, 18, 1.5f, 1.5f, rgb(210, 186, 110));
    t.set(int(cx) + dx, 19, rgb(120, 96, 40));
  }
  // The worn step.
  for (int x = 2; x < 30; ++x) {
    t.set(x, 29, shade(kTowerStone, x < 16 ? 1.14f : 1.0f));
    t.set(x, 30, shade(kTowerStone, 0.84f));
    t.set(x, 31, shade(kTowerStone, 0.6f));
  }
}

// The top of the keep seen from above: the back parapet's coping and its
// inner face, the walkway of slabs in the parapet's shadow, the battlements
// along the front (coped merlons, the walkway showing through the
// embrasures, each merlon's shadow on the sill beside it) and a course of
// corbels under them.
void TowerTop(Image& t) {
  const Col walk = rgb(190, 190, 200), line = rgb(78, 80, 104);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const float n = (TileFbm(float(x), float(y), 8, 32, 3980, 2) - 0.5f) * 0.05f;
      const int m = (x + 4) % 16;  // 0..7: a merlon, 8..15: an embrasure
      const bool merlon = m < 8;
      Col c;
      auto stone = [&](float f) { return shade(kTowerStone, f + n); };
      if (y == 0) c = line;
      else if (y <= 2) c = stone(1.12f);  // the back parapet's coping
      else if (y == 3) c = stone(0.92f);
      else if (y <= 5) c = stone(0.64f);  // its inner face, away from the light
      else if ((merlon && y <= 10) || (!merlon && y <= 18)) {
        // The walkway: slabs, in the back parapet's shadow near it and in
        // each merlon's shadow beside it.
        const int row = (y - 6) / 6, sx = (x + (row % 2) * 5) % 10, sy = (y - 6) % 6;
        float f = 0.98f + n + Rnd((x + (row % 2) * 5) / 10, row, 3981) * 0.06f;
        if (sx == 0 || sy == 0) f *= 0.86f;
        if (y <= 8) f *= 0.72f;
        else if (y == 9) f *= 0.86f;
        if (!merlon && m <= 10 && y >= 11) f *= 0.72f;
        c = shade(walk, f);
      } else if (merlon) {
        if (y == 11) c = line;                                // the merlon's top edge
        else if (y <= 14) c = stone(y == 12 ? 1.2f : 1.12f);  // its coping, lit
        else if (y == 15) c = stone(0.9f);
        else if (y <= 25) c = stone(m == 0 ? 1.12f : m == 7 ? 0.76f : y == 20 ? 0.72f : 1.0f);  // its face
        else c = stone(1.0f);
        if (y >= 11 && y <= 25 && (m == 0 || m == 7) && y <= 15) c = y == 11 ? line : c;
      } else {
        if (y == 19) c = line;
        else if (y <= 21) c = stone(m <= 9 ? 0.9f : 1.14f);  // the embrasure's sill
        else c = stone(y == 22 ? 0.88f : 1.0f);              // the parapet below it
      }
      // The sides of each merlon outlined against the walkway behind.
      if ((m == 8 || m == 15) && y >= 11 && y <= 18) c = m == 8 ? line : shade(line, 1.2f);
      if (y == 26) c = stone(1.14f);  // the string course
      else if (y == 27) c = stone(0.92f);
      else if (y >= 28 && y <= 30) {  // corbels, the dark of the machicolations between them
        const int k = x % 8;
        c = k >= 1 && k <= 5 ? stone(k == 1 ? 1.1f : k == 5 ? 0.78f : 0.96f - (y - 28) * 0.05f) : rgb(64, 66, 90);
      } else if (y == 31) c = rgb(104, 106, 132);
      t.set(x, y, c);
    }
}

}  // namespace

// The white tower's roof (overlays over the row above its battlements): a
// hipped roof of blue-grey slates rising from behind the walkway, its left
// hip in the light, its right hip in shade, a finial at the ridge's ends.
// part: 0 left end, 1 middle (repeated), 2 right end.
void TowerRoof(Image& t, int part) {
  Image o = Layer();
  const Col slate = rgb(92, 104, 134);
  for (int y = 6; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      // The hips slope in from the ends by one pixel a row going up.
      const int in = 31 - y;
      if (part == 0 && x < in - 2) continue;
      if (part == 2 && x > 31 - in + 2) continue;
      float f = 0.95f + (y - 6) * 0.006f;
      const bool hipL = part == 0 && x < in + 6, hipR = part == 2 && x > 25 - in;
      if (hipL) f = 1.22f;
      else if (hipR) f = 0.64f;
      // Courses of slates, staggered, each lower edge dark.
      const int course = (y - 6) / 4, bx = (x + (course & 1) * 3) % 6;
      if ((y - 6) % 4 == 3) f *= 0.72f;
      else if (bx == 0) f *= 0.86f;
      f += (Rnd((x + (course & 1) * 3) / 6 + part * 9, course, 3960) - 0.5f) * 0.08f;
      if (y == 6 || (part == 0 && x == in - 2) || (part == 2 && x == 33 - in)) f = 0.4f;  // outline
      if (y < 9 && !hipL && !hipR) f = y == 7 ? 1.3f : 1.1f;                              // the ridge
      o.set(x, y, shade(slate, f));
    }
  if (part != 1) {
    const int fx = part == 0 ? 9 : 22;
    ShadedBox(o, float(fx), 0, 3, 7, rgb(200, 170, 90), 0.5f, false);  // gilded finial
    o.set(fx + 1, 0, rgb(255, 236, 160));
  }
  o.outline(0.3f);
  t.blit(o, 0, 0);
}

// The tower's shadow on the ground to its right, as the dither a keyed
// overlay can show: wide at the foot, narrowing up the shaft.
void TowerShadow(Image& t) {
  Image o = Layer();
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 14; ++x)
      if (((x + y) & 1) == 0) o.set(x, y, rgb(24, 40, 30));
  t.blit(o, 0, 0);
}

// The upper halves of the temple's tall objects, drawn as overlays over the
// cell above them: 0 the temple column, 1 the closing room's column, 2 the
// goddess.
void TallObjectTop(Image& t, int which) {
  if (which == 0) TallUpper(t, TallColumn(rgb(236, 230, 212), rgb(200, 170, 96)));
  else if (which == 1) TallUpper(t, TallColumn(rgb(240, 236, 244), rgb(220, 180, 80)));
  else TallUpper(t, TallGoddess());
}

void RegisterTempleTiles(TileRegistry& r) {
  r["temple_wall"] = [](Image& t) { TempleBlocks(t, pal::temple, 3001); };
  r["temple_pillar"] = [](Image& t) {
    ObjectFloor(t, [](Image& t) { TempleBlocks(t, pal::temple, 3001); });
    TallLower(t, TallColumn(rgb(236, 230, 212), rgb(200, 170, 96)), 12);
  };

  r["temple_frieze"] = [](Image& t) { Frieze(t); };
  r["temple_pilaster"] = [](Image& t) { Pilaster(t); };
  r["temple_pilaster_base"] = [](Image& t) {
    Pilaster(t);
    Plinth(t);
  };
  r["temple_wall_base"] = [](Image& t) {
    TempleBlocks(t, pal::temple, 3001);
    Plinth(t);
  };
  // The temple's stepped stone roof seen from the front.
  r["temple_wall_top"] = [](Image& t) { TempleRoof(t, 32); };
  r["temple_door_closed_top"] = [](Image& t) { TempleDoor(t, true); };
  r["temple_door_closed_bottom"] = [](Image& t) { TempleDoor(t, false); };
  r["temple_wall_arch"] = [](Image& t) {
    // The wall over the open doorway: the arch with darkness inside.
    TempleBlocks(t, pal::temple, 3001);
    t.ellipse(16, 16, 14, 14, rgb(150, 140, 120));
    t.rect(2, 16, 28, 16, rgb(150, 140, 120));
    t.ellipse(16, 17, 11.5f, 11.5f, rgb(24, 18, 30));
    t.rect(5, 17, 22, 15, rgb(24, 18, 30));
    for (int y = 26; y < 32; ++y) t.hline(5, 26, y, mix(rgb(24, 18, 30), rgb(90, 80, 80), (y - 26) / 6.0f));
    // Keystone.
    t.rect(14, 2, 5, 5, rgb(236, 230, 212));
    t.frame(14, 2, 5, 5, rgb(150, 140, 120));
  };
  r["temple_statue"] = [](Image& t) {
    // Set against the temple's front wall, beside the door.
    ObjectFloor(t, [](Image& t) { TempleBlocks(t, pal::temple, 3001); });
    Shadow(t, 17, 28, 12, 3);
    Image o = Layer();
    Col s = rgb(200, 200, 206);
    ShadedBox(o, 5, 24, 22, 7, shade(s, 0.85f), 1, false);
    // Winged guardian lion seen from the front.
    ShadedEllipse(o, 16, 18, 8, 7, s, false);
    ShadedEllipse(o, 16, 9, 6, 6, s, false);
    o.poly({{8, 14}, {2, 6}, {9, 10}}, shade(s, 0.9f));
    o.poly({{24, 14}, {30, 6}, {23, 10}}, shade(s, 0.9f));
    o.set(14, 9, rgb(60, 60, 80));
    o.set(18, 9, rgb(60, 60, 80));
    o.hline(14, 18, 12, shade(s, 0.7f));
    Stamp(t, o);
  };

  r["ruin_wall"] = [](Image& t) {
    // An old wall seen from the front and a little above: worn capstones
    // along its broken top, a dark lip under them, the face of the wall in
    // the shade below, weeds in its joints.
    Bricks(t, 0, 0, 32, 32, 12, 8, rgb(140, 132, 118), rgb(90, 84, 74), 3401);
    const Col cap = rgb(176, 168, 150);
    for (int x = 0; x < 32; ++x) {
      const int e = int(Rnd(x / 3, 0, 3402) * 4);
      for (int y = 0; y < e; ++y) t.set(x, y, kClear);
      const int capJoint = (x + 5) % 13 == 0;
      for (int y = e; y < 9; ++y) {
        Col c = shade(cap, 0.94f + Rnd((x + 5) / 13, 0, 3404) * 0.1f);
        if (y == e) c = shade(cap, 1.18f);
        else if (capJoint) c = shade(cap, 0.7f);
        else if (y == 8) c = shade(cap, 0.82f);
        t.set(x, y, c);
      }
      t.set(x, 9, rgb(60, 56, 50));
      t.set(x, 10, shade(t.get(x, 10), 0.8f));
      t.set(x, 31, shade(t.get(x, 31), 0.78f));
    }
    for (int i = 0; i < 10; ++i) {
      int x = int(Rnd(i, 0, 3403) * 30), y = 12 + int(Rnd(i, 1, 3403) * 18);
      t.set(x, y, rgb(90, 130, 70));
    }
    Image g(32, 32);
    Grass(g, 3);
    for (auto i = 0; i < 32 * 32; ++i)
      if (!t.px[i].a) t.px[i] = g.px[i];
  };
  r["ruin_wall_we"] = [](Image& t) { RuinWallAlong(t); };
  r["ruin_wall_broken"] = [](Image& t) {
    Grass(t, 3);
    Image o = Layer();
    Bricks(o, 2, 14, 28, 16, 9, 6, rgb(150, 142, 128), rgb(96, 90, 80), 3404);
    for (int x = 2; x < 30; ++x) {
      int e = 14 + int(Rnd(x / 3, 1, 3405) * 8);
      for (int y = 14; y < e; ++y) o.set(x, y, kClear);
    }
    Shadow(t, 16, 29, 15, 3);
    Stamp(t, o);
  };
  r["ruin_pillar"] = [](Image& t) {
    ObjectFloor(t, [](Image& t) { Grass(t, 3); });
    Column(t, rgb(180, 170, 150), false, true);
    t.set(12, 14, rgb(80, 130, 60));
    t.set(12, 15, rgb(80, 130, 60));
    t.set(20, 20, rgb(70, 60, 50));
  };
  r["ruin_pillar_broken"] = [](Image& t) {
    ObjectFloor(t, [](Image& t) { Grass(t, 3); });
    Column(t, rgb(180, 170, 150), true, true);
    Image o = Layer();
    ShadedEllipse(o, 4, 27, 3, 2.5f, rgb(170, 160, 140), false);
    Stamp(t, o);
  };
  r["rubble"] = [](Image& t) {
    ObjectFloor(t, [](Image& t) { Grass(t, 3); });
    Shadow(t, 16, 24, 14, 6);
    Image o = Layer();
    float xs[] = {9, 20, 15, 25, 7, 17};
    float ys[] = {20, 22, 14, 15, 13, 24};
    for (int i = 0; i < 6; ++i) {
      float w = 3 + Rnd(i, 0, 3406) * 3;
      ShadedBox(o, xs[i] - w, ys[i] - w * 0.7f, w * 2, w * 1.4f, rgb(160, 152, 136), 1, false);
    }
    Stamp(t, o);
  };

  // ---- interiors ----
  r["interior_wall"] = [](Image& t) { Interior(t); };
  r["closing_wall"] = [](Image& t) { ClosingWall(t); };
  r["closing_wall_top"] = [](Image& t) { ClosingWallTop(t); };
  r["closing_pillar"] = [](Image& t) {
    ObjectFloor(t, [](Image& t) { ClosingWall(t); });
    TallLower(t, TallColumn(rgb(240, 236, 244), rgb(220, 180, 80)), 12);
  };
  r["candle_stand"] = [](Image& t) {
    ObjectFloor(t, [](Image& t) { ClosingMarble(t); });
    Shadow(t, 16, 29, 7, 2);
    Image o = Layer();
    ShadedBox(o, 14.5f, 10, 3, 19, rgb(220, 180, 80), 1, false);
    ShadedBox(o, 10, 27, 12, 3, rgb(220, 180, 80), 1, false);
    ShadedBox(o, 9, 9, 14, 2, rgb(220, 180, 80), 1, false);
    for (int x : {10, 16, 21}) {
      o.rect(x, 4, 2, 5, rgb(248, 244, 230));
      Flame(o, x + 1.0f, 2, 0.5f);
    }
    Stamp(t, o);
  };
  r["banner_wall"] = [](Image& t) {
    ClosingWall(t);
    Image o = Layer();
    o.hline(6, 25, 3, rgb(220, 180, 80));
    o.poly({{8, 4}, {24, 4}, {24, 25}, {16, 21}, {8, 25}}, rgb(170, 30, 50));
    o.vline(9, 4, 23, rgb(210, 70, 80));
    MoonEmblem(o, 16, 12, 4.5f);
    Stamp(t, o);
  };
  r["throne"] = [](Image& t) {
    ObjectFloor(t, [](Image& t) { ClosingMarble(t); });
    Shadow(t, 16, 28, 13, 3);
    Image o = Layer();
    ShadedBox(o, 7, 1, 18, 22, rgb(220, 180, 70), 3, false);
    o.rect(10, 4, 12, 16, rgb(160, 30, 50));
    ShadedBox(o, 5, 16, 22, 12, rgb(220, 180, 70), 2, false);
    o.rect(8, 17, 16, 6, rgb(190, 40, 60));
    ShadedEllipse(o, 16, 3, 2.5f, 2.5f, rgb(80, 140, 240), false);
    Stamp(t, o);
  };
  r["closing_flowers"] = [](Image& t) {
    ObjectFloor(t, [](Image& t) { ClosingMarble(t); });
    Shadow(t, 16, 29, 9, 2);
    Image o = Layer();
    ShadedBox(o, 11, 20, 10, 9, rgb(240, 240, 246), 2, false);
    ShadedBox(o, 13, 14, 6, 7, rgb(110, 140, 220), 2, false);
    for (int i = 0; i < 9; ++i) {
      float a = -2.9f + i * 0.35f;
      int x = int(16 + std::cos(a) * 9), y = int(12 + std::sin(a) * 9);
      o.line(16, 14, x, y, rgb(60, 130, 60));
      Col f = i % 3 == 0 ? rgb(250, 120, 160) : i % 3 == 1 ? rgb(250, 240, 250) : rgb(250, 210, 80);
      o.ellipse(x + 0.5f, y + 0.5f, 2, 2, f);
    }
    Stamp(t, o);
  };
  r["altar"] = [](Image& t) {
    ObjectFloor(t, [](Image& t) { FloorSlabs(t, rgb(170, 166, 160), 16, 3602); });
    Shadow(t, 16, 28, 15, 3);
    Image o = Layer();
    ShadedBox(o, 2, 10, 28, 18, rgb(200, 196, 186), 1, false);
    o.rect(2, 10, 28, 4, rgb(230, 226, 216));
    o.rect(6, 16, 20, 9, rgb(120, 60, 120));
    MoonEmblem(o, 16, 20, 3.5f);
    Flame(o, 6, 6, 0.5f);
    Flame(o, 26, 6, 0.5f);
    o.rect(5, 7, 2, 4, rgb(248, 244, 230));
    o.rect(25, 7, 2, 4, rgb(248, 244, 230));
    Stamp(t, o);
  };
  r["dark"] = [](Image& t) { t.fill(rgb(6, 6, 10)); };
  // The night around the closing room: deep blue, nearly even (a haze of
  // larger shapes would repeat with the tile), and stars of several
  // brightnesses, so the hall floats in the sky instead of in a black void.
  for (int v = 0; v < 2; ++v)
    r[v ? "closing_sky_2" : "closing_sky"] = [v](Image& t) {
      for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
          float n = TileFbm(float(x), float(y), 4, 32, 3950 + v, 2);
          t.set(x, y, mix(rgb(16, 20, 56), rgb(26, 28, 74), n < 0.4f ? 0.0f : n < 0.62f ? 0.5f : 1.0f));
        }
      const int stars = v ? 6 : 4;
      for (int i = 0; i < stars; ++i) {
        int x = 2 + int(Rnd(i, 0, 3960 + v) * 28), y = 2 + int(Rnd(i, 1, 3960 + v) * 28);
        const float b = Rnd(i, 2, 3960 + v);
        if (b < 0.5f) {
          t.set(x, y, rgb(110, 116, 170));  // faint
        } else if (b < 0.85f) {
          t.set(x, y, rgb(220, 220, 240));
        } else {
          t.set(x, y, rgb(255, 250, 226));
          for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) t.set(x + dx, y + dy, rgb(120, 124, 180));
        }
      }
    };

  r["temple_inner_wall"] = [](Image& t) { TempleFace(t); };
  r["temple_inner_torch"] = [](Image& t) {
    TempleFace(t);
    for (int y = 3; y < 26; ++y)
      for (int x = 0; x < 32; ++x) {
        float d = std::hypot(x - 16.0f, y - 9.0f);
        if (d < 14) t.blend(x, y, rgb(255, 180, 80, int(90 * GlowBeat() * (1 - d / 14))));
      }
    Image o = Layer();
    ShadedBox(o, 14, 12, 4, 10, rgb(110, 80, 50), 1, false);
    o.rect(12, 11, 8, 2, rgb(70, 70, 80));
    Flame(o, 16, 7, 1);
    Stamp(t, o);
  };
  // The top of the temple's thick walls seen from above, with a coping rim
  // wherever the wall meets the floor: NAME_n .. _se on its outer sides and
  // corners, NAME_in_* in the corner where two wall runs meet.
  r["temple_inner_top"] = [](Image& t) { TempleTop(t, -1, -1, false); };
  {
    const char* sides[] = {"_n", "_s", "_w", "_e"};
    for (int a = 0; a < 4; ++a)
      r[std::string("temple_inner_top") + sides[a]] = [a](Image& t) { TempleTop(t, a, -1, false); };
    const char* corners[] = {"nw", "ne", "sw", "se"};
    for (int k = 0; k < 4; ++k) {
      int a = k / 2, b = 2 + k % 2;
      r[std::string("temple_inner_top_") + corners[k]] = [a, b](Image& t) { TempleTop(t, a, b, false); };
      r[std::string("temple_inner_top_in_") + corners[k]] = [a, b](Image& t) { TempleTop(t, a, b, true); };
    }
  }
  // The floor along the foot of a wall: a band of darker slabs with a pale
  // inlay line, the border that runs round each hall.
  r["temple_floor_n"] = [](Image& t) {
    TempleSlabs(t, 0);
    for (int y = 0; y < 11; ++y)
      for (int x = 0; x < 32; ++x) {
        Col c = shade(rgb(150, 138, 120), 0.95f + 0.1f * (((x + 4) / 8) % 2));
        if (y == 0) c = rgb(60, 54, 52);  // shadow under the wall
        else if (y == 1) c = rgb(104, 96, 86);
        else if (y == 7) c = rgb(214, 180, 96);  // gilded inlay
        else if (y == 8) c = rgb(150, 116, 60);
        else if (y == 10) c = rgb(120, 112, 98);
        if ((x + 4) % 8 == 0 && y > 1 && y < 7) c = shade(c, 0.78f);
        t.set(x, y, c);
      }
  };
  r["brazier"] = [](Image& t) {
    ObjectFloor(t, [](Image& t) { FloorSlabs(t, rgb(168, 162, 150), 16, 3703); });
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        float d = std::hypot(x - 16.0f, y - 12.0f);
        if (d < 16) t.blend(x, y, rgb(255, 170, 70, int(80 * GlowBeat() * (1 - d / 16))));
      }
    Shadow(t, 16, 28, 10, 3);
    Image o = Layer();
    ShadedBox(o, 14, 17, 4, 11, rgb(90, 84, 90), 1, false);
    ShadedBox(o, 10, 26, 12, 3, rgb(90, 84, 90), 1, false);
    ShadedEllipse(o, 16, 16, 9, 4, rgb(120, 110, 110), false);
    Flame(o, 13, 10, 1);
    Flame(o, 19, 10, 1);
    Flame(o, 16, 8, 1.3f);
    Stamp(t, o);
  };
  // Stone basins of any size from two by two up: NAME_tl .. NAME_br by the
  // piece's place in the basin, the coping on its outer sides.
  {
    const char* rows[] = {"t", "", "b"};
    const char* cols[] = {"l", "", "r"};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) {
        std::string piece = std::string(rows[i]) + cols[j];
        r["temple_pool_" + (piece.empty() ? std::string("m") : piece)] = [i, j](Image& t) {
          PoolPiece(t, i == 0, i == 2, j == 0, j == 2);
        };
      }
  }
  r["temple_goddess"] = [](Image& t) {
    ObjectFloor(t, [](Image& t) { FloorSlabs(t, rgb(168, 162, 150), 16, 3703); });
    TallLower(t, TallGoddess(), 11);
  };

  // ---- the white tower and the thieves' camp ----
  // The white tower is a square keep of pale ashlar: its shaft in three kinds
  // of column (the lit left corner, the face, the right corner in shade), the
  // flat top behind its battlements, windows and the gate set in the face.
  r["white_tower_wall_l"] = [](Image& t) { TowerAshlar(t, 0); };
  r["white_tower_wall"] = [](Image& t) { TowerAshlar(t, 1); };
  r["white_tower_wall_r"] = [](Image& t) { TowerAshlar(t, 2); };
  r["white_tower_window"] = [](Image& t) {
    TowerAshlar(t, 1);
    TowerWindow(t);
  };
  r["white_tower_gate"] = [](Image& t) {
    TowerAshlar(t, 1);
    TowerGate(t);
  };
  r["white_tower_top"] = [](Image& t) { TowerTop(t); };
  // The thieves' hideout: a cave mouth in the cliff shored up with a timber
  // frame, a lantern hung from the lintel and a rope coiled on a peg; inside,
  // the dark and a glow further in; the trodden earth of the path at its foot.
  r["hideout_entrance"] = [](Image& t) {
    PaintGround("cliff_face", t);  // the same rock as the face around it
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        const float px = x + 0.5f, py = y + 0.5f;
        const float half = 11.0f + std::sin(py * 0.7f) * 0.6f;
        const float top = 7.0f + std::pow(std::abs(px - 16) / 11.0f, 2.5f) * 9.0f;
        if (std::abs(px - 16) > half + 1.5f || py < top - 1.5f) continue;
        if (std::abs(px - 16) > half || py < top) {
          t.set(x, y, px > 16 ? shade(pal::rock, 1.05f) : rgb(52, 40, 34));  // the mouth's rim
          continue;
        }
        Col c = rgb(22, 16, 18);
        const float glow = std::max(0.0f, 1 - std::hypot(px - 19, py - 21) / 7.0f);
        c = mix(c, rgb(150, 96, 48), glow * 0.55f);
        if (py > 26) c = mix(c, pal::dirtDark, (py - 26) / 6.0f);  // the floor coming out into the light
        if (px < 9 && py < 27) c = rgb(14, 10, 12);                // the left wall in deep shadow
        t.set(x, y, c);
      }
    Image o = Layer();
    const Col wood = rgb(132, 90, 52);
    ShadedBox(o, 4, 8, 4, 24, wood, 0.5f, false);  // the posts
    ShadedBox(o, 24, 8, 4, 24, wood, 0.5f, false);
    ShadedBox(o, 1, 5, 30, 4, shade(wood, 1.05f), 0.5f, false);  // the lintel
    o.hline(2, 29, 5, shade(wood, 1.35f));
    for (int x : {3, 28}) o.set(x, 7, shade(wood, 0.5f));  // pegs through the lintel's ends
    o.thickLine(8, 13, 12, 9, 0.8f, shade(wood, 0.9f));    // braces in the corners
    o.thickLine(24, 13, 20, 9, 0.8f, shade(wood, 0.8f));
    // The lantern.
    o.vline(10, 9, 11, rgb(60, 50, 40));
    ShadedBox(o, 8.5f, 11, 4, 5, rgb(250, 210, 110), 0.5f, false);
    o.hline(8, 12, 11, rgb(70, 56, 40));
    o.hline(8, 12, 16, rgb(70, 56, 40));
    // A coil of rope on the right post.
    o.ellipseRing(26, 18, 2.5f, 3.5f, rgb(200, 170, 110));
    o.ellipseRing(26, 18.5f, 1.5f, 2.5f, rgb(160, 130, 80));
    o.vline(26, 22, 26, rgb(190, 160, 100));
    Stamp(t, o);
    for (int x = 0; x < 32; ++x)
      for (int y = 0; y < 32; ++y) {
        const float px = x + 0.5f;
        if (std::abs(px - 16) < 12 - (31 - y) * 0.2f && y > 28) t.blend(x, y, withAlpha(pal::dirt, 110));
      }
  };
  r["tent"] = [](Image& t) {
    ObjectFloor(t, [](Image& t) { Grass(t, 3); });
    Shadow(t, 17, 29, 15, 3);
    Image o = Layer();
    Col cloth = rgb(176, 150, 110);
    o.poly({{1, 30}, {16, 3}, {31, 30}}, cloth);
    ShadedPoly(o, {{16, 3}, {31, 30}, {16, 30}}, shade(cloth, 0.85f), false);
    o.poly({{11, 30}, {16, 15}, {21, 30}}, rgb(40, 30, 24));
    o.line(16, 3, 16, 15, shade(cloth, 0.6f));
    o.rect(5, 22, 5, 4, rgb(150, 90, 70));  // patches
    o.frame(5, 22, 5, 4, rgb(110, 70, 50));
    o.rect(22, 12, 4, 4, rgb(110, 120, 90));
    o.frame(22, 12, 4, 4, rgb(80, 86, 64));
    o.vline(16, 0, 3, rgb(100, 70, 40));
    Stamp(t, o);
  };

  // ---- floors ----
  r["temple_floor"] = [](Image& t) { TempleSlabs(t, 0); };
  r["temple_floor_2"] = [](Image& t) { TempleSlabs(t, 1); };
  r["temple_floor_3"] = [](Image& t) { TempleSlabs(t, 2); };
  r["temple_floor_mosaic"] = [](Image& t) { TempleMosaic(t); };
  r["temple_floor_rune"] = [](Image& t) {
    TempleSlabs(t, 0);
    t.ellipseRing(15.5f, 15.5f, 11, 11, rgb(120, 150, 210));
    t.ellipseRing(15.5f, 15.5f, 7, 7, rgb(120, 150, 210));
    for (int k = 0; k < 6; ++k) {
      float a = k * 1.047f;
      t.line(16, 16, int(16 + std::cos(a) * 9), int(16 + std::sin(a) * 9), rgb(150, 180, 230));
    }
  };
  r["temple_carpet"] = [](Image& t) { TempleCarpet(t, false); };
  r["temple_carpet_ns"] = [](Image& t) { TempleCarpet(t, true); };
  // The dais a chest stands on fills its whole cell, so it sits as well on
  // the temple's slabs as on the paving of the ruins.
  r["chest_spot"] = [](Image& t) {
    const Col stone = rgb(184, 176, 160);
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        const int d = std::min(std::min(x, y), std::min(31 - x, 31 - y));
        Col c = shade(stone, 0.96f + TileFbm(float(x), float(y), 8, 32, 3850, 2) * 0.08f);
        if (d == 0) c = shade(stone, 0.5f);
        else if (d <= 2) c = (x <= 2 || y <= 2) && x < 31 - d && y < 31 - d ? shade(stone, 1.18f) : shade(stone, 0.74f);
        t.set(x, y, c);
      }
    t.rect(6, 6, 20, 20, rgb(120, 60, 100));
    t.frame(6, 6, 20, 20, rgb(220, 180, 80));
    t.frame(5, 5, 22, 22, shade(stone, 0.7f));
  };
  r["stone_floor"] = [](Image& t) { FloorSlabs(t, rgb(150, 150, 156), 16, 3804); };
  // Four steps of the temple's pale stone going down toward the viewer:
  // each tread lit along its nosing, its riser in shade below it.
  r["stairs"] = [](Image& t) {
    const Col stone = rgb(214, 206, 186);
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        const int s = y / 8, r = y % 8;
        Col c = shade(stone, 1.02f - s * 0.03f + (TileFbm(float(x), float(y), 8, 32, 3860, 2) - 0.5f) * 0.06f);
        if (r == 0) c = shade(stone, 1.16f);                      // the nosing
        else if (r >= 5) c = shade(stone, r == 5 ? 0.7f : 0.8f);  // the riser
        if (x == 0 || x == 31) c = shade(c, 0.8f);
        t.set(x, y, c);
      }
  };
  r["temple_threshold"] = [](Image& t) {
    TempleSlabs(t, 0);
    t.rect(0, 0, 32, 10, rgb(196, 188, 170));
    t.hline(0, 31, 0, rgb(240, 236, 220));
    t.rect(0, 10, 32, 3, rgb(130, 124, 110));
  };
  r["ruin_floor"] = [](Image& t) { RuinPaving(t, 0); };
  r["ruin_floor_grass"] = [](Image& t) { RuinPaving(t, 1); };
  r["ruin_floor_2"] = [](Image& t) { RuinPaving(t, 2); };
  r["ruin_floor_3"] = [](Image& t) { RuinPaving(t, 3); };
  r["wood_floor"] = [](Image& t) { Planks(t, 0, 0, 32, 32, 8, false, rgb(176, 122, 72), 3901); };
  r["wood_floor_dark"] = [](Image& t) { Planks(t, 0, 0, 32, 32, 8, false, rgb(120, 80, 50), 3902); };
  r["carpet_red"] = [](Image& t) {
    Mottle(t, rgb(170, 40, 50), 4, 0.08f, 3903, 2);
    for (int y = 0; y < 32; y += 8)
      for (int x = 0; x < 32; x += 8) {
        t.set(x + 4, y + 3, rgb(220, 170, 80));
        t.set(x + 3, y + 4, rgb(220, 170, 80));
        t.set(x + 5, y + 4, rgb(220, 170, 80));
        t.set(x + 4, y + 5, rgb(220, 170, 80));
      }
  };
  r["carpet_blue"] = [](Image& t) {
    Mottle(t, rgb(50, 70, 150), 4, 0.08f, 3904, 2);
    for (int y = 0; y < 32; y += 8)
      for (int x = 0; x < 32; x += 8) {
        t.set(x + 4, y + 4, rgb(200, 210, 250));
        t.set(x, y, rgb(70, 90, 180));
      }
  };
  r["tile_floor"] = [](Image& t) {
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        bool dark = ((x / 8) + (y / 8)) & 1;
        Col c = dark ? rgb(90, 100, 120) : rgb(226, 222, 210);
        if (x % 8 == 0 || y % 8 == 0) c = shade(c, 1.06f);
        t.set(x, y, c);
      }
  };
  r["closing_floor"] = [](Image& t) { ClosingMarble(t); };
  r["closing_floor_star"] = [](Image& t) {
    ClosingMarble(t);  // the same marble as the floor around it
    std::vector<Pt> star;
    for (int k = 0; k < 10; ++k) {
      float a = -1.5708f + k * 0.6283f, rr = k % 2 ? 5.0f : 12.0f;
      star.push_back({16 + std::cos(a) * rr, 16 + std::sin(a) * rr});
    }
    ShadedPoly(t, star, rgb(230, 190, 80), false);
  };
  // The royal runner: a borderless middle, so a long carpet reads as one
  // piece, and the gold border on the side pieces only.
  r["closing_carpet"] = [](Image& t) { ClosingCarpet(t, 0); };
  r["closing_carpet_w"] = [](Image& t) { ClosingCarpet(t, 1); };
  r["closing_carpet_e"] = [](Image& t) { ClosingCarpet(t, 2); };
}
