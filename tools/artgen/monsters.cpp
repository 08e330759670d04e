// ImageList_char002: the monsters of the hostile maps. Character n is
// monster type n for chasers; 0..11 grow more menacing, 12..14 are still
// objects (12 the treasure chest), 15 the temple's guardian.
#include <cmath>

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

// 1: bat. Wings flap through the phases; it hovers above the ground.
Image Bat(int facing, int phase) {
  Image f(64, 64);
  int fc = facing == 3 ? 1 : facing;
  Col body = rgb(110, 70, 140), wing = rgb(80, 50, 110);
  float cy = 44 + (phase == 1 ? -2 : phase == 2 ? 1 : 0);
  float lift = phase == 0 ? 0 : phase == 1 ? -8 : 6;
  auto wingPoly = [&](float dir, Col c) {
    std::vector<Pt> w{{32 + dir * 3, cy - 2}, {32 + dir * 14, cy - 9 + lift}, {32 + dir * 24, cy - 4 + lift},
                      {32 + dir * 20, cy + 2 + lift * 0.4f}, {32 + dir * 16, cy}, {32 + dir * 12, cy + 5},
                      {32 + dir * 8, cy + 2}, {32 + dir * 4, cy + 5}};
    ShadedPoly(f, w, c);
    f.line(int(32 + dir * 3), int(cy - 2), int(32 + dir * 14), int(cy - 9 + lift), shade(c, 1.4f));
  };
  if (fc == 1) {
    wingPoly(-1, shade(wing, 0.8f));
    ShadedEllipse(f, 33, cy, 7, 6, body);
    ShadedEllipse(f, 38, cy - 4, 4.5f, 4, body);
    f.poly({{35, cy - 7}, {35, cy - 13}, {38, cy - 8}}, body);
    GlowEye(f, 40, int(cy - 5), rgb(255, 60, 60));
    f.set(42, int(cy - 1), rgb(250, 246, 230));
    wingPoly(1, wing);
  } else {
    wingPoly(-1, wing);
    wingPoly(1, wing);
    ShadedEllipse(f, 32, cy + 1, 7, 7, body);
    ShadedEllipse(f, 32, cy - 5, 5.5f, 4.5f, body);
    f.poly({{27, cy - 7}, {26, cy - 14}, {30, cy - 8}}, body);
    f.poly({{37, cy - 7}, {38, cy - 14}, {34, cy - 8}}, body);
    if (fc == 2) {
      GlowEye(f, 30, int(cy - 6), rgb(255, 60, 60));
      GlowEye(f, 34, int(cy - 6), rgb(255, 60, 60));
      f.set(30, int(cy - 2), rgb(250, 246, 230));
      f.set(33, int(cy - 2), rgb(250, 246, 230));
      f.ellipse(32, cy + 3, 3, 3, shade(body, 1.3f));
    }
  }
  // Little feet.
  f.set(30, int(cy + 8), shade(body, 0.6f));
  f.set(34, int(cy + 8), shade(body, 0.6f));
  return Finish(f, facing, 6);
}

// 2: walking toadstool.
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
  // Cap with spots.
  Image c(64, 64);
  ShadedEllipse(c, 32, 38 + bob, 16, 11, cap, false);
  for (int x = 0; x < 64; ++x)
    for (int y = int(40 + bob); y < 64; ++y) c.set(x, y, kClear);
  c.hline(17, 46, int(40 + bob), shade(cap, 0.5f));
  float spx[] = {24, 33, 41, 28, 37};
  float spy[] = {33, 30, 34, 37, 37};
  for (int i = 0; i < 5; ++i)
    if (!(fc == 0 && i > 2)) c.ellipse(spx[i], spy[i] + bob, 2.2f, 1.8f, rgb(250, 244, 236));
  f.blit(c, 0, 0);
  if (fc == 2) {
    f.rect(28, int(44 + bob), 2, 3, rgb(30, 20, 20));
    f.rect(34, int(44 + bob), 2, 3, rgb(30, 20, 20));
    f.hline(30, 33, int(49 + bob), rgb(120, 60, 50));
  } else if (fc == 1) {
    f.rect(36, int(44 + bob), 2, 3, rgb(30, 20, 20));
    f.hline(37, 39, int(49 + bob), rgb(120, 60, 50));
  }
  return Finish(f, facing);
}

