/*
 * Paints a small head-and-shoulders portrait into a kBustW by kBustH image, drawn back to front by
 * DrawBust: the veil behind the head, back hair, body and garment, face, front hair, features,
 * headwear, jewellery, then an outline. The painters share one fixed layout (kCx, kEye, the head's
 * ellipse) and describe shapes as predicates on integer pixels (Face, Torso, HairShape, lambdas),
 * which Fill shades with a left-lit ramp and a dark rim. Order matters because each painter
 * overwrites the last, and the front hair pass reads alpha already painted to decide where its
 * edge gets a line. BustHands adds hands at a caller's position, and HeroBust supplies the hero's
 * fixed look.
 */
#include "portraits.h"

#include <algorithm>
#include <cmath>

namespace {

// Masks compare pixel centres (x + 0.5) with kCx + 0.5, so the face's axis runs through the middle
// of this column and left and right offsets are symmetric.
constexpr int kCx = 28;   // the face's middle column
constexpr int kEye = 18;  // top row of the eyes
// The head's ellipse centre row and vertical half-height: Face::in accepts only rows 9 to 25,
// where y + 0.5 lies within 9.5 to 25.5.
constexpr float kHeadCy = 17.5f, kHeadRy = 8.0f;

// An alpha of zero marks an optional colour (cape, apron, shawl, beard, pauldrons and so on) as
// absent, so those Bust fields double as on/off switches.
bool has(Col c) { return c.a > 0; }

// Skin darkens toward a warm red-brown, never toward grey or blue.
Col skinShade(Col skin, float t) { return mix(skin, rgb(150, 70, 60), t); }

// Warm dark line colour of a material: outlines are never pure black.
Col lineOf(Col c) { return mix(shade(c, 0.45f), rgb(40, 20, 24), 0.35f); }

// The half-width follows the ellipse, rx·sqrt(1 - t²), and below the centre is further scaled by 1
// - jaw·t². For rx 6.6 and jaw 0.22 at row 24: fy 7, t 0.875, ellipse width 3.2, times 0.83 gives
// 2.66, so only columns kCx-2 to kCx+2 are face.
struct Face {
  float rx;
  float jaw;  // how much the face narrows toward the chin
  bool in(int x, int y) const {
    float fx = x + 0.5f - (kCx + 0.5f), fy = y + 0.5f - kHeadCy;
    float t = fy / kHeadRy;
    if (t < -1 || t > 1) return false;
    float w = rx * std::sqrt(1 - t * t);
    if (fy > 0) w *= 1 - jaw * t * t;
    return std::abs(fx) <= w;
  }
};

// Fills a mask with a left-lit four-tone ramp of base, darkest at the rim.
template <class Mask>
void Fill(Image& img, const Mask& m, Col base, int x0, int y0, int x1, int y1, bool outline = true) {
  // Two passes: the first finds the mask's leftmost and rightmost columns in the box, the second
  // shades by position across that span, so the ramp fits the shape's real width, not the box's.
  // An empty mask sets no pixel.
  Col hi = shade(base, 1.16f), lo = shade(base, 0.8f), line = lineOf(base);
  int minx = x1, maxx = x0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (m(x, y)) minx = std::min(minx, x), maxx = std::max(maxx, x);
  // half is clamped to 1 so a mask one or two columns wide still gives a finite t.
  float mid = (minx + maxx) / 2.0f, half = std::max(1.0f, (maxx - minx) / 2.0f);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      if (!m(x, y)) continue;
      // The row below is not tested, so the bottom of a shape keeps its fill colour instead of the
      // line.
      bool edge = !m(x - 1, y) || !m(x + 1, y) || !m(x, y - 1);
      float t = (x - mid) / half;
      Col c = base;
      // With outline off the rim pixels fall through to the ramp; otherwise t below -0.45 is lit
      // only within two columns of the left rim, below -0.55 everywhere, and above 0.5 shadowed.
      if (outline && edge) c = line;
      else if (t < -0.45f && !m(x - 2, y)) c = hi;
      else if (t < -0.55f) c = hi;
      else if (t > 0.5f) c = lo;
      img.set(x, y, c);
    }
}

// ---- the body: shoulders, arms and the garment ----
struct Torso {
  // Below row top the half-width grows from 3.5 to sw along a square root over five rows, then
  // stays at sw. For sw 14: row top gives 3.5, top + 1 gives 3.5 + 10.5·0.447 ≈ 8.2, top + 5 and
  // below give 14.
  float sw;  // half width at the shoulders
  int top;   // row where the shoulders start
  bool in(int x, int y) const {
    if (y < top) return false;
    float t = std::min(1.0f, (y - top) / 5.0f);
    float w = 3.5f + (sw - 3.5f) * std::sqrt(t);
    return std::abs(x + 0.5f - (kCx + 0.5f)) <= w;
  }
};

