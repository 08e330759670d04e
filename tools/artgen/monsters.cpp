// ImageList_char002: the monsters of the hostile maps. Character n is
// monster type n for chasers; 0..11 grow more menacing, 12..14 are still
// objects (12 the treasure chest), 15 the temple's guardian.
#include <cmath>
#include <functional>

#include "art.h"
#include "people.h"
#include "shapes.h"

namespace {

// Facing helpers: 0 up (back), 1 right, 2 down (front), 3 left. Every frame
// gets the actors' dark outline and a shadow rx wide on the ground.
Image Finish(Image f, int facing, float rx = 10) {
  ActorOutline(f);
  GroundShadow(f, 32, 61, rx, 2.6f);
  return facing == 3 ? f.mirrored() : f;
}

float Rnd01(int a, int b) {
  uint32_t h = uint32_t(a) * 0x9e3779b1u ^ uint32_t(b) * 0x85ebca6bu;
  h ^= h >> 15;
  h *= 0x2c1b3c6du;
  h ^= h >> 12;
  return (h & 0xffff) / 65536.0f;
}

void GlowEye(Image& f, int x, int y, Col c) {
  f.set(x, y, c);
  f.set(x, y + 1, shade(c, 0.7f));
}

// 0: slime: a dome of clear blue jelly with bubbles inside that squashes and
// stretches as it hops, with big eyes, so it reads on grass, dirt and stone.
Image Slime(int facing, int phase, Col body) {
  Image f(64, 64);
  int fc = facing == 3 ? 1 : facing;
  float rx = phase == 1 ? 15.5f : phase == 2 ? 12 : 14;
  float ry = phase == 1 ? 9.5f : phase == 2 ? 13 : 11;
  float base = 61, cy = base - ry;
  Image b(64, 64);
  ShadedEllipse(b, 32, cy, rx, ry, body, false);
  for (int x = 0; x < 64; ++x)
    for (int y = int(base); y < 64; ++y) b.set(x, y, kClear);  // flat where it sits
  // A lighter core and a rim of deeper colour give it depth.
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      if (b.get(x, y).a && y > cy + ry * 0.45f && std::abs(x - 32) < rx * 0.7f)
        b.set(x, y, mix(b.get(x, y), shade(body, 1.25f), 0.35f));
  f.blit(b, 0, 0);
  // Bubbles drifting in the jelly.
  for (int k = 0; k < 3; ++k) {
    int bx = int(32 + (k - 1) * rx * 0.5f + (fc == 1 ? -3 : 0)), by = int(cy + ry * 0.35f - (k == 1 ? 3 : 0) - phase);
    f.ellipseRing(float(bx), float(by), 1.4f, 1.4f, shade(body, 1.45f));
  }
  // Shine.
  f.ellipse(32 - rx * 0.45f, cy - ry * 0.4f, 3, 2.2f, shade(body, 1.7f));
  f.set(int(32 - rx * 0.55f), int(cy - ry * 0.5f), rgb(250, 250, 250));
  f.set(int(32 - rx * 0.55f) + 1, int(cy - ry * 0.5f), rgb(250, 250, 250));
  f.set(int(32 + rx * 0.6f), int(cy - ry * 0.1f), shade(body, 1.5f));
  auto eye = [&](int x, int y) {
    f.rect(x, y, 3, 4, rgb(250, 250, 250));
    f.rect(x + 1, y + 1, 2, 3, rgb(20, 24, 50));
    f.set(x + 1, y + 1, rgb(250, 250, 250));
  };
  int ey = int(cy - 1);
  if (fc == 2) {
    eye(26, ey);
    eye(35, ey);
    f.hline(31, 33, ey + 6, shade(body, 0.35f));  // a small pout
    f.set(32, ey + 7, shade(body, 0.5f));
  } else if (fc == 1) {
    eye(38, ey);
    f.hline(41, 43, ey + 6, shade(body, 0.4f));
  }
  return Finish(f, facing, rx - 1);
}

// 1: bat: furry body, big ears, red eyes and fangs; the wings beat through
// the phases (level, raised, lowered) and the body bobs with them.
Image Bat(int facing, int phase) {
  Image f(64, 64);
  int fc = facing == 3 ? 1 : facing;
  Col body = rgb(112, 72, 142), wing = rgb(84, 52, 116), belly = rgb(150, 110, 170);
  float cy = 44 + (phase == 1 ? -2 : phase == 2 ? 1 : 0);
  float lift = phase == 0 ? 0 : phase == 1 ? -8 : 6;
  Col red = rgb(255, 60, 60), tooth = rgb(250, 246, 230);
  if (fc == 1) {
    MembraneWing(f, 31, cy - 2, -1, 22, lift * 0.8f, shade(wing, 0.8f));
    ShadedEllipse(f, 33, cy, 7, 6, body);
    ShadedEllipse(f, 35, cy + 2, 3.5f, 3, belly, false);
    ShadedEllipse(f, 38, cy - 4, 4.5f, 4, body);
    ShadedPoly(f, {{35, cy - 6}, {34, cy - 14}, {39, cy - 7}}, body);
    f.line(35, int(cy - 8), 35, int(cy - 12), rgb(200, 130, 160));
    f.set(41, int(cy - 5), red);
    f.set(41, int(cy - 4), shade(red, 0.6f));
    f.set(42, int(cy - 2), tooth);
    f.set(43, int(cy - 3), shade(body, 0.5f));  // the snout
    MembraneWing(f, 34, cy - 2, -1, 18, lift, wing);
  } else {
    bool front = fc == 2;
    MembraneWing(f, 29, cy - 2, -1, 24, lift, front ? wing : shade(wing, 0.9f));
    MembraneWing(f, 35, cy - 2, 1, 24, lift, front ? shade(wing, 0.92f) : wing);
    ShadedEllipse(f, 32, cy + 1, 7, 7, body);
    if (front) {
      ShadedEllipse(f, 32, cy + 3, 4, 4, belly, false);
      for (int k = 0; k < 3; ++k) f.set(30 + k * 2, int(cy + 2 + k % 2), shade(belly, 0.8f));  // tufts
    }
    ShadedEllipse(f, 32, cy - 5, 5.5f, 4.5f, body);
    ShadedPoly(f, {{27, cy - 6}, {25, cy - 15}, {31, cy - 8}}, body);
    ShadedPoly(f, {{37, cy - 6}, {39, cy - 15}, {33, cy - 8}}, body);
    if (front) {
      f.line(27, int(cy - 8), 26, int(cy - 12), rgb(200, 130, 160));  // inner ears
      f.line(37, int(cy - 8), 38, int(cy - 12), rgb(200, 130, 160));
      GlowEye(f, 30, int(cy - 6), red);
      GlowEye(f, 34, int(cy - 6), red);
      f.hline(29, 31, int(cy - 7), shade(body, 0.5f));  // a frown
      f.hline(33, 35, int(cy - 7), shade(body, 0.5f));
      f.rect(31, int(cy - 4), 2, 1, shade(body, 0.45f));  // the snout
      f.set(30, int(cy - 2), tooth);
      f.set(33, int(cy - 2), tooth);
    } else {
      f.vline(32, int(cy - 3), int(cy + 6), shade(body, 0.75f));
    }
  }
  // Little clawed feet tucked under.
  f.set(30, int(cy + 8), shade(body, 0.55f));
  f.set(34, int(cy + 8), shade(body, 0.55f));
  f.set(30, int(cy + 9), rgb(230, 220, 210));
  f.set(34, int(cy + 9), rgb(230, 220, 210));
  return Finish(f, facing, 6);
}

// 2: walking toadstool: a spotted cap over cream gills, a grumpy face,
// stubby arms and legs that step in turn.
Image Mushroom(int facing, int phase) {
  Image f(64, 64);
  int fc = facing == 3 ? 1 : facing;
  Col cap = rgb(200, 50, 50), stalk = rgb(236, 222, 196);
  float bob = phase ? 1 : 0;
  // Legs.
  float s = phase == 1 ? 3 : phase == 2 ? -3 : 0;
  if (fc == 1) {
    ShadedCapsule(f, 31, 52, 31 - s, 59, 2.2f, shade(stalk, 0.8f));
    ShadedCapsule(f, 33, 52, 33 + s, 59, 2.2f, stalk);
  } else {
    ShadedCapsule(f, 28, 52, 28, 59 - (phase == 1 ? 2 : 0), 2.2f, stalk);
    ShadedCapsule(f, 36, 52, 36, 59 - (phase == 2 ? 2 : 0), 2.2f, stalk);
  }
  ShadedBox(f, 24, 40 + bob, 16, 15, stalk, 5);
  // Stubby arms swinging against the legs.
  float sw = phase == 1 ? 1.5f : phase == 2 ? -1.5f : 0;
  if (fc == 1) {
    ShadedCapsule(f, 33, 51 + bob, 37 - sw, 54 + bob, 1.6f, shade(stalk, 0.92f));
  } else {
    ShadedCapsule(f, 23, 49 + bob, 20, 53 + bob + sw, 1.6f, stalk);
    ShadedCapsule(f, 41, 49 + bob, 44, 53 + bob - sw, 1.6f, shade(stalk, 0.9f));
  }
  // Gills: the cream underside of the cap, ribbed, in its shadow.
  if (fc != 0) {
    Image g(64, 64);
    ShadedEllipse(g, 32, 40.5f + bob, 15, 3.2f, rgb(214, 196, 160), false);
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x)
        if (g.get(x, y).a && (y < 40 + bob || x % 3 == 0)) g.set(x, y, y < 40 + bob ? kClear : rgb(168, 146, 116));
    f.blit(g, 0, 0);
  }
  // Cap with spots, its rim curling under.
  Image c(64, 64);
  ShadedEllipse(c, 32, 38 + bob, 16, 11, cap, false);
  for (int x = 0; x < 64; ++x)
    for (int y = int(40 + bob); y < 64; ++y) c.set(x, y, kClear);
  c.hline(17, 46, int(39 + bob), shade(cap, 0.72f));
  c.hline(17, 46, int(40 + bob), shade(cap, 0.5f));
  float spx[] = {24, 33, 41, 28, 37, 20, 44};
  float spy[] = {33, 30, 34, 37, 37, 37, 37};
  float spr[] = {2.2f, 2.6f, 2.0f, 1.6f, 1.8f, 1.2f, 1.2f};
  for (int i = 0; i < 7; ++i)
    if (!(fc == 0 && (i == 3 || i == 4))) {
      c.ellipse(spx[i], spy[i] + bob, spr[i], spr[i] * 0.8f, rgb(250, 244, 236));
      c.set(int(spx[i] + spr[i] * 0.5f), int(spy[i] + bob + spr[i] * 0.5f), rgb(214, 200, 196));
    }
  f.blit(c, 0, 0);
  // Eyes with a glint under a cross brow, and a grumpy mouth.
  Col ink = rgb(30, 20, 20);
  auto eye = [&](int x, int y) {
    f.rect(x, y, 2, 4, ink);
    f.set(x, y, rgb(250, 250, 250));
  };
  if (fc == 2) {
    eye(27, int(44 + bob));
    eye(35, int(44 + bob));
    f.line(26, int(42 + bob), 29, int(43 + bob), ink);
    f.line(37, int(42 + bob), 34, int(43 + bob), ink);
    f.hline(30, 33, int(50 + bob), rgb(120, 60, 50));
    f.set(29, int(51 + bob), rgb(120, 60, 50));
    f.set(34, int(51 + bob), rgb(120, 60, 50));
  } else if (fc == 1) {
    eye(36, int(44 + bob));
    f.line(35, int(42 + bob), 38, int(43 + bob), ink);
    f.hline(37, 39, int(50 + bob), rgb(120, 60, 50));
  }
  return Finish(f, facing);
}