// 4: wolf, on four legs.
Image Wolf(int facing, int phase) {
  Image f(64, 64);
  int fc = facing == 3 ? 1 : facing;
  Col fur = rgb(130, 130, 146), belly = rgb(196, 196, 206), dark = rgb(80, 80, 96);
  float s = phase == 1 ? 1 : phase == 2 ? -1 : 0;
  if (fc == 1) {
    // Far legs, tail, body, near legs, head.
    ShadedCapsule(f, 21, 48, 19 - s * 4, 60, 2.2f, shade(fur, 0.75f));
    ShadedCapsule(f, 40, 48, 42 + s * 4, 60, 2.2f, shade(fur, 0.75f));
    ShadedPoly(f, {{14, 42}, {4, 36 + s * 2}, {7, 42}, {14, 47}}, fur);
    ShadedEllipse(f, 30, 45, 15, 7, fur);
    f.hline(22, 38, 51, belly);
    ShadedCapsule(f, 23, 48, 24 + s * 4, 60, 2.4f, fur);
    ShadedCapsule(f, 38, 48, 37 - s * 4, 60, 2.4f, fur);
    ShadedEllipse(f, 45, 38, 7, 6, fur);
    ShadedPoly(f, {{47, 37}, {56, 39}, {56, 42}, {47, 44}}, fur);  // snout
    f.set(56, 39, rgb(30, 30, 30));
    f.poly({{41, 34}, {42, 26}, {46, 33}}, fur);
    f.poly({{42, 33}, {43, 28}, {45, 33}}, rgb(200, 140, 150));
    GlowEye(f, 48, 36, rgb(250, 210, 60));
    f.hline(49, 55, 43, rgb(60, 20, 20));
    f.set(52, 44, rgb(250, 246, 230));
  } else if (fc == 2) {
    ShadedCapsule(f, 25, 46, 25, 60 - (phase == 1 ? 2 : 0), 2.6f, fur);
    ShadedCapsule(f, 39, 46, 39, 60 - (phase == 2 ? 2 : 0), 2.6f, fur);
    ShadedEllipse(f, 32, 46, 10, 9, fur);
    ShadedEllipse(f, 32, 48, 6, 6, belly);
    ShadedEllipse(f, 32, 36, 9, 8, fur);
    f.poly({{24, 32}, {23, 22}, {29, 29}}, fur);
    f.poly({{40, 32}, {41, 22}, {35, 29}}, fur);
    f.poly({{25, 30}, {24, 25}, {28, 29}}, rgb(200, 140, 150));
    f.poly({{39, 30}, {40, 25}, {36, 29}}, rgb(200, 140, 150));
    ShadedEllipse(f, 32, 40, 5, 4, belly);
    f.rect(31, 38, 3, 2, rgb(30, 30, 30));
    GlowEye(f, 28, 34, rgb(250, 210, 60));
    GlowEye(f, 36, 34, rgb(250, 210, 60));
    f.hline(30, 34, 43, rgb(60, 20, 20));
    f.set(30, 44, rgb(250, 246, 230));
    f.set(34, 44, rgb(250, 246, 230));
  } else {
    ShadedCapsule(f, 25, 46, 25, 60 - (phase == 1 ? 2 : 0), 2.6f, shade(fur, 0.85f));
    ShadedCapsule(f, 39, 46, 39, 60 - (phase == 2 ? 2 : 0), 2.6f, shade(fur, 0.85f));
    ShadedEllipse(f, 32, 45, 11, 10, fur);
    ShadedEllipse(f, 32, 34, 8, 7, shade(fur, 0.9f));
    f.poly({{25, 31}, {24, 22}, {30, 29}}, fur);
    f.poly({{39, 31}, {40, 22}, {34, 29}}, fur);
    ShadedPoly(f, {{30, 50}, {34, 50}, {36 + s * 3, 60}, {32 + s * 3, 61}}, fur);  // tail
    f.vline(32, 38, 50, dark);
  }
  return Finish(f, facing, fc == 1 ? 16.0f : 10.0f);
}

// 7: wraith: a hooded cloak with nothing inside but two eyes.
Image Wraith(int facing, int phase) {
  Image f(64, 64);
  int fc = facing == 3 ? 1 : facing;
  Col cloak = rgb(60, 50, 90);
  float sway = phase == 1 ? -1.5f : phase == 2 ? 1.5f : 0;
  float top = 20 + (phase == 2 ? 1 : 0);
  std::vector<Pt> body{{32, top}, {42, top + 10}, {45 + sway, 52}};
  for (int k = 0; k <= 6; ++k) {
    float x = 45 + sway - k * 2.2f * (fc == 1 ? 1.1f : 1.2f) * 1.0f;
    body.push_back({x - k * 0.1f, k % 2 ? 54.0f : 59.0f - (k == 3 ? 2 : 0)});
  }
  body.push_back({19 + sway, 52});
  body.push_back({22, top + 10});
  ShadedPoly(f, body, cloak);
  // Hood opening.
  if (fc != 0) {
    float ox = fc == 1 ? 36 : 32;
    f.ellipse(ox, top + 12, fc == 1 ? 4.5f : 6, 6, rgb(10, 6, 20));
    Col g = rgb(140, 255, 200);
    if (fc == 1) GlowEye(f, int(ox + 1), int(top + 11), g);
    else {
      GlowEye(f, int(ox - 3), int(top + 11), g);
      GlowEye(f, int(ox + 2), int(top + 11), g);
    }
    // Bony hands.
    float hx = fc == 1 ? 42 : 24;
    f.thickLine(hx, 40, hx + (fc == 1 ? 5 : -3), 44 + sway, 1.2f, rgb(210, 210, 200));
    if (fc == 2) f.thickLine(40, 40, 43, 44 - sway, 1.2f, rgb(210, 210, 200));
  } else {
    f.vline(32, int(top + 4), 50, shade(cloak, 0.7f));
  }
  return Finish(f, facing, 9);
}