void Body(Image& img, const Bust& b) {
  Torso t{b.shoulders, 26};
  if (has(b.cape)) {
    // The cape is two pixels wider and one row lower than the torso and darkened, so after the
    // torso is filled over it only a dark fringe shows round the shoulders.
    Torso c{b.shoulders + 2, 27};
    Fill(
        img, [&](int x, int y) { return c.in(x, y); }, shade(b.cape, 0.85f), 0, 20, kBustW - 1, kBustH - 1);
  }
  Fill(
      img, [&](int x, int y) { return t.in(x, y); }, b.top, 0, 20, kBustW - 1, kBustH - 1);
  // Arms hang at the sides: a crease where each meets the body, and folds.
  Col crease = shade(b.top, 0.7f);
  // The arm creases sit shoulders - 4 columns from the middle, truncated; for the hero's 14 that
  // is 10.
  int ax = int(b.shoulders) - 4;
  for (int y = t.top + 8; y < kBustH; ++y) {
    img.set(kCx - ax, y, crease);
    img.set(kCx + ax, y, crease);
  }
  // Folds every five rows outside the creases, the right one a row lower so the two sides do not
  // mirror exactly.
  for (int y = t.top + 12; y < kBustH; y += 5) {
    img.set(kCx - ax - 2, y, shade(b.top, 0.85f));
    img.set(kCx + ax + 2, y + 1, shade(b.top, 0.75f));
  }
  // Neck.
  Col neck = skinShade(b.skin, 0.13f);
  // The neck starts at row 23 and runs two rows into the torso so the garment's opening, painted
  // next, has skin behind it; its right column is darker to match the face's lighting.
  for (int y = 23; y < t.top + 2; ++y)
    for (int x = kCx - 2; x <= kCx + 2; ++x) img.set(x, y, x == kCx + 2 ? skinShade(b.skin, 0.23f) : neck);
  for (int x = kCx - 2; x <= kCx + 2; ++x) img.set(x, 24, skinShade(b.skin, 0.35f));  // under the chin

  // The opening of the garment.
  int y0 = t.top;
  switch (b.neck) {
    case Neckline::Collar:
      for (int k = 0; k < 3; ++k) {
        img.hline(kCx - 4 + k, kCx - 2 + k, y0 + k, b.trim);
        img.hline(kCx + 2 - k, kCx + 4 - k, y0 + k, shade(b.trim, 0.85f));
      }
      for (int y = y0 + 1; y < kBustH; y += 4) img.set(kCx, y + 2, shade(b.trim, 0.7f));  // buttons
      img.vline(kCx, y0 + 2, kBustH - 1, shade(b.top, 0.75f));
      break;
    case Neckline::Scoop: {
      for (int y = y0; y < y0 + 4; ++y) {
        // The scoop's skin narrows by one column a row: half-widths 5, 4, 3, 2 over four rows,
        // with the right side in shadow.
        int w = 5 - (y - y0);
        for (int x = kCx - w; x <= kCx + w; ++x) img.set(x, y, x > kCx + 1 ? skinShade(b.skin, 0.13f) : b.skin);
      }
      for (int x = kCx - 5; x <= kCx + 5; ++x) {
        // The trim traces a V: dx 0 lands on row y0 + 4, dx 3 on y0 + 2, dx 5 on y0; the clamp
        // keeps any point from rising above y0.
        int y = y0 + 4 - std::max(0, std::abs(x - kCx) - 1);
        img.set(x, std::max(y, y0), b.trim);
      }
      break;
    }
    case Neckline::Robe:
      for (int k = 0; k < 9; ++k) {
        // The two robe edges step inward one column every two rows and cross at the bottom (k 8
        // puts them at kCx+1 and kCx-1); the skin between them narrows to nothing by k 4.
        img.set(kCx - 3 + k / 2, y0 + k, b.trim);
        img.set(kCx + 3 - k / 2, y0 + k, shade(b.trim, 0.8f));
      }
      for (int k = 0; k < 7; ++k)
        for (int x = kCx - 2 + k / 2 + 1; x <= kCx + 2 - k / 2 - 1; ++x) img.set(x, y0 + k, skinShade(b.skin, 0.13f));
      break;
    case Neckline::Coat:
      // A coloured shirt in a V between white lapels.
      for (int k = 0; k < 10; ++k)
        for (int x = kCx - 3 + k / 3; x <= kCx + 3 - k / 3; ++x)
          img.set(x, y0 + k, k < 2 && x == kCx ? b.skin : b.trim);
      for (int k = 0; k < 10; ++k) {
        img.set(kCx - 4 + k / 3, y0 + k, shade(b.top, 0.72f));
        img.set(kCx + 4 - k / 3, y0 + k, shade(b.top, 0.72f));
      }
      img.vline(kCx, y0 + 3, y0 + 9, shade(b.trim, 0.6f));  // tie
      break;
    case Neckline::Armour:
      // Mail rings in rows, a breastplate edge.
      for (int y = y0 + 2; y < kBustH; ++y)
        for (int x = 0; x < kBustW; ++x)
          if (t.in(x, y) && t.in(x - 1, y) && t.in(x + 1, y) && ((x + (y & 1)) % 2 == 0))
            img.set(x, y, shade(img.get(x, y), 0.82f));
      img.hline(kCx - 3, kCx + 3, y0, b.trim);
      img.hline(kCx - 2, kCx + 2, y0 + 1, shade(b.trim, 0.8f));
      break;
    case Neckline::Tunic:
      img.hline(kCx - 3, kCx + 3, y0, b.trim);
      img.set(kCx, y0 + 1, b.trim);
      img.set(kCx, y0 + 2, shade(b.trim, 0.8f));
      break;
  }
  if (has(b.apron)) {
    // The bib's body starts eleven rows below the shoulders, outlined at its two side columns and
    // shaded right of kCx+3.
    for (int y = y0 + 11; y < kBustH; ++y)
      for (int x = kCx - 6; x <= kCx + 6; ++x)
        img.set(x, y, x == kCx - 6 || x == kCx + 6 ? lineOf(b.apron) : (x > kCx + 3 ? shade(b.apron, 0.85f) : b.apron));
    for (int y = y0 + 1; y < y0 + 11; ++y) {  // straps
      // Each strap moves one column toward the middle every four rows between the shoulders and
      // the bib.
      img.set(kCx - 6 + (y - y0) / 4, y, b.apron);
      img.set(kCx + 6 - (y - y0) / 4, y, shade(b.apron, 0.85f));
    }
    img.hline(kCx - 6, kCx + 6, y0 + 11, shade(b.apron, 1.15f));
  }
  if (has(b.shawl)) {
    Torso s{b.shoulders + 1, 26};
    auto in = [&](int x, int y) {
      if (!s.in(x, y)) return false;
      int dx = std::abs(x - kCx);
      // The shawl is cut off at y0 + 8, dips by up to six more rows toward the middle and rises
      // two rows beyond dx 9: dx 0 ends above y0 + 14, dx 10 above y0 + 6.
      return y < y0 + 8 + (dx < 6 ? 6 - dx : 0) - (dx > 9 ? 2 : 0);
    };
    Fill(img, in, b.shawl, 0, 20, kBustW - 1, kBustH - 1);
    for (int x = kCx - 9; x <= kCx + 9; x += 3)
      img.set(x, y0 + 7 + std::max(0, 6 - std::abs(x - kCx)), shade(b.shawl, 1.3f));
    // The opening at the throat.
    for (int k = 0; k < 3; ++k) img.hline(kCx - 2 + k, kCx + 2 - k, y0 + k, skinShade(b.skin, 0.13f));
  }
  if (has(b.pauldrons)) {
    for (int side : {-1, 1}) {
      // Each guard is an ellipse six wide and five high centred shoulders - 3 columns out (11 for
      // the hero), cut flat at row y0 + 7. It is drawn first into a scratch image so Fill can
      // shade it as its own shape, with its own span and rim.
      float px = kCx + 0.5f + side * (b.shoulders - 3);
      Image p(kBustW, kBustH);
      for (int y = y0 - 2; y < y0 + 9; ++y)
        for (int x = 0; x < kBustW; ++x) {
          float dx = (x + 0.5f - px) / 6.0f, dy = (y + 0.5f - (y0 + 3.5f)) / 5.0f;
          if (dx * dx + dy * dy <= 1 && y < y0 + 7) p.set(x, y, b.pauldrons);
        }
      Fill(
          img, [&](int x, int y) { return p.get(x, y).a > 0; }, b.pauldrons, 0, 20, kBustW - 1, kBustH - 1);
      img.hline(int(px) - 3, int(px) + 1, y0 + 1, shade(b.pauldrons, 1.35f));
    }
  }
}