// 4: wolf: grey fur with a dark saddle along the back, a pale chest ruff
// and muzzle, a bushy tail; the legs trot in diagonal pairs.
Image Wolf(int facing, int phase) {
  Image f(64, 64);
  int fc = facing == 3 ? 1 : facing;
  Col fur = rgb(128, 132, 150), saddle = rgb(66, 66, 86), pale = rgb(204, 202, 210), dark = rgb(30, 28, 36);
  Col pink = rgb(206, 140, 150), eye = rgb(255, 214, 60);
  float s = phase == 1 ? 1 : phase == 2 ? -1 : 0;
  // Darkens the fur a new shape laid down inside a region: the saddle keeps
  // the body's light and shade, a few steps darker.
  auto retone = [&](const Image& before, const std::function<bool(int, int)>& where, Col) {
    Image now = f;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        Col c = now.get(x, y), o = before.get(x, y);
        if (!c.a || !where(x, y) || (o.a && o.r == c.r && o.g == c.g && o.b == c.b)) continue;
        bool inside = now.get(x - 1, y).a && now.get(x + 1, y).a && now.get(x, y - 1).a && now.get(x, y + 1).a;
        if (inside) f.set(x, y, shade(c, 0.6f));
      }
  };
  // Short strokes of darker fur, placed by a fixed hash so every build is the same.
  auto strokes = [&](int x0, int y0, int w, int h, int seed, float dx, Col c) {
    for (int k = 0; k < w * h / 14; ++k) {
      int x = x0 + int(Rnd01(seed, k) * w), y = y0 + int(Rnd01(seed + 11, k) * h);
      if (!f.get(x, y).a || !f.get(x + int(dx), y + 1).a) continue;
      f.set(x, y, c);
      f.set(x + int(dx), y + 1, c);
    }
  };
  auto paw = [&](float x, float y, Col c) { ShadedEllipse(f, x, y, 2.6f, 1.6f, c); };
  if (fc == 1) {
    float st = s * 4;
    Col farFur = shade(fur, 0.72f);
    // Far legs (front and hind), moving against the near ones.
    ShadedCapsule(f, 42, 46, 42 + st, 59, 1.9f, farFur);
    paw(43 + st, 59.5f, shade(farFur, 0.8f));
    ShadedCapsule(f, 18, 45, 20 - st, 52, 2.6f, farFur);
    ShadedCapsule(f, 20 - st, 52, 17 - st, 59, 1.7f, farFur);
    paw(18 - st, 59.5f, shade(farFur, 0.8f));
    // Bushy tail, swinging a little, with a pale tip.
    float tw = s * 1.5f;
    ShadedPoly(f, {{15, 39}, {9, 40 + tw}, {4, 45 + tw}, {3, 50 + tw}, {6, 49 + tw}, {8, 46 + tw}, {12, 45}, {17, 44}},
               fur);
    f.poly({{3, 50 + tw}, {4, 47 + tw}, {6, 49 + tw}}, pale);
    // Body with the saddle along the back and the pale belly.
    Image before = f;
    ShadedEllipse(f, 30, 43, 15.5f, 7.5f, fur);
    retone(
        before, [&](int x, int y) { return y < 41 - int(Rnd01(x, 3) * 2.5f) + (x > 38 ? 1 : 0); }, saddle);
    for (int x = 20; x < 42; ++x)
      for (int y = 48; y < 51; ++y)
        if (f.get(x, y).a && y >= 48 + int(Rnd01(x, 5) * 2)) f.set(x, y, y == 48 ? pale : shade(pale, 0.88f));
    strokes(17, 38, 24, 9, 21, 1, shade(fur, 0.7f));
    // Near legs: the hind leg bends back at the hock.
    ShadedCapsule(f, 21, 44, 23 + st, 52, 3.2f, fur);
    ShadedCapsule(f, 23 + st, 52, 20 + st, 59, 1.9f, fur);
    paw(21 + st, 59.5f, shade(fur, 0.8f));
    ShadedCapsule(f, 40, 44, 40 - st, 59, 2.2f, fur);
    paw(41 - st, 59.5f, shade(fur, 0.8f));
    // Neck ruff and head.
    ShadedEllipse(f, 42, 38, 6.5f, 7.5f, fur);
    for (int k = 0; k < 4; ++k)  // tufts hanging from the chest
      f.poly({{41.0f + k * 2, 43}, {42.0f + k * 2, 47.5f - (k % 2)}, {43.5f + k * 2, 43}}, shade(pale, 0.9f));
    ShadedEllipse(f, 47, 31, 6.5f, 5.5f, fur);
    before = f;
    ShadedPoly(f, {{50, 29}, {58, 31}, {59, 33}, {58, 36}, {50, 37}}, fur);  // snout
    f.hline(51, 57, 36, pale);
    f.hline(50, 56, 35, shade(pale, 0.9f));
    f.rect(58, 31, 2, 2, dark);            // nose
    f.hline(52, 58, 34, rgb(70, 24, 28));  // mouth
    f.set(55, 35, rgb(250, 246, 230));     // fang
    f.set(53, 35, rgb(250, 246, 230));
    // Ears laid back, brow and a narrowed eye.
    ShadedPoly(f, {{42, 29}, {43, 20}, {48, 27}}, saddle);
    f.poly({{43.5f, 27}, {44, 23}, {46.5f, 27}}, pink);
    ShadedPoly(f, {{45, 27}, {47, 21}, {50, 27}}, fur);
    f.hline(49, 53, 28, saddle);
    f.set(51, 29, eye);
    f.set(52, 29, eye);
    f.set(52, 30, shade(eye, 0.7f));
    f.set(50, 29, dark);
    f.set(45, 32, saddle);  // cheek fur
    f.set(44, 33, saddle);
  } else if (fc == 2) {
    float l = phase == 1 ? 2 : 0, r = phase == 2 ? 2 : 0;
    // Hind legs behind and outside the forelegs, stepping against them.
    ShadedCapsule(f, 22, 46, 22, 58 - r, 2.3f, shade(fur, 0.7f));
    ShadedCapsule(f, 42, 46, 42, 58 - l, 2.3f, shade(fur, 0.66f));
    paw(22, 58.5f - r, shade(fur, 0.6f));
    paw(42, 58.5f - l, shade(fur, 0.56f));
    // Shoulders and back behind the head, the saddle showing over it.
    Image before = f;
    ShadedEllipse(f, 32, 45, 12, 9, fur);
    retone(
        before, [&](int, int y) { return y < 40; }, saddle);
    // Forelegs, lifting in turn, with pale paws.
    ShadedCapsule(f, 26, 47, 26, 59 - l, 2.5f, fur);
    ShadedCapsule(f, 38, 47, 38, 59 - r, 2.5f, shade(fur, 0.9f));
    paw(26, 59.5f - l, pale);
    paw(38, 59.5f - r, shade(pale, 0.9f));
    // Pale chest ruff with a ragged lower edge.
    ShadedEllipse(f, 32, 46, 6.5f, 6, pale);
    for (int k = 0; k < 5; ++k)
      f.poly({{27.0f + k * 2.2f, 50}, {28.0f + k * 2.2f, 54 - (k % 2) * 1.5f}, {29.5f + k * 2.2f, 50}},
             shade(pale, 0.88f));
    // Ears, head, cheek ruff.
    ShadedPoly(f, {{23, 31}, {22, 20}, {29, 27}}, saddle);
    ShadedPoly(f, {{41, 31}, {42, 20}, {35, 27}}, shade(saddle, 0.9f));
    f.poly({{24, 29}, {23.5f, 23}, {27, 27}}, pink);
    f.poly({{40, 29}, {40.5f, 23}, {37, 27}}, pink);
    before = f;
    ShadedEllipse(f, 32, 34, 9, 8, fur);
    retone(
        before, [&](int x, int y) { return y < 30 && std::abs(x - 32) < 5; }, saddle);
    f.poly({{23, 34}, {20, 40}, {25, 38}}, fur);  // cheek tufts
    f.poly({{41, 34}, {44, 40}, {39, 38}}, shade(fur, 0.85f));
    // Muzzle, nose, mouth and fangs.
    ShadedEllipse(f, 32, 39, 4.5f, 3.5f, pale);
    f.rect(31, 36, 3, 2, dark);
    f.hline(30, 34, 41, rgb(70, 24, 28));
    f.set(30, 42, rgb(250, 246, 230));
    f.set(34, 42, rgb(250, 246, 230));
    // Eyes under a frowning brow.
    f.hline(26, 29, 31, saddle);
    f.hline(35, 38, 31, saddle);
    f.set(29, 32, saddle);
    f.set(35, 32, saddle);
    f.set(27, 33, eye);
    f.set(28, 33, eye);
    f.set(36, 33, eye);
    f.set(37, 33, eye);
    f.set(28, 34, shade(eye, 0.6f));
    f.set(36, 34, shade(eye, 0.6f));
  } else {
    float l = phase == 1 ? 2 : 0, r = phase == 2 ? 2 : 0;
    // Head and ears beyond the back.
    ShadedPoly(f, {{25, 30}, {24, 20}, {30, 27}}, saddle);
    ShadedPoly(f, {{39, 30}, {40, 20}, {34, 27}}, saddle);
    ShadedEllipse(f, 32, 32, 8, 7, shade(fur, 0.9f));
    // Hind legs.
    ShadedCapsule(f, 25, 47, 25, 59 - l, 2.8f, shade(fur, 0.85f));
    ShadedCapsule(f, 39, 47, 39, 59 - r, 2.8f, shade(fur, 0.78f));
    paw(25, 59.5f - l, shade(fur, 0.7f));
    paw(39, 59.5f - r, shade(fur, 0.65f));
    // Back, with the dark saddle down its spine.
    Image before = f;
    ShadedEllipse(f, 32, 44, 11.5f, 10, fur);
    retone(
        before, [&](int x, int y) { return std::abs(x - 32) < 5 + int(Rnd01(y, 7) * 2) && y < 50; }, saddle);
    strokes(22, 36, 20, 14, 31, 1, shade(fur, 0.7f));
    // The tail, raised and swishing, with a pale tip.
    float tw = s * 3;
    ShadedPoly(f,
               {{30, 46},
                {34, 46},
                {37 + tw * 0.5f, 50},
                {38 + tw, 55},
                {36 + tw, 60},
                {33 + tw, 61},
                {29 + tw, 59},
                {28 + tw, 54},
                {28 + tw * 0.5f, 50}},
               fur);
    f.poly({{30 + tw, 59.5f}, {33 + tw, 56}, {36 + tw, 59.5f}, {33 + tw, 61}}, pale);
    f.vline(int(33 + tw * 0.5f), 48, 54, saddle);
  }
  return Finish(f, facing, fc == 1 ? 18.0f : 11.0f);
}