// 8: stone golem: a walking heap of blocks with a sunken head.
Image Golem(int facing, int phase) {
  Image f(64, 64);
  int fc = facing == 3 ? 1 : facing;
  Col st = rgb(150, 140, 124), dk = rgb(112, 104, 94);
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
    ShadedBox(f, 22 - s, 49, 9, 12, shade(dk, 0.8f), 2);                                  // far leg
    ShadedCapsule(f, 36, 32 + bob, 44 + s * 0.5f, 46 + bob, 3.4f, shade(st, 0.72f));      // far arm
    ShadedEllipse(f, 45 + s * 0.5f, 50 + bob, 4.5f, 4, shade(dk, 0.8f));
    ShadedEllipse(f, 28, 41 + bob, 13, 12, st);                                            // body
    ShadedEllipse(f, 22, 32 + bob, 9, 7.5f, shade(st, 1.05f));                             // hump
    for (int y = 0; y < 64; ++y)  // a band of darker rock between hump and body
      for (int x = 14; x < 34; ++x)
        if (std::abs(std::hypot(x - 22.0f, (y - 32 - bob) * 1.2f) - 9.5f) < 0.6f && y > 33 + bob && f.get(x, y).a)
          f.set(x, y, shade(st, 0.6f));
    ShadedBox(f, 36, 26 + bob, 11, 10, st, 3);                                             // head
    f.hline(37, 46, int(28 + bob), shade(st, 0.55f));                                      // brow ridge
    f.hline(37, 46, int(27 + bob), shade(st, 1.2f));
    GlowEye(f, 43, 30 + int(bob), rgb(255, 160, 40));
    f.set(44, 30 + int(bob), rgb(255, 230, 150));
    f.hline(40, 46, int(33 + bob), rgb(50, 40, 40));                                       // mouth slit
    ShadedBox(f, 28 + s, 49, 10, 12, dk, 2);                                               // near leg
    f.hline(int(28 + s), int(37 + s), 60, shade(dk, 0.7f));
    ShadedCapsule(f, 30, 35 + bob, 37 - s * 0.6f, 47 + bob, 3.8f, shade(st, 1.08f));       // near arm
    ShadedEllipse(f, 38 - s * 0.6f, 52 + bob, 5.5f, 4.5f, dk);                             // fist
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
    ShadedBox(f, 26, 20 + bob, 12, 10, st, 3);
    if (fc == 2) {
      f.hline(27, 36, int(25 + bob), rgb(40, 30, 30));
      GlowEye(f, 29, 24 + int(bob), rgb(255, 160, 40));
      GlowEye(f, 34, 24 + int(bob), rgb(255, 160, 40));
      // A rune glowing in the chest.
      f.poly({{32, 34 + bob}, {36, 39 + bob}, {32, 44 + bob}, {28, 39 + bob}}, rgb(255, 170, 60));
      f.poly({{32, 36 + bob}, {34, 39 + bob}, {32, 42 + bob}, {30, 39 + bob}}, rgb(255, 240, 170));
    }
    cracks(19, 28, 26, 22, 5);
    moss(20, 28 + int(bob), 10);
    moss(12, 27 + int(bob), 8);
  }
  return Finish(f, facing, fc == 1 ? 15.0f : 14.0f);
}