// ---- hair ----
// Whether (x, y) is hair in front of the face / head.
struct HairShape {
  const Bust& b;
  // The cap is the skull's hair region, an ellipse a little above the face's centre; Wavy and Long
  // hair widen it.
  bool cap(int x, int y) const {
    float fx = x + 0.5f - (kCx + 0.5f), fy = y + 0.5f - (kHeadCy - 0.8f);
    float rx = 7.6f, ry = 8.6f;
    if (b.hairStyle == BustHair::Wavy || b.hairStyle == BustHair::Long) rx = 8.2f;
    return (fx / rx) * (fx / rx) + (fy / ry) * (fy / ry) <= 1;
  }
  // The hairline: rows above it are hair (inside the cap).
  int hairline(int x) const {
    int dx = x - kCx;
    switch (b.hairStyle) {
      // Bald returns 0, so no cap row is hair and only the tufts in front() show.
      case BustHair::Bald: return 0;
      case BustHair::Bob: return 14 + (std::abs(dx) >= 5 ? 10 : 0);
      case BustHair::Long:
      case BustHair::Wavy:
        // A side parting: the fringe sweeps down to the right.
        if (std::abs(dx) >= 6) return 30;
        // A side parting: left of dx -2 the fringe ends above row 14, then drops one row per three
        // columns, so dx 0 gives 15 and dx 3 gives 16.
        return dx < -2 ? 14 : 14 + (dx + 3) / 3;
      case BustHair::Bun:
      case BustHair::Ponytail:
        if (std::abs(dx) >= 6) return 18;
        return 13 + (std::abs(dx) >= 4 ? 1 : 0);
      case BustHair::Spiky:
        if (std::abs(dx) >= 6) return 18;
        // The ripple uses the absolute column x, not dx, so moving kCx would shift the spiky
        // fringe's pattern.
        return 14 + ((x % 3) == 0 ? 1 : 0);
      case BustHair::Short:
      default:
        if (std::abs(dx) >= 6) return 19;
        return 13 + (dx > 1 ? 1 : 0);
    }
  }
  bool front(int x, int y) const {
    if (b.hairStyle == BustHair::Bald) {
      // Grey tufts at the sides above the ears.
      int dx = std::abs(x - kCx);
      // Testing the cap one row lower keeps the tufts against the side of the head.
      return dx >= 6 && dx <= 8 && y >= 14 && y <= 20 && cap(x, y + 1);
    }
    if (b.hairStyle == BustHair::Long || b.hairStyle == BustHair::Wavy) {
      // Locks fall past the cheeks onto the shoulders.
      int dx = std::abs(x - kCx);
      if (dx >= 6 && dx <= 9 && y >= 16 && y <= 33 - (dx == 9 ? 3 : 0)) return true;
    }
    if (b.hairStyle == BustHair::Bob) {
      int dx = std::abs(x - kCx);
      if (dx >= 5 && dx <= 8 && y >= 14 && y <= 24) return true;
    }
    if (b.hairStyle == BustHair::Spiky && y < 12) {
      // Tufts standing up from the crown.
      for (int k = -1; k <= 1; ++k) {
        // Three spikes, 4.5 columns apart, each widening from nothing at row 5 to 2.6 at row 11;
        // the side ones start a row lower and lean outward a quarter column per row above row 11.
        float tip = k * 4.5f, w = 2.6f * (y - 5) / 6.0f;
        if (y >= 5 + std::abs(k) && std::abs(x - kCx - tip + (11 - y) * 0.25f * k) <= w) return true;
      }
    }
    return cap(x, y) && y < hairline(x);
  }
  bool behind(int x, int y) const {
    int dx = std::abs(x - kCx);
    switch (b.hairStyle) {
      // Long and Wavy hair behind the head is a curtain whose bottom middle is cut away, leaving
      // two ends at the shoulders.
      case BustHair::Long: return dx <= 9 && y >= 12 && y <= 34 && !(y > 30 && dx < 4);
      case BustHair::Wavy: return dx <= 10 && y >= 12 && y <= 37 && !(y > 32 && dx < 5);
      case BustHair::Bun: {
        // The bun is an ellipse 4.6 by 3.6 centred at row 6, above the crown.
        float ex = (x + 0.5f - (kCx + 0.5f)) / 4.6f, ey = (y + 0.5f - 6.0f) / 3.6f;
        return ex * ex + ey * ey <= 1;
      }
      case BustHair::Ponytail:
        // The ponytail hangs at the right of the head, its outer columns cut shorter by three rows
        // each past kCx+8.
        return x >= kCx + 6 && x <= kCx + 10 && y >= 16 && y <= 32 - std::max(0, x - kCx - 8) * 3;
      default: return false;
    }
  }
};