// 5: skeleton warrior: bare bones under a dented iron helm, a rag of a
// loincloth, a notched sword and a round shield.
Image Skeleton(int facing, int phase) {
  Image f(64, 64);
  int fc = facing == 3 ? 1 : facing;
  Col bone = rgb(228, 220, 192), gap = rgb(44, 34, 42), iron = rgb(118, 116, 124), rag = rgb(120, 44, 44);
  Col eye = rgb(255, 90, 60);
  float bob = phase ? 1 : 0;
  float cx = 32, ground = 61;
  float hipY = 46 + bob, chestTop = 30 + bob, headCy = 23 + bob;
  auto boneSeg = [&](float x0, float y0, float x1, float y1, float r, Col c) {
    ShadedCapsule(f, x0, y0, x1, y1, r, c);
    ShadedEllipse(f, x1, y1, r + 0.6f, r + 0.6f, c);  // the joint's knob
  };
  auto foot = [&](float x, float y, float dir, Col c) {
    ShadedPoly(f, {{x - 1.5f, y - 2}, {x + 1.5f, y - 2}, {x + 1.5f + dir * 2.5f, y + 0.5f}, {x - 1.5f, y + 0.5f}}, c);
  };
  // Helm: a round iron cap with a brim and a nose guard, a rust stain.
  auto helm = [&](float hx, bool side, bool back) {
    Image h(64, 64);
    ShadedEllipse(h, hx, headCy - 3, 8.2f, 6.5f, iron, false);
    for (int y = int(headCy - 2); y < 64; ++y)
      for (int x = 0; x < 64; ++x) h.set(x, y, kClear);
    f.blit(h, 0, 0);
    f.hline(int(hx - 8), int(hx + 8), int(headCy - 2), shade(iron, 0.55f));
    f.hline(int(hx - 9), int(hx + 8), int(headCy - 3), shade(iron, 0.85f));
    f.hline(int(hx - 5), int(hx + 1), int(headCy - 8), shade(iron, 1.35f));  // glint
    f.set(int(hx + 3), int(headCy - 6), rgb(150, 90, 60));
    f.set(int(hx + 4), int(headCy - 5), rgb(130, 76, 50));
    if (!back && !side) f.rect(int(hx - 1), int(headCy - 2), 2, 4, shade(iron, 0.7f));
    if (side) f.rect(int(hx + 5), int(headCy - 2), 2, 3, shade(iron, 0.7f));
    if (!back) f.poly({{hx - 1, headCy - 9}, {hx + 1, headCy - 13}, {hx + 2, headCy - 9}}, rgb(170, 50, 40));
    else f.poly({{hx - 1, headCy - 9}, {hx, headCy - 13}, {hx + 1, headCy - 9}}, rgb(170, 50, 40));
  };
  float s = phase == 1 ? 1 : phase == 2 ? -1 : 0;
  if (fc == 1) {
    // Profile, striding right: far limbs darker and behind.
    float st = s * 4.5f;
    Col farBone = shade(bone, 0.78f);
    boneSeg(cx - 1, hipY + 1, cx - 1 - st * 0.6f, 54, 1.5f, farBone);
    boneSeg(cx - 1 - st * 0.6f, 54, cx - 1 - st, ground - 2.5f, 1.3f, farBone);
    foot(cx - 1 - st, ground - 0.5f, 1, farBone);
    // Shield on the far arm, seen edge-on behind the body.
    ShadedEllipse(f, cx - 6, chestTop + 10, 3, 8, rgb(120, 84, 50));
    f.vline(int(cx - 7), int(chestTop + 3), int(chestTop + 17), rgb(150, 150, 156));
    // Spine and ribs in profile.
    ShadedCapsule(f, cx - 2, chestTop, cx - 2, hipY, 1.6f, bone);
    Image rib(64, 64);
    ShadedEllipse(rib, cx + 1, chestTop + 6, 5.5f, 6.5f, bone, false);
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x)
        if (rib.get(x, y).a && (int(y - chestTop - x * 0.35f + 20) % 3 == 0) && x > cx - 3) rib.set(x, y, gap);
    f.blit(rib, 0, 0);
    for (int k = 0; k < 3; ++k) f.set(int(cx - 2), int(hipY - 2 - k * 2), shade(bone, 0.6f));
    ShadedPoly(f, {{cx - 5, hipY - 3}, {cx + 3, hipY - 3}, {cx + 4, hipY + 1}, {cx, hipY + 3}, {cx - 5, hipY + 1}},
               bone);
    ShadedPoly(
        f, {{cx - 5, hipY - 1}, {cx + 4, hipY - 1}, {cx + 3 + s, hipY + 6}, {cx - 2 + s, hipY + 7}, {cx - 6, hipY + 4}},
        rag);
    boneSeg(cx + 1, hipY + 2, cx + 1 + st * 0.6f, 54, 1.6f, bone);
    boneSeg(cx + 1 + st * 0.6f, 54, cx + 1 + st, ground - 2.5f, 1.4f, bone);
    foot(cx + 1 + st, ground - 0.5f, 1, bone);
    // Neck, skull in profile with the jaw hanging open a little.
    ShadedCapsule(f, cx, chestTop - 4, cx, chestTop + 1, 1.3f, bone);
    ShadedEllipse(f, cx + 1, headCy, 6.2f, 6.5f, bone);
    ShadedPoly(f, {{cx + 2, headCy + 2}, {cx + 8, headCy + 2}, {cx + 8, headCy + 5}, {cx + 2, headCy + 6}}, bone);
    f.rect(int(cx + 3), int(headCy - 1), 3, 3, gap);  // socket
    f.set(int(cx + 4), int(headCy), eye);
    f.set(int(cx + 7), int(headCy + 1), gap);  // nose
    f.hline(int(cx + 3), int(cx + 8), int(headCy + 4), gap);
    for (int x = int(cx + 4); x <= int(cx + 8); x += 2) f.set(x, int(headCy + 5), gap);
    f.set(int(cx - 1), int(headCy + 1), shade(bone, 0.6f));  // cheekbone seam
    helm(cx, true, false);
    // Sword arm reaching forward, the blade raised.
    float hx = cx + 6 - st * 0.3f, hy = chestTop + 11;
    boneSeg(cx, chestTop + 2, cx + 2, chestTop + 7, 1.3f, bone);
    boneSeg(cx + 2, chestTop + 7, hx, hy, 1.2f, bone);
    f.thickLine(hx + 1, hy - 1, hx + 10, hy - 12, 1.2f, rgb(190, 194, 204));
    f.line(int(hx + 2), int(hy - 3), int(hx + 9), int(hy - 12), rgb(240, 242, 250));
    f.set(int(hx + 6), int(hy - 7), rgb(120, 120, 128));  // a notch
    f.thickLine(hx - 2, hy + 1, hx + 3, hy - 3, 1.0f, rgb(150, 110, 50));
  } else {
    bool front = fc == 2;
    float lift[2] = {phase == 1 ? 2.5f : 0, phase == 2 ? 2.5f : 0};
    // Legs: thigh, knee, shin, foot.
    for (int i = 0; i < 2; ++i) {
      float x = cx + (i ? 3.5f : -3.5f), fy = ground - 2.5f - lift[i];
      boneSeg(x, hipY + 2, x + (i ? 0.5f : -0.5f), 54 - lift[i] * 0.5f, 1.6f, bone);
      boneSeg(x + (i ? 0.5f : -0.5f), 54 - lift[i] * 0.5f, x, fy, 1.4f, bone);
      ShadedEllipse(f, x + (i ? 0.5f : -0.5f), fy + 1.5f, 2.6f, 1.6f, shade(bone, 0.9f));
    }
    // Pelvis: two wings of the hip bone around the spine.
    ShadedPoly(f,
               {{cx - 7, hipY - 3},
                {cx - 1, hipY - 1},
                {cx + 1, hipY - 1},
                {cx + 7, hipY - 3},
                {cx + 5, hipY + 2},
                {cx + 1, hipY + 4},
                {cx - 1, hipY + 4},
                {cx - 5, hipY + 2}},
               bone);
    f.set(int(cx - 3), int(hipY), gap);
    f.set(int(cx + 2), int(hipY), gap);
    // The loincloth's rag hangs in front (torn, swaying) or behind.
    float sw = s * 1.0f;
    ShadedPoly(f,
               {{cx - 6, hipY},
                {cx + 6, hipY},
                {cx + 4 + sw, hipY + 7},
                {cx + 1 + sw, hipY + 5},
                {cx - 1 + sw, hipY + 8},
                {cx - 4 + sw, hipY + 6}},
               front ? rag : shade(rag, 0.85f));
    // Spine between the ribs and the hips.
    ShadedCapsule(f, cx, chestTop + 9, cx, hipY - 1, 1.6f, bone);
    for (int y = int(chestTop + 11); y < int(hipY - 1); y += 2) f.hline(int(cx - 1), int(cx), y, shade(bone, 0.55f));
    // Ribcage: a barrel wider at the top, ribs curving down to the sides
    // with dark gaps between them; the sternum down the middle in front,
    // the spine and shoulder blades behind.
    Image rib(64, 64);
    ShadedEllipse(rib, cx, chestTop + 5.5f, 7.5f, 6.5f, bone, false);
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        if (!rib.get(x, y).a) continue;
        float dx = std::abs(x + 0.5f - cx);
        float curve = y - chestTop - dx * dx * 0.045f;  // ribs bow downward toward the sides
        if (curve > 1.5f && int(curve) % 3 == 0 && dx > 1.5f) rib.set(x, y, gap);
        if (y > chestTop + 9 && dx < 3.5f) rib.set(x, y, kClear);  // the belly opening
      }
    f.blit(rib, 0, 0);
    if (front) {
      f.vline(int(cx), int(chestTop + 2), int(chestTop + 9), shade(bone, 1.1f));
      f.vline(int(cx) - 1, int(chestTop + 2), int(chestTop + 9), shade(bone, 0.8f));
    } else {
      f.vline(int(cx), int(chestTop), int(chestTop + 10), shade(bone, 0.6f));
      ShadedEllipse(f, cx - 4, chestTop + 3, 2.5f, 3, shade(bone, 1.02f));
      ShadedEllipse(f, cx + 4, chestTop + 3, 2.5f, 3, bone);
    }
    // Collar bones.
    f.hline(int(cx - 7), int(cx + 6), int(chestTop), shade(bone, 1.05f));
    // Arms: the sword hand and the shield arm swing with the stride.
    float ly = chestTop + 14 + (phase == 1 ? -1.5f : phase == 2 ? 1 : 0);
    float ry = chestTop + 14 + (phase == 2 ? -1.5f : phase == 1 ? 1 : 0);
    float lx = cx - 10, rx = cx + 10;
    boneSeg(cx - 8, chestTop + 1, cx - 9.5f, chestTop + 7, 1.3f, bone);
    boneSeg(cx - 9.5f, chestTop + 7, lx, ly, 1.2f, bone);
    boneSeg(cx + 8, chestTop + 1, cx + 9.5f, chestTop + 7, 1.3f, bone);
    boneSeg(cx + 9.5f, chestTop + 7, rx, ry, 1.2f, bone);
    ShadedEllipse(f, cx - 8, chestTop + 1, 2.2f, 2, bone);
    ShadedEllipse(f, cx + 8, chestTop + 1, 2.2f, 2, bone);
    Col wood = rgb(124, 86, 50);
    if (front) {
      // Sword point down in the right hand (the figure's left on screen).
      f.thickLine(lx, ly, lx - 1, ly + 12, 1.2f, rgb(190, 194, 204));
      f.vline(int(lx - 1), int(ly + 1), int(ly + 11), rgb(240, 242, 250));
      f.set(int(lx - 1), int(ly + 6), rgb(120, 120, 128));
      f.hline(int(lx - 3), int(lx + 2), int(ly), rgb(150, 110, 50));
      // Round shield on the other arm: planks, an iron rim and boss.
      ShadedEllipse(f, rx + 1, ry - 2, 5.5f, 6, wood);
      f.ellipseRing(rx + 1, ry - 2, 5.5f, 6, shade(iron, 0.9f));
      f.vline(int(rx + 1), int(ry - 7), int(ry + 3), shade(wood, 0.7f));
      ShadedEllipse(f, rx + 1, ry - 2, 1.8f, 1.8f, iron);
    } else {
      // From behind: the shield slung on the left arm shows its back.
      ShadedEllipse(f, lx - 1, ly - 2, 5, 6, shade(wood, 0.8f));
      f.hline(int(lx - 5), int(lx + 3), int(ly - 2), shade(iron, 0.8f));
      f.thickLine(rx, ry, rx + 2, ry - 10, 1.1f, rgb(190, 194, 204));
    }
    // Neck and skull.
    ShadedCapsule(f, cx, chestTop - 3, cx, chestTop + 1, 1.4f, bone);
    if (front) {
      Image sk(64, 64);
      ShadedEllipse(sk, cx, headCy, 7, 7, bone, false);
      f.blit(sk, 0, 0);
      ShadedBox(f, cx - 4.5f, headCy + 4, 9, 4.5f, shade(bone, 0.95f), 1.5f);  // the jaw
      // Deep sockets with a red spark, the nose hole, a row of teeth.
      f.rect(int(cx - 5), int(headCy), 4, 3, gap);
      f.rect(int(cx + 1), int(headCy), 4, 3, gap);
      f.set(int(cx - 3), int(headCy + 1), eye);
      f.set(int(cx + 2), int(headCy + 1), eye);
      f.set(int(cx - 4), int(headCy + 1), shade(eye, 0.6f));
      f.set(int(cx + 3), int(headCy + 1), shade(eye, 0.6f));
      f.set(int(cx), int(headCy + 3), gap);
      f.set(int(cx - 1), int(headCy + 3), gap);
      f.hline(int(cx - 4), int(cx + 3), int(headCy + 5), gap);
      for (int x = int(cx - 3); x <= int(cx + 3); x += 2) f.set(x, int(headCy + 6), gap);
    } else {
      ShadedEllipse(f, cx, headCy, 7, 7, shade(bone, 0.95f));
      f.vline(int(cx), int(headCy), int(headCy + 5), shade(bone, 0.7f));
    }
    helm(cx, false, !front);
  }
  return Finish(f, facing, 10);
}