// 11: dragon: a winged drake filling the frame.
Image Dragon(int facing, int phase) {
  Image f(64, 64);
  int fc = facing == 3 ? 1 : facing;
  Col scale = rgb(176, 40, 40), belly = rgb(236, 190, 100), wing = rgb(120, 26, 36), horn = rgb(236, 226, 200);
  float lift = phase == 0 ? 0 : phase == 1 ? -5 : 4;
  float s = phase == 1 ? 1 : phase == 2 ? -1 : 0;
  auto wingAt = [&](float x0, float y0, float dir, Col c) {
    std::vector<Pt> w{{x0, y0}, {x0 + dir * 10, y0 - 16 + lift}, {x0 + dir * 24, y0 - 18 + lift},
                      {x0 + dir * 22, y0 - 8 + lift}, {x0 + dir * 18, y0 - 2}, {x0 + dir * 12, y0 + 2},
                      {x0 + dir * 6, y0 + 4}};
    ShadedPoly(f, w, c);
    f.line(int(x0), int(y0), int(x0 + dir * 10), int(y0 - 16 + lift), shade(c, 1.5f));
    f.line(int(x0 + dir * 10), int(y0 - 16 + lift), int(x0 + dir * 18), int(y0 - 2), shade(c, 0.6f));
    f.line(int(x0 + dir * 10), int(y0 - 16 + lift), int(x0 + dir * 12), int(y0 + 2), shade(c, 0.6f));
  };
  if (fc == 1) {
    wingAt(24, 38, -1, shade(wing, 0.8f));
    ShadedPoly(f, {{14, 48}, {3, 52 + s}, {1, 47 + s}, {16, 42}}, scale);  // tail
    f.poly({{1, 47 + s}, {-2, 44 + s}, {4, 46 + s}}, horn);
    ShadedCapsule(f, 22, 50, 20 - s * 3, 60, 3, shade(scale, 0.75f));
    ShadedCapsule(f, 38, 50, 40 + s * 3, 60, 3, shade(scale, 0.75f));
    ShadedEllipse(f, 30, 46, 14, 9, scale);
    f.hline(20, 40, 53, belly);
    f.hline(22, 38, 54, belly);
    ShadedCapsule(f, 24, 50, 25 + s * 3, 60, 3.3f, scale);
    ShadedCapsule(f, 38, 50, 37 - s * 3, 60, 3.3f, scale);
    ShadedCapsule(f, 40, 42, 46, 30, 4.5f, scale);  // neck
    ShadedEllipse(f, 49, 26, 7, 5.5f, scale);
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
    ShadedEllipse(f, 32, 47, 12, 11, scale);
    ShadedEllipse(f, 32, 49, 7, 8, belly);
    for (int y = 44; y < 56; y += 3) f.hline(27, 36, y, shade(belly, 0.8f));
    ShadedCapsule(f, 32, 40, 32, 30, 5, scale);
    ShadedEllipse(f, 32, 26, 8, 7, scale);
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
    ShadedEllipse(f, 32, 46, 13, 11, scale);
    ShadedPoly(f, {{29, 52}, {35, 52}, {37 + s * 4, 62}, {31 + s * 4, 63}}, scale);
    for (int y = 36; y < 56; y += 4) f.poly({{30, float(y)}, {32, y - 3.0f}, {34, float(y)}}, horn);
    ShadedEllipse(f, 32, 29, 7, 6, shade(scale, 0.9f));
    f.poly({{27, 25}, {21, 14}, {29, 22}}, horn);
    f.poly({{37, 25}, {43, 14}, {35, 22}}, horn);
    wingAt(26, 40, -1, wing);
    wingAt(38, 40, 1, wing);
  }
  return Finish(f, facing, fc == 1 ? 21.0f : 15.0f);
}

// 12: treasure chest; a glint moves over the lid through the phases.
Image Chest(int phase) {
  Image f(64, 64);
  Col wood = rgb(150, 92, 44), band = rgb(220, 180, 70);
  ShadedBox(f, 17, 44, 30, 17, wood, 1);
  ShadedBox(f, 17, 34, 30, 11, shade(wood, 1.1f), 4);
  f.hline(17, 46, 44, shade(wood, 0.5f));
  for (int x : {21, 41}) {
    f.rect(x, 34, 3, 27, band);
    f.vline(x, 34, 60, shade(band, 1.3f));
  }
  f.rect(17, 57, 30, 2, band);
  ShadedBox(f, 29, 41, 7, 8, band, 1);
  f.rect(31, 44, 2, 3, rgb(40, 24, 10));
  ActorOutline(f);
  GroundShadow(f, 32, 61, 15, 2.6f);
  int gx[] = {24, 38, 44};
  int gy[] = {36, 38, 48};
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
  // 3 goblin: small, green, pointed ears, dagger.
  Person& g = v[3];
  g.child = true;
  g.skin = rgb(160, 196, 90);
  g.hairStyle = HairStyle::Bald;
  g.hair = rgb(90, 120, 60);
  g.pointyEars = true;
  g.fangs = true;
  g.glowEyes = rgb(255, 220, 60);
  g.top = rgb(130, 90, 60);
  g.bottom = rgb(100, 70, 50);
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
  // 6 orc: big, dark green, axe.
  Person& o = v[6];
  o.stout = true;
  o.skin = rgb(128, 146, 100);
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
  // 10 demon: red, horned, winged.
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
  e.held = Held::Staff;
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