// Called twice, once for hair behind everything and once for hair over the face; both share the
// same colours and shading rules.
void PaintHair(Image& img, const Bust& b, bool front) {
  HairShape h{b};
  Col base = b.hair, hi = shade(b.hair, 1.25f), lo = shade(b.hair, 0.78f), line = lineOf(b.hair);
  auto in = [&](int x, int y) { return front ? h.front(x, y) : h.behind(x, y); };
  for (int y = 0; y < kBustH; ++y)
    for (int x = 0; x < kBustW; ++x) {
      if (!in(x, y)) continue;
      int dx = x - kCx;
      bool edge = !in(x - 1, y) || !in(x + 1, y) || !in(x, y - 1);
      // The fringe's lower edge near the middle gets no line so it lies softly on the brow.
      if (front && !in(x, y + 1) && std::abs(dx) < 6) edge = false;  // the fringe's edge is soft
      Col c = base;
      // In the front pass, below row 12, an edge pixel near the middle skips the line wherever
      // something is already painted there, such as the face.
      if (edge && (!front || y < 12 || !(img.get(x, y).a && std::abs(dx) < 6))) c = line;
      else if (dx > 3) c = lo;
      // A sheen arching over the crown from the upper left.
      float sheen = std::abs(std::hypot(float(dx + 2), float(y - 18)) - 7.5f);
      if (!edge && sheen < 0.9f && dx < 2 && y < 16) c = hi;
      // Strands.
      if (!edge && ((x * 7 + y / 3) % 5 == 0) && y > 12) c = shade(c, 0.85f);
      if (b.hairStyle == BustHair::Wavy && !edge && ((y + (dx > 0 ? 2 : 0)) % 4 == 0)) c = hi;
      img.set(x, y, c);
    }
}