// 7: wraith: a hooded, tattered cloak floating over the ground with nothing
// inside but two green eyes and bony hands; the hem flutters as it glides.
Image Wraith(int facing, int phase) {
  Image f(64, 64);
  int fc = facing == 3 ? 1 : facing;
  Col cloak = rgb(70, 58, 104), lining = rgb(24, 16, 36), bone = rgb(214, 212, 196), glow = rgb(140, 255, 200);
  float sway = phase == 1 ? -1.5f : phase == 2 ? 1.5f : 0;
  float top = 17 + (phase == 2 ? 1 : 0);
  float hem = 55;
  // The tattered hem: points of uneven length that shift with the phase.
  auto hemPoints = [&](float x0, float x1, float trail) {
    std::vector<Pt> h;
    int n = 7;
    for (int k = 0; k <= n; ++k) {
      float x = x1 - (x1 - x0) * k / n + sway * (k % 2 ? 0.5f : 1.0f);
      float len = (k % 2) ? 0 : 3 + Rnd01(k, phase + 3) * 3;
      h.push_back({x + trail * k / n, hem + len - (k % 2 ? 1 : 0)});
    }
    return h;
  };
  // Folds running down the cloak, a shade darker, with a lit edge.
  auto folds = [&](std::initializer_list<float> xs, float y0) {
    for (float x : xs) {
      for (int y = int(y0); y < int(hem + 2); ++y) {
        int px = int(x + (y - y0) * 0.08f * (x - 32) / 6 + sway * (y - y0) / 40);
        if (f.get(px, y).a && f.get(px, y + 1).a) {
          f.set(px, y, shade(cloak, 0.62f));
          if (f.get(px - 1, y).a) f.set(px - 1, y, shade(cloak, 1.12f));
        }
      }
    }
  };
  auto claw = [&](float x, float y, float dir) {
    f.thickLine(x, y, x + dir * 3, y + 1, 1.0f, bone);
    for (int k = -1; k <= 1; ++k)
      f.line(int(x + dir * 3), int(y + 1 + k), int(x + dir * 5), int(y + 2 + k * 1.5f), shade(bone, 0.85f));
  };
  if (fc == 1) {
    // Profile gliding right: the hood's peak and the tatters stream behind.
    std::vector<Pt> body{{31, top}, {37, top + 3}, {41, top + 10}, {43, top + 22}, {44 + sway, hem}};
    auto h = hemPoints(20, 44 + sway, -4);
    body.insert(body.end(), h.begin(), h.end());
    body.push_back({18 + sway, 44});
    body.push_back({21, top + 16});
    body.push_back({24, top + 5});
    ShadedPoly(f, body, cloak);
    folds({27, 33, 38}, top + 14);
    // Hood opening toward the right, a void with one eye.
    f.ellipse(37, top + 10, 4, 5.5f, lining);
    f.set(38, top + 9, glow);
    f.set(39, top + 9, glow);
    f.set(38, top + 10, shade(glow, 0.6f));
    f.hline(33, 35, int(top + 5), shade(cloak, 1.3f));  // the hood's lit rim
    // The sleeve reaching forward with a clawed hand.
    float reach = phase == 1 ? 1.5f : 0;
    ShadedPoly(f, {{33, top + 16}, {40, top + 17}, {46 + reach, top + 22}, {44 + reach, top + 26}, {35, top + 24}},
               shade(cloak, 1.05f));
    f.ellipse(45 + reach, top + 24, 2, 2.3f, lining);
    claw(45 + reach, top + 24, 1);
  } else {
    bool front = fc == 2;
    std::vector<Pt> body{{32, top - 1}, {36, top + 2}, {40, top + 9}, {44, top + 18}, {46 + sway, hem}};
    auto h = hemPoints(18 + sway, 46 + sway, 0);
    body.insert(body.end(), h.begin(), h.end());
    body.push_back({20, top + 18});
    body.push_back({24, top + 9});
    body.push_back({28, top + 2});
    ShadedPoly(f, body, cloak);
    // Sleeves hanging from the shoulders.
    float l = phase == 1 ? -1 : 0, r = phase == 2 ? -1 : 0;
    ShadedPoly(f, {{22, top + 14}, {26, top + 16}, {24, top + 31 + l}, {17, top + 33 + l}, {18, top + 22}},
               shade(cloak, 1.05f));
    ShadedPoly(f, {{42, top + 14}, {38, top + 16}, {40, top + 31 + r}, {47, top + 33 + r}, {46, top + 22}}, cloak);
    folds({27, 31, 36}, top + 18);
    if (front) {
      // Hood opening: a void with two eyes and their faint glow.
      f.ellipse(32, top + 10, 5.5f, 6, lining);
      f.hline(27, 37, int(top + 3), shade(cloak, 1.3f));
      for (int ex : {29, 34}) {
        f.set(ex, int(top + 9), glow);
        f.set(ex + 1, int(top + 9), glow);
        f.set(ex, int(top + 10), shade(glow, 0.6f));
        f.set(ex + 1, int(top + 10), shade(glow, 0.6f));
        f.set(ex, int(top + 8), mix(lining, glow, 0.35f));
        f.set(ex + 1, int(top + 8), mix(lining, glow, 0.35f));
      }
      f.ellipse(20.5f, top + 33 + l, 2.2f, 1.6f, lining);
      f.ellipse(43.5f, top + 33 + r, 2.2f, 1.6f, lining);
      claw(20, top + 33 + l, -1);
      claw(44, top + 33 + r, 1);
      f.vline(32, int(top + 17), int(top + 26), shade(cloak, 0.5f));  // the cloak's opening
    } else {
      // From behind: the hood's back seam and a point falling between the
      // shoulders.
      f.vline(32, int(top + 1), int(top + 13), shade(cloak, 0.6f));
      f.poly({{28, top + 12}, {36, top + 12}, {32, top + 19}}, shade(cloak, 0.8f));
      f.line(28, int(top + 12), 32, int(top + 19), shade(cloak, 1.2f));
    }
  }
  // Wisps of pale mist under the hem, drifting with the phase.
  for (int k = 0; k < 4; ++k) {
    int x = 22 + k * 6 + (phase * 2 + k) % 4, y = int(hem + 5 + (k + phase) % 2);
    if (!f.get(x, y).a && !f.get(x, y - 1).a) f.set(x, y, mix(glow, rgb(250, 250, 250), 0.4f));
  }
  return Finish(f, facing, 10);
}

// 8: stone golem: a walking heap of blocks with a sunken head.
Image Golem(int facing, int phase) {
  Image f(64, 64);
  int fc = facing == 3 ? 1 : facing;
  // Dark blue-grey basalt, so it stands out from the pale temple floor it
  // guards; its runes glow amber and moss greens its ledges.
  Col st = rgb(92, 100, 126), dk = rgb(64, 70, 94);
  float bob = phase ? 1 : 0;
  auto cracks = [&](int x0, int y0, int w, int h, int seed) {
    for (int k = 0; k < 3; ++k) {
      int x = x0 + int(Rnd01(seed, k) * w), y = y0 + int(Rnd01(seed + 7, k) * h);
      if (!f.get(x, y).a) continue;
      f.set(x, y, shade(st, 0.55f));
      f.set(x + 1, y + 1, shade(st, 0.55f));
      f.set(x + 1, y + 2, shade(st, 0.55f));
    }
  };
  auto moss = [&](int x0, int y0, int w) {
    for (int x = x0; x < x0 + w; ++x)
      if (f.get(x, y0).a) f.set(x, y0, (x % 3) ? rgb(90, 150, 70) : rgb(70, 120, 60));
  };
  if (fc == 1) {
    // In profile: a hunched boulder of a back, the head low and forward,
    // arms like pillars ending in fists near the ground.
    float s = phase == 1 ? 3 : phase == 2 ? -3 : 0;
    ShadedBox(f, 22 - s, 49, 9, 12, shade(dk, 0.8f), 2);                              // far leg
    ShadedCapsule(f, 36, 32 + bob, 44 + s * 0.5f, 46 + bob, 3.4f, shade(st, 0.72f));  // far arm
    ShadedEllipse(f, 45 + s * 0.5f, 50 + bob, 4.5f, 4, shade(dk, 0.8f));
    ShadedEllipse(f, 28, 41 + bob, 13, 12, st);                 // body
    ShadedEllipse(f, 22, 32 + bob, 9, 7.5f, shade(st, 1.05f));  // hump
    for (int y = 0; y < 64; ++y)                                // a band of darker rock between hump and body
      for (int x = 14; x < 34; ++x)
        if (std::abs(std::hypot(x - 22.0f, (y - 32 - bob) * 1.2f) - 9.5f) < 0.6f && y > 33 + bob && f.get(x, y).a)
          f.set(x, y, shade(st, 0.6f));
    ShadedBox(f, 36, 26 + bob, 11, 10, st, 3);         // head
    f.hline(37, 46, int(28 + bob), shade(st, 0.55f));  // brow ridge
    f.hline(37, 46, int(27 + bob), shade(st, 1.2f));
    GlowEye(f, 43, 30 + int(bob), rgb(255, 160, 40));
    f.set(44, 30 + int(bob), rgb(255, 230, 150));
    f.hline(40, 46, int(33 + bob), rgb(50, 40, 40));  // mouth slit
    ShadedBox(f, 28 + s, 49, 10, 12, dk, 2);          // near leg
    f.hline(int(28 + s), int(37 + s), 60, shade(dk, 0.7f));
    ShadedCapsule(f, 30, 35 + bob, 37 - s * 0.6f, 47 + bob, 3.8f, shade(st, 1.08f));  // near arm
    ShadedEllipse(f, 38 - s * 0.6f, 52 + bob, 5.5f, 4.5f, dk);                        // fist
    f.hline(int(35 - s * 0.6f), int(41 - s * 0.6f), int(51 + bob), shade(dk, 0.6f));
    // A rune glowing on its back.
    f.poly({{20, 30 + bob}, {23, 33 + bob}, {20, 36 + bob}, {17, 33 + bob}}, rgb(255, 170, 60));
    f.set(20, 33 + int(bob), rgb(255, 240, 170));
    cracks(16, 34, 24, 18, 3);
    moss(15, 25 + int(bob), 14);
    moss(38, 26 + int(bob), 6);
  } else {
    float l = phase == 1 ? 2 : 0, r = phase == 2 ? 2 : 0;
    ShadedBox(f, 22, 50 - l, 9, 11, dk, 2);
    ShadedBox(f, 33, 50 - r, 9, 11, dk, 2);
    ShadedBox(f, 19, 27 + bob, 26, 25, st, 3);
    ShadedEllipse(f, 17, 31 + bob, 7, 6, shade(st, 1.05f));
    ShadedEllipse(f, 47, 31 + bob, 7, 6, st);
    ShadedBox(f, 11, 33 + bob - l, 9, 21, st, 3);
    ShadedBox(f, 44, 33 + bob - r, 9, 21, st, 3);
    ShadedEllipse(f, 15.5f, 55 + bob - l, 5.5f, 4, dk);
    ShadedEllipse(f, 48.5f, 55 + bob - r, 5.5f, 4, dk);
    // The trunk is built of blocks: mortar seams in a brick bond, each
    // block's upper edge catching the light.
    for (int row = 0; row < 2; ++row) {
      int y = int(37 + row * 8 + bob);
      f.hline(20, 43, y, shade(st, 0.66f));
      f.hline(20, 43, y + 1, shade(st, 1.12f));
      for (int x = 23 + (row % 2) * 7; x < 43; x += 14) f.vline(x, y - 7, y, shade(st, 0.7f));
    }
    for (int x : {15, 48}) {  // seams across the arms
      f.hline(x - 3, x + 3, int(42 + bob - (x < 32 ? l : r)), shade(st, 0.58f));
      f.hline(x - 3, x + 3, int(43 + bob - (x < 32 ? l : r)), shade(st, 1.12f));
    }
    ShadedBox(f, 25, 19 + bob, 14, 11, st, 3);
    if (fc == 2) {
      // A heavy brow over deep-set glowing eyes, a slit of a mouth.
      f.hline(26, 37, int(22 + bob), shade(st, 1.25f));
      f.hline(26, 37, int(23 + bob), shade(st, 0.5f));
      for (int ex : {28, 34}) {
        f.rect(ex, int(24 + bob), 3, 2, rgb(40, 26, 20));
        f.set(ex + 1, int(24 + bob), rgb(255, 200, 80));
        f.set(ex, int(24 + bob), rgb(255, 150, 40));
        f.set(ex + 2, int(24 + bob), rgb(255, 150, 40));
      }
      f.hline(29, 35, int(27 + bob), rgb(50, 36, 34));
      // A rune glowing in the chest.
      f.poly({{32, 34 + bob}, {36, 39 + bob}, {32, 44 + bob}, {28, 39 + bob}}, rgb(255, 170, 60));
      f.poly({{32, 36 + bob}, {34, 39 + bob}, {32, 42 + bob}, {30, 39 + bob}}, rgb(255, 240, 170));
    } else {
      // The rune on its back, as the profile shows it.
      f.poly({{32, 31 + bob}, {35, 35 + bob}, {32, 39 + bob}, {29, 35 + bob}}, rgb(255, 170, 60));
      f.poly({{32, 33 + bob}, {33.5f, 35 + bob}, {32, 37 + bob}, {30.5f, 35 + bob}}, rgb(255, 240, 170));
    }
    cracks(19, 28, 26, 22, 5);
    moss(20, 28 + int(bob), 10);
    moss(12, 27 + int(bob), 8);
  }
  return Finish(f, facing, fc == 1 ? 15.0f : 14.0f);
}