// ---- the face ----
void PaintFace(Image& img, const Bust& b) {
  // Women get a narrower face with a sharper chin; a beard sets the jaw taper to 0.1 so the chin
  // stays broad beneath it.
  Face f{b.female ? 6.2f : 6.6f, b.female ? 0.34f : 0.22f};
  if (has(b.beard)) f.jaw = 0.1f;
  Col skin = b.skin, lit = shade(skin, 1.1f), sh = skinShade(skin, 0.2f),
      rim = mix(skinShade(skin, 0.40f), rgb(90, 40, 30), 0.4f);
  for (int y = 8; y < 28; ++y)
    for (int x = kCx - 8; x <= kCx + 8; ++x) {
      if (!f.in(x, y)) continue;
      int dx = x - kCx;
      // The top is not tested, since hair covers it; the rim runs down the sides and under the
      // chin.
      bool edge = !f.in(x - 1, y) || !f.in(x + 1, y) || !f.in(x, y + 1);
      Col c = skin;
      if (edge) c = rim;
      else if (dx >= 4) c = sh;
      else if (dx <= -3 && y < kEye + 2 && y > 11) c = lit;
      img.set(x, y, c);
    }
  // Ears.
  for (int side : {-1, 1}) {
    // Each ear is two skin pixels at eye height seven columns out, with rim colour outside and
    // below; the right one takes the shadow colour.
    int ex = kCx + side * 7;
    img.set(ex, kEye, side < 0 ? skin : sh);
    img.set(ex, kEye + 1, side < 0 ? skin : sh);
    img.set(ex + side, kEye, rim);
    img.set(ex + side, kEye + 1, rim);
    img.set(ex, kEye + 2, rim);
  }
}

void PaintFeatures(Image& img, const Bust& b) {
  Col lid = rgb(46, 28, 30), white = rgb(246, 244, 238);
  // Brows take the brows colour if set, else darkened hair; bald heads without brows use a lighter
  // shade of the hair.
  Col brow = has(b.brows) ? b.brows : shade(b.hair, 0.62f);
  if (b.hairStyle == BustHair::Bald && !has(b.brows)) brow = shade(b.hair, 0.8f);
  // Eyes: a dark upper lid over the iris; the left eye is the viewer's left.
  const int ex[2] = {kCx - 3, kCx + 2};
  for (int i = 0; i < 2; ++i) {
    int x = ex[i];
    bool patched = b.eyePatch && i == 1;
    // The patch hides the viewer's right eye, and skipping here also drops its brow and crow's
    // foot.
    if (patched) continue;
    if (b.knowing) {
      // A knowing look lowers the lid a row, half closing the eye, with the iris beneath.
      img.hline(x, x + 1, kEye + 1, lid);
      img.set(i ? x + 1 : x, kEye + 2, shade(b.eyes, 0.9f));
      img.set(i ? x : x + 1, kEye + 2, b.eyes);
    } else {
      img.hline(x, x + 1, kEye, lid);
      // The inner pixel of each iris is the darker one.
      img.set(x, kEye + 1, i ? shade(b.eyes, 0.75f) : b.eyes);
      img.set(x + 1, kEye + 1, i ? b.eyes : shade(b.eyes, 0.75f));
      // A white glint and the white of the eye at the outer corner.
      int outer = i ? x + 2 : x - 1;
      if (b.female) {
        img.set(outer, kEye + 1, white);
        img.set(outer, kEye, lid);  // lashes
        img.set(i ? outer + 1 : outer - 1, kEye - 1, lid);
      } else {
        img.set(outer, kEye + 1, mix(white, b.skin, 0.35f));
      }
    }
    // Brows.
    int by = kEye - 2;
    if (b.female) {
      img.hline(x, x + 1, by, brow);
      img.set(i ? x + 2 : x - 1, by + 1, brow);
    } else {
      img.hline(i ? x : x - 1, i ? x + 2 : x + 1, by, brow);
      // The inner end of the brow drops a row, a frown, unless the face is young and smiling.
      if (b.old || !b.smile) img.set(i ? x : x + 1, by + 1, brow);  // a furrowed brow
    }
    if (b.old) {
      img.set(i ? x + 3 : x - 2, kEye + 2, skinShade(b.skin, 0.18f));  // crow's feet
    }
  }
  // Nose: a lit bridge and a shadow beside the tip.
  img.set(kCx, kEye + 2, shade(b.skin, 1.08f));
  img.set(kCx + 1, kEye + 3, skinShade(b.skin, 0.32f));
  img.set(kCx, kEye + 4, skinShade(b.skin, 0.14f));
  // Cheeks.
  if (b.female || b.old) {
    Col blush = mix(b.skin, rgb(236, 110, 110), b.female ? 0.4f : 0.25f);
    img.set(kCx - 4, kEye + 3, blush);
    img.set(kCx + 3, kEye + 3, blush);
    if (b.female) img.set(kCx - 3, kEye + 3, mix(b.skin, blush, 0.5f));
  }
  if (b.old) {
    img.set(kCx - 2, kEye + 5, skinShade(b.skin, 0.16f));
    img.set(kCx + 2, kEye + 5, skinShade(b.skin, 0.20f));
  }
  // Mouth.
  int my = kEye + 6;
  if (b.female) {
    img.hline(kCx - 1, kCx + 1, my, shade(b.lips, 0.8f));
    img.set(kCx, my + 1, mix(b.lips, b.skin, 0.35f));
    if (b.smile) {
      img.set(kCx - 2, my - 1, shade(b.lips, 0.72f));
      img.set(kCx + 2, my - 1, shade(b.lips, 0.72f));
    }
    // Clearing the left upturned corner leaves a one-sided smile.
    if (b.knowing) img.set(kCx - 2, my - 1, b.skin);  // a crooked smile
  } else {
    Col m = mix(skinShade(b.skin, 0.40f), rgb(120, 40, 40), 0.3f);
    img.hline(kCx - 1, kCx + 1, my, m);
    if (b.smile) {
      img.set(kCx - 2, my - 1, m);
      img.set(kCx + 2, my - 1, m);
    }
    img.set(kCx, my + 1, shade(b.skin, 1.06f));
  }
  if (has(b.moustache)) {
    Col m = b.moustache;
    img.hline(kCx - 2, kCx + 2, my - 1, m);
    img.set(kCx - 3, my, m);
    img.set(kCx + 3, my, shade(m, 0.8f));
    img.hline(kCx - 1, kCx + 1, my - 2, shade(m, 1.15f));
  }
  if (has(b.beard)) {
    // A full beard from the sideburns round the chin, the mouth showing.
    Face f{6.6f, 0.1f};
    Col hi = shade(b.beard, 1.15f), lo = shade(b.beard, 0.8f);
    for (int y = kEye + 2; y < 40; ++y)
      for (int x = kCx - 8; x <= kCx + 8; ++x) {
        int dx = x - kCx;
        bool face = f.in(x, y);
        // Below the chin the beard narrows by one column every two rows, four rows long, or eleven
        // when old (rows 25 to 35, ending at half-width 1).
        bool below = y >= 25 && std::abs(dx) <= 6 - (y - 25) / 2 && y < 25 + (b.old ? 11 : 4);
        bool side = face && std::abs(dx) >= 5;
        bool chin = face && y >= my + 1;
        if (!(below || side || chin)) continue;
        Col c = b.beard;
        if (dx > 2) c = lo;
        if (((x + y) % 3 == 0) && dx < 2) c = hi;
        img.set(x, y, c);
      }
    // Dark pixels just outside each side of the hanging part give it an edge, since it is not
    // drawn with Fill.
    for (int y = 25; y < 25 + (b.old ? 11 : 4); ++y) {
      int w = 6 - (y - 25) / 2;
      img.set(kCx - w - 1, y, lineOf(b.beard));
      img.set(kCx + w + 1, y, lineOf(b.beard));
    }
    // The moustache and mouth rows are repainted over the beard so the mouth still shows.
    img.hline(kCx - 3, kCx + 3, my - 1, b.beard);  // the moustache over the mouth
    img.hline(kCx - 1, kCx + 1, my, skinShade(b.skin, 0.50f));
  }
  if (b.scar) {
    img.set(kCx + 4, kEye - 1, skinShade(b.skin, 0.27f));
    img.set(kCx + 4, kEye + 2, skinShade(b.skin, 0.27f));
    img.set(kCx + 5, kEye + 3, skinShade(b.skin, 0.27f));
  }
  if (b.eyePatch) {
    Col patch = rgb(30, 24, 30);
    img.rect(kCx + 1, kEye - 1, 4, 4, patch);
    img.set(kCx + 2, kEye - 1, rgb(70, 60, 70));
    // The strap runs up across the brow to the far side of the head.
    for (int k = 0; k < 8; ++k) img.set(kCx + 1 - k, kEye - 2 - k / 2, patch);
    img.set(kCx + 5, kEye, patch);
    img.set(kCx + 6, kEye + 1, patch);
  }
  if (b.headMirror) {
    // A doctor's head mirror on a band across the brow.
    for (int x = kCx - 7; x <= kCx + 7; ++x) img.set(x, 13, rgb(60, 56, 64));
    Col metal = rgb(206, 212, 224);
    for (int y = 9; y <= 15; ++y)
      for (int x = kCx - 6; x <= kCx; ++x) {
        // The mirror is a disc round the middle of column kCx-3 at row 12.5: d above 6.2 is its
        // dark rim, dx + dy below -1 its upper-left glint.
        float dx = x + 0.5f - (kCx - 2.5f), dy = y + 0.5f - 12.5f;
        float d = dx * dx + dy * dy;
        if (d <= 9.6f) img.set(x, y, d > 6.2f ? rgb(90, 90, 104) : (dx + dy < -1 ? rgb(250, 250, 250) : metal));
      }
    img.set(kCx - 3, 12, rgb(40, 40, 50));
  }
}