// 11: dragon: a winged drake filling the frame, its body and head the
// heaviest of any monster.
Image Dragon(int facing, int phase) {
  Image f(64, 64);
  int fc = facing == 3 ? 1 : facing;
  Col scale = rgb(176, 40, 40), belly = rgb(236, 190, 100), wing = rgb(120, 26, 36), horn = rgb(236, 226, 200);
  float lift = phase == 0 ? 0 : phase == 1 ? -5 : 4;
  float s = phase == 1 ? 1 : phase == 2 ? -1 : 0;
  auto wingAt = [&](float x0, float y0, float dir, Col c) {
    std::vector<Pt> w{{x0, y0},
                      {x0 + dir * 10, y0 - 16 + lift},
                      {x0 + dir * 24, y0 - 18 + lift},
                      {x0 + dir * 22, y0 - 8 + lift},
                      {x0 + dir * 18, y0 - 2},
                      {x0 + dir * 12, y0 + 2},
                      {x0 + dir * 6, y0 + 4}};
    ShadedPoly(f, w, c);
    f.line(int(x0), int(y0), int(x0 + dir * 10), int(y0 - 16 + lift), shade(c, 1.5f));
    f.line(int(x0 + dir * 10), int(y0 - 16 + lift), int(x0 + dir * 18), int(y0 - 2), shade(c, 0.6f));
    f.line(int(x0 + dir * 10), int(y0 - 16 + lift), int(x0 + dir * 12), int(y0 + 2), shade(c, 0.6f));
  };
  if (fc == 1) {
    wingAt(24, 38, -1, shade(wing, 0.8f));
    // The tail: tapering, trailing low behind, a spade at the tip.
    Pt tail[5] = {{17, 46}, {12, 51}, {7, 54}, {4, 53 + s}, {3, 50 + s * 1.5f}};
    for (int k = 0; k < 4; ++k)
      ShadedCapsule(f, tail[k].x, tail[k].y, tail[k + 1].x, tail[k + 1].y, 3.2f - k * 0.6f, scale, k == 0);
    ShadedPoly(f, {{3, 51 + s * 1.5f}, {0.5f, 47.5f + s * 1.5f}, {3, 44 + s * 1.5f}, {5.5f, 47.5f + s * 1.5f}}, wing);
    for (int k = 0; k < 3; ++k) f.set(int(tail[k].x), int(tail[k].y) - 2, horn);  // ridge spines
    ShadedCapsule(f, 22, 50, 20 - s * 3, 60, 3, shade(scale, 0.75f));
    ShadedCapsule(f, 38, 50, 40 + s * 3, 60, 3, shade(scale, 0.75f));
    ShadedEllipse(f, 30, 45, 16, 11, scale);
    f.hline(18, 42, 54, belly);
    f.hline(20, 40, 55, belly);
    ShadedCapsule(f, 24, 50, 25 + s * 3, 60, 3.3f, scale);
    ShadedCapsule(f, 38, 50, 37 - s * 3, 60, 3.3f, scale);
    ShadedCapsule(f, 40, 42, 46, 30, 5.5f, scale);  // neck
    ShadedEllipse(f, 49, 26, 8, 6.5f, scale);
    ShadedPoly(f, {{50, 24}, {61, 26}, {61, 30}, {50, 31}}, scale);
    f.poly({{44, 22}, {38, 14}, {46, 20}}, horn);
    f.poly({{47, 21}, {44, 12}, {49, 20}}, horn);
    GlowEye(f, 51, 24, rgb(255, 230, 60));
    f.hline(52, 60, 30, rgb(60, 10, 10));
    f.set(55, 31, rgb(250, 246, 230));
    f.set(58, 31, rgb(250, 246, 230));
    if (phase == 2) {  // a lick of flame
      f.ellipse(63, 29, 3, 2, rgb(255, 160, 40));
      f.ellipse(62, 29, 1.5f, 1, rgb(255, 240, 160));
    }
    wingAt(30, 40, -1, wing);
  } else if (fc == 2) {
    wingAt(26, 40, -1, wing);
    wingAt(38, 40, 1, wing);
    ShadedCapsule(f, 24, 50, 23, 60 - (phase == 1 ? 2 : 0), 3.5f, scale);
    ShadedCapsule(f, 40, 50, 41, 60 - (phase == 2 ? 2 : 0), 3.5f, scale);
    ShadedEllipse(f, 32, 46, 14.5f, 12.5f, scale);
    ShadedEllipse(f, 32, 49, 8.5f, 9, belly);
    for (int y = 44; y < 56; y += 3) f.hline(27, 36, y, shade(belly, 0.8f));
    ShadedCapsule(f, 32, 40, 32, 30, 6, scale);
    ShadedEllipse(f, 32, 26, 9, 7.5f, scale);
    ShadedEllipse(f, 32, 31, 5, 3.5f, shade(scale, 1.1f));
    f.poly({{26, 22}, {20, 11}, {28, 19}}, horn);
    f.poly({{38, 22}, {44, 11}, {36, 19}}, horn);
    GlowEye(f, 28, 25, rgb(255, 230, 60));
    GlowEye(f, 35, 25, rgb(255, 230, 60));
    f.set(30, 30, rgb(40, 10, 10));
    f.set(33, 30, rgb(40, 10, 10));
    f.hline(29, 34, 33, rgb(60, 10, 10));
    f.set(29, 34, rgb(250, 246, 230));
    f.set(34, 34, rgb(250, 246, 230));
  } else {
    ShadedCapsule(f, 24, 50, 23, 60 - (phase == 1 ? 2 : 0), 3.5f, shade(scale, 0.8f));
    ShadedCapsule(f, 40, 50, 41, 60 - (phase == 2 ? 2 : 0), 3.5f, shade(scale, 0.8f));
    ShadedEllipse(f, 32, 45, 15.5f, 12.5f, scale);
    ShadedPoly(f, {{29, 52}, {35, 52}, {37 + s * 4, 62}, {31 + s * 4, 63}}, scale);
    for (int y = 36; y < 56; y += 4) f.poly({{30, float(y)}, {32, y - 3.0f}, {34, float(y)}}, horn);
    ShadedEllipse(f, 32, 28, 8.5f, 7, shade(scale, 0.9f));
    f.poly({{27, 25}, {21, 14}, {29, 22}}, horn);
    f.poly({{37, 25}, {43, 14}, {35, 22}}, horn);
    wingAt(26, 40, -1, wing);
    wingAt(38, 40, 1, wing);
  }
  // Claws at the front of each foot.
  for (int x = 0; x < 64; ++x) {
    if (!f.get(x, 60).a || f.get(x, 61).a) continue;
    bool foot = f.get(x, 59).a && f.get(x, 58).a;
    if (foot && (fc == 1 ? (x % 3 == 0) : (x % 2 == 0)) && fc != 0) f.set(x, 61, horn);
  }
  return Finish(f, facing, fc == 1 ? 21.0f : 15.0f);
}