void PaintHat(Image& img, const Bust& b) {
  Col c = b.hatCol;
  switch (b.hat) {
    case BustHat::Bandana:
    case BustHat::Headband: {
      // Both are clipped to a slightly wider face shape with no jaw taper, tested on this row or
      // the next; the bandana is four rows deep from row 11, the headband two from row 13.
      int y0 = b.hat == BustHat::Bandana ? 11 : 13;
      int rows = b.hat == BustHat::Bandana ? 4 : 2;
      for (int y = y0; y < y0 + rows; ++y)
        for (int x = kCx - 8; x <= kCx + 8; ++x) {
          Face f{7.0f, 0};
          if (!f.in(x, y) && !f.in(x, y + 1)) continue;
          img.set(x, y, x > kCx + 3 ? shade(c, 0.8f) : (y == y0 ? shade(c, 1.2f) : c));
        }
      if (b.hat == BustHat::Bandana) {
        // The top of the head under the cloth.
        for (int y = 9; y < y0; ++y)
          for (int x = kCx - 7; x <= kCx + 7; ++x) {
            Face f{7.0f, 0};
            if (f.in(x, y)) img.set(x, y, x > kCx + 2 ? shade(c, 0.8f) : c);
          }
        for (int k = 0; k < 4; ++k) img.set(kCx - 4 + k * 3, 11, rgb(250, 240, 220));
      }
      // The knot's tails behind the head.
      img.set(kCx + 8, y0 + 1, c);
      img.set(kCx + 9, y0 + 2, c);
      img.set(kCx + 10, y0 + 3, shade(c, 0.8f));
      img.set(kCx + 9, y0 + 4, shade(c, 0.8f));
      break;
    }
    // Only the circlet is drawn here; the cloth is VeilBehind.
    case BustHat::Veil: {
      // A gold circlet with a jewel over the brow.
      for (int x = kCx - 7; x <= kCx + 7; ++x) img.set(x, 13 + (std::abs(x - kCx) > 4 ? 1 : 0), rgb(230, 190, 80));
      img.set(kCx, 13, rgb(120, 220, 255));
      img.set(kCx, 14, rgb(60, 140, 220));
      img.set(kCx - 1, 13, rgb(250, 230, 140));
      img.set(kCx + 1, 13, rgb(200, 150, 50));
      break;
    }
    default: break;
  }
}