// 12: treasure chest: planked wood under a rounded lid, gilded bands with
// rivets and a lock plate; a glint moves over the lid through the phases.
Image Chest(int phase) {
  Image f(64, 64);
  Col wood = rgb(150, 92, 44), band = rgb(222, 182, 72), dark = rgb(60, 34, 18);
  // Body: planks with dark seams and a little grain.
  ShadedBox(f, 16, 43, 32, 18, wood, 1.5f);
  for (int y : {48, 54}) f.hline(17, 46, y, shade(wood, 0.62f));
  for (int k = 0; k < 10; ++k) {
    int x = 18 + int(Rnd01(k, 41) * 27), y = 45 + int(Rnd01(k, 42) * 14);
    if (f.get(x, y).a) f.hline(x, x + 2, y, shade(wood, 0.82f));
  }
  // Lid: a half barrel, lit from the upper left, its front edge casting a
  // dark line onto the body.
  Image lid(64, 64);
  ShadedBox(lid, 16, 31, 32, 14, shade(wood, 1.12f), 5);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      if (lid.get(x, y).a && y > 40) lid.set(x, y, kClear);
  f.blit(lid, 0, 0);
  ShadedBox(f, 16, 39, 32, 5, shade(wood, 1.02f), 1);  // the lid's front rim
  f.hline(17, 46, 36, shade(wood, 0.75f));
  f.hline(16, 47, 44, dark);
  // Gilded bands down the corners and across the middle, with rivets.
  for (int x : {19, 42}) {
    ShadedBox(f, float(x), 32, 3.5f, 29, band, 1);
    for (int y = 35; y < 60; y += 6) f.set(x + 1, y, shade(band, 1.35f));
  }
  ShadedBox(f, 16, 56, 32, 3, band, 1);
  // Lock plate with a keyhole.
  ShadedBox(f, 28.5f, 40, 7, 9, band, 1.5f);
  f.rect(31, 43, 2, 2, dark);
  f.set(31, 45, dark);
  f.set(32, 45, shade(dark, 1.4f));
  ActorOutline(f);
  GroundShadow(f, 32, 61, 16, 2.6f);
  int gx[] = {23, 37, 45};
  int gy[] = {33, 34, 46};
  int x = gx[phase], y = gy[phase];
  f.set(x, y, rgb(250, 250, 250));
  f.set(x - 1, y, rgb(255, 250, 200));
  f.set(x + 1, y, rgb(255, 250, 200));
  f.set(x, y - 1, rgb(255, 250, 200));
  f.set(x, y + 1, rgb(255, 250, 200));
  return f;
}

// 13: statue of the moon goddess on a plinth.
Image Goddess(int phase) {
  Image f(64, 64);
  Col s = rgb(206, 208, 220);
  ShadedBox(f, 18, 52, 28, 10, shade(s, 0.8f), 1);
  f.hline(18, 45, 54, shade(s, 0.6f));
  ShadedPoly(f, {{25, 52}, {28, 30}, {36, 30}, {39, 52}}, s);
  for (int x = 28; x < 38; x += 3) f.line(x, 34, x - 1, 51, shade(s, 0.8f));
  ShadedBox(f, 27, 27, 10, 8, s, 3);
  ShadedEllipse(f, 32, 21, 5, 5.5f, s);
  ShadedBox(f, 26, 20, 12, 14, shade(s, 0.9f), 4);  // veil
  ShadedEllipse(f, 32, 21, 4, 4.5f, s);
  f.thickLine(27, 30, 23, 17, 1.4f, s);
  f.thickLine(37, 30, 41, 17, 1.4f, s);
  // The moon she holds up.
  f.ellipse(32, 11, 5, 5, rgb(250, 240, 180));
  f.ellipse(34.5f, 10, 4, 4, kClear);
  ActorOutline(f);
  GroundShadow(f, 32, 61, 17, 2.6f);
  if (phase) f.set(phase == 1 ? 29 : 31, phase == 1 ? 9 : 14, rgb(250, 250, 250));
  return f;
}

// 14: a sealed crystal on a stand, pulsing.
Image Crystal(int phase) {
  Image f(64, 64);
  ShadedBox(f, 22, 52, 20, 9, rgb(110, 100, 120), 1);
  ShadedBox(f, 26, 46, 12, 7, rgb(140, 130, 150), 1);
  Col c = phase == 1 ? rgb(130, 220, 255) : phase == 2 ? rgb(100, 180, 250) : rgb(80, 150, 240);
  ShadedPoly(f, {{32, 18}, {40, 32}, {32, 48}, {24, 32}}, c);
  f.line(32, 18, 32, 47, shade(c, 1.4f));
  f.line(24, 32, 32, 47, shade(c, 0.7f));
  ActorOutline(f);
  GroundShadow(f, 32, 61, 14, 2.6f);
  for (int k = 0; k < 4; ++k) {
    float a = k * 1.57f + phase * 0.5f;
    f.set(int(32 + std::cos(a) * 12), int(33 + std::sin(a) * 14), rgb(200, 240, 255));
  }
  return f;
}

std::vector<Person> Humanoids() {
  std::vector<Person> v(16);
  // 3 goblin: green, stooped, long pointed ears, a hooked nose, a red rag
  // of a tunic and a dagger; nearly the hero's height so it reads as a threat.
  Person& g = v[3];
  g.bent = true;
  g.skin = rgb(160, 196, 90);
  g.hairStyle = HairStyle::Bald;
  g.hair = rgb(90, 120, 60);
  g.pointyEars = true;
  g.fangs = true;
  g.bigNose = true;
  g.glowEyes = rgb(255, 220, 60);
  g.top = rgb(150, 64, 52);
  g.bottom = rgb(96, 72, 56);
  g.shoes = rgb(80, 60, 40);
  g.held = Held::Dagger;
  g.belt = rgb(70, 50, 30);
  // 5 skeleton warrior.
  Person& k = v[5];
  k.skin = rgb(232, 226, 206);
  k.top = rgb(232, 226, 206);
  k.bottom = rgb(232, 226, 206);
  k.shoes = rgb(200, 194, 176);
  k.hairStyle = HairStyle::Bald;
  k.hair = rgb(232, 226, 206);
  k.ribs = true;
  k.glowEyes = rgb(255, 80, 60);
  k.held = Held::Sword;
  k.hat = Hat::Helmet;
  k.hatCol = rgb(120, 110, 100);
  // 6 orc: broad, dark olive skin, a black crest of hair, tusks, axe.
  Person& o = v[6];
  o.stout = true;
  o.skin = rgb(112, 130, 86);
  o.crest = true;
  o.tusks = true;
  o.hairStyle = HairStyle::Bald;
  o.hair = rgb(40, 36, 40);
  o.pointyEars = true;
  o.fangs = true;
  o.glowEyes = rgb(255, 70, 50);
  o.top = rgb(110, 80, 60);
  o.bottom = rgb(70, 56, 50);
  o.pauldrons = true;
  o.armour = rgb(120, 110, 100);
  o.held = Held::Axe;
  o.belt = rgb(60, 40, 30);
  // 8 stone golem.
  Person& m = v[8];
  m.giant = true;
  m.stone = true;
  m.skin = rgb(150, 140, 126);
  m.top = rgb(140, 130, 118);
  m.bottom = rgb(124, 116, 106);
  m.shoes = rgb(110, 104, 96);
  m.hairStyle = HairStyle::Bald;
  m.hair = rgb(140, 130, 118);
  m.glowEyes = rgb(255, 160, 40);
  m.held = Held::Club;
  // 9 dark knight.
  Person& d = v[9];
  d.stout = true;
  d.hat = Hat::Visor;
  d.hatCol = rgb(60, 60, 76);
  d.glowEyes = rgb(255, 40, 40);
  d.top = rgb(54, 54, 70);
  d.bottom = rgb(44, 44, 58);
  d.shoes = rgb(40, 40, 50);
  d.skin = rgb(70, 70, 86);
  d.pauldrons = true;
  d.armour = rgb(80, 76, 96);
  d.cape = rgb(120, 20, 30);
  d.held = Held::Sword;
  d.belt = rgb(150, 120, 50);
  // 10 demon: red, horned, bat-winged, with a trident.
  Person& e = v[10];
  e.stout = true;
  e.skin = rgb(200, 60, 50);
  e.hairStyle = HairStyle::Bald;
  e.hair = rgb(120, 30, 30);
  e.hat = Hat::Horns;
  e.hatCol = rgb(236, 226, 200);
  e.pointyEars = true;
  e.fangs = true;
  e.glowEyes = rgb(255, 240, 80);
  e.top = rgb(190, 54, 46);
  e.bottom = rgb(60, 30, 40);
  e.shoes = rgb(40, 20, 20);
  e.wings = rgb(90, 30, 50);
  e.tail = rgb(170, 46, 40);
  e.held = Held::Trident;
  // 15 guardian of the temple: gilded giant with a halberd.
  Person& u = v[15];
  u.giant = true;
  u.hat = Hat::Visor;
  u.hatCol = rgb(210, 176, 80);
  u.glowEyes = rgb(120, 220, 255);
  u.top = rgb(96, 108, 146);
  u.bottom = rgb(74, 82, 112);
  u.shoes = rgb(200, 170, 80);
  u.skin = rgb(200, 170, 80);
  u.pauldrons = true;
  u.armour = rgb(230, 200, 100);
  u.cape = rgb(50, 70, 160);
  u.held = Held::Halberd;
  u.belt = rgb(80, 110, 200);
  return v;
}

}  // namespace

Image MakeMonsterSheet() {
  Image sheet(768, 1152);
  auto humans = Humanoids();
  for (int n = 0; n < 16; ++n)
    for (int phase = 0; phase < 3; ++phase)
      for (int facing = 0; facing < 4; ++facing) {
        Image fr;
        switch (n) {
          case 0: fr = Slime(facing, phase, rgb(60, 160, 226)); break;
          case 1: fr = Bat(facing, phase); break;
          case 2: fr = Mushroom(facing, phase); break;
          case 4: fr = Wolf(facing, phase); break;
          case 5: fr = Skeleton(facing, phase); break;
          case 7: fr = Wraith(facing, phase); break;
          case 8: fr = Golem(facing, phase); break;
          case 11: fr = Dragon(facing, phase); break;
          case 12: fr = Chest(phase); break;
          case 13: fr = Goddess(phase); break;
          case 14: fr = Crystal(phase); break;
          default: fr = DrawPerson(humans[n], facing, phase); break;
        }
        PutFrame(sheet, n, phase * 12, facing, fr);
      }
  return sheet;
}