// The veil hangs behind the head and over the shoulders.
void VeilBehind(Image& img, const Bust& b) {
  Col c = b.hatCol;
  auto in = [&](int x, int y) {
    int dx = std::abs(x - kCx);
    // The cloth is an ellipse 9.5 by 10 round the head plus a drape from row 16 to 40 that widens
    // one column every four rows.
    float fx = (x + 0.5f - (kCx + 0.5f)) / 9.5f, fy = (y + 0.5f - 16.5f) / 10.0f;
    bool head = fx * fx + fy * fy <= 1;
    bool drape = y >= 16 && y <= 40 && dx <= 10 + (y - 16) / 4;
    return head || drape;
  };
  Fill(img, in, c, 0, 0, kBustW - 1, kBustH - 1);
  for (int y = 20; y < 40; y += 1)
    for (int x : {kCx - 9, kCx + 9}) img.set(x + (y % 6 < 3 ? 0 : 1), y, shade(c, 0.8f));
}

}  // namespace

Image DrawBust(const Bust& b) {
  Image img(kBustW, kBustH);
  // The veil goes down first so hair, body and face all cover it.
  if (b.hat == BustHat::Veil) VeilBehind(img, b);
  PaintHair(img, b, false);
  Body(img, b);
  PaintFace(img, b);
  PaintHair(img, b, true);
  PaintFeatures(img, b);
  PaintHat(img, b);
  if (b.earrings) {
    img.set(kCx - 7, kEye + 3, rgb(250, 210, 90));
    img.set(kCx + 7, kEye + 3, rgb(220, 170, 60));
    img.set(kCx - 7, kEye + 4, rgb(200, 60, 80));
  }
  if (b.necklace) {
    for (int x = kCx - 4; x <= kCx + 4; ++x)
      img.set(x, 28 + (4 - std::abs(x - kCx)) / 2, (x & 1) ? rgb(250, 220, 110) : rgb(200, 150, 50));
    img.set(kCx, 31, rgb(220, 40, 70));
  }
  img.outline(0.25f);
  return img;
}

void BustHands(Image& img, const Bust& b, int cx, int y, int spread) {
  for (int side : {-1, 1}) {
    // The cuff of the sleeve and the hand lying flat in front of it, the
    // thumb toward the middle; drawn apart and outlined, then laid down.
    Image h(12, 9);
    Col sleeve = b.top;
    for (int x = 2; x <= 9; ++x)
      for (int yy = 1; yy <= 3; ++yy)
        h.set(x, yy, yy == 1 ? shade(sleeve, 1.15f) : (x > 7 ? shade(sleeve, 0.8f) : sleeve));
    h.hline(2, 9, 3, has(b.trim) ? b.trim : shade(sleeve, 0.7f));
    Col skin = b.skin, dark = skinShade(skin, 0.3f);
    for (int x = 3; x <= 8; ++x)
      for (int yy = 4; yy <= 6; ++yy)
        h.set(x, yy, yy == 4 ? shade(skin, 1.06f) : yy == 6 ? skinShade(skin, 0.18f) : skin);
    // Clearing the bottom corners rounds the hand's lower edge.
    h.set(3, 6, kClear);
    h.set(8, 6, kClear);
    h.set(9, 5, skin);  // thumb
    h.set(9, 4, dark);
    for (int x = 4; x <= 7; x += 1) h.set(x, 6, (x & 1) ? dark : skinShade(skin, 0.18f));  // fingers
    h.outline(0.3f);
    if (side < 0) h = h.mirrored();
    int hx = cx + side * spread;
    // A translucent shadow strip is blended onto the bust before the hand is laid down at y - 4,
    // which puts the hand's rows 4 to 6 on rows y to y + 2.
    for (int x = hx - 4; x <= hx + 3; ++x) img.blend(x, y + 2, rgb(20, 10, 10, 90));  // its shadow on the top
    img.blit(h, hx - 6, y - 4);
  }
}

Bust HeroBust() {
  Bust h;
  h.skin = rgb(242, 200, 164);
  h.hair = rgb(120, 70, 36);
  h.hairStyle = BustHair::Spiky;
  h.eyes = rgb(50, 90, 160);
  h.top = rgb(56, 96, 190);
  h.trim = rgb(236, 220, 180);
  h.neck = Neckline::Tunic;
  h.cape = rgb(196, 44, 52);
  h.hat = BustHat::Headband;
  h.hatCol = rgb(220, 60, 60);
  h.pauldrons = rgb(188, 194, 210);
  // Shoulders 14 puts the arm creases ten columns out and the shoulder guards eleven; fields not
  // set here keep Bust's defaults.
  h.shoulders = 14;
  return h;
}
