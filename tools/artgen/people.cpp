#include "people.h"

#include <algorithm>
#include <cmath>

#include "shapes.h"

namespace {

float Rnd01(int a, int b) {
  uint32_t h = uint32_t(a) * 0x9e3779b1u ^ uint32_t(b) * 0x85ebca6bu;
  h ^= h >> 15;
  h *= 0x2c1b3c6du;
  h ^= h >> 12;
  return (h & 0xffff) / 65536.0f;
}

enum class ShieldView { Front, Angled, Back };

struct Body {
  float cx = 32;
  float ground = 62;
  float hip, torsoTop, torsoW, torsoH, headCy, headR, legR, armR;
};

Body MakeBody(const Person& p, int phase) {
  Body b;
  float bob = phase == 0 ? 0 : 1;  // the body dips on the stride frames
  if (p.giant) {
    b.hip = 50 + bob;
    b.torsoTop = 29 + bob;
    b.torsoW = 22;
    b.torsoH = 22;
    b.headCy = 21 + bob;
    b.headR = 8;
    b.legR = 3.6f;
    b.armR = 3.3f;
  } else if (p.child) {
    b.hip = 55 + bob;
    b.torsoTop = 44 + bob;
    b.torsoW = 12;
    b.torsoH = 11;
    b.headCy = 36 + bob;
    b.headR = 8;
    b.legR = 2.2f;
    b.armR = 1.9f;
  } else {
    b.hip = 52 + bob;
    b.torsoTop = 37 + bob;
    b.torsoW = p.stout ? 18 : 14;
    b.torsoH = 15;
    b.headCy = 28 + bob;
    b.headR = 8.5f;
    b.legR = 2.5f;
    b.armR = 2.2f;
  }
  if (p.ribs) {
    b.legR = 1.7f;
    b.armR = 1.5f;
  }
  if (p.bent) {
    b.headCy += 2;
    b.torsoTop += 1;
  }
  return b;
}

// One leg from the hip through the knee to the ankle; with boots the shin is
// in the shoes' colour under a lit cuff.
void Leg(Image& f, const Person& p, const Body& b, Pt hip, Pt knee, Pt ankle, bool far) {
  Col leg = far ? shade(p.bottom, 0.8f) : p.bottom;
  Col boot = far ? shade(p.shoes, 0.8f) : p.shoes;
  ShadedCapsule(f, hip.x, hip.y, knee.x, knee.y, b.legR, leg);
  ShadedCapsule(f, knee.x, knee.y, ankle.x, ankle.y, b.legR - (p.boots ? 0 : 0.2f), p.boots ? boot : leg);
  if (p.boots) {
    float cy = knee.y + 1.5f, cx = knee.x + (ankle.x - knee.x) * 0.25f;
    f.hline(int(cx - b.legR), int(cx + b.legR - 0.5f), int(cy), shade(boot, 1.3f));
    f.hline(int(cx - b.legR), int(cx + b.legR - 0.5f), int(cy) + 1, shade(boot, 0.7f));
  }
}

// A foot: side = 1 in profile toward the right (the toe forward), 0 from the
// front or back; tilt lifts the heel (the toe still on the ground).
void Foot(Image& f, const Person& p, float x, float y, int side, bool far, bool sole) {
  Col c = far ? shade(p.shoes, 0.8f) : p.shoes;
  if (side) {
    ShadedEllipse(f, x + 1.5f, y, 3.6f, 1.9f, c);
    f.set(int(x + 3), int(y - 1), shade(c, 1.35f));  // the lit toe cap
  } else {
    ShadedEllipse(f, x, y, 2.9f, 2.0f, c);
    if (sole) f.hline(int(x - 2), int(x + 1), int(y + 1), shade(c, 0.55f));
  }
}

// The long stride: frame 0 passing (feet together), frame 1 the left leg
// forward, frame 2 the right. In profile the leg behind bends at the knee
// and pushes off its toe; from the front the leg stepping toward the viewer
// reaches lower on the screen and the other one lifts its heel, from behind
// the other way round.
void StrideLegs(Image& f, const Person& p, const Body& b, int facing, int phase) {
  float g = b.ground;
  if (facing == 1) {
    // s > 0: the near leg forward.
    float s = phase == 1 ? 5.5f : phase == 2 ? -5.5f : 0;
    for (int near = 0; near < 2; ++near) {
      float off = near ? s : -s;
      float hx = b.cx + (near ? 0.5f : -0.5f);
      Pt hip{hx, b.hip}, knee, ankle;
      float fx = hx + off, fy = g - 2;
      if (off > 0.5f) {  // reaching forward, the heel down
        knee = {hx + off * 0.55f, b.hip + (g - b.hip) * 0.48f};
        ankle = {fx, g - 3.5f};
      } else if (off < -0.5f) {  // behind, the knee bent, up on the toe
        knee = {hx + off * 0.2f + 1.2f, b.hip + (g - b.hip) * 0.5f};
        ankle = {fx - 0.5f, g - 4.5f};
        fy = g - 2.6f;
      } else {  // passing: the near leg straight, the far one lifting
        float lift = near ? 0 : 1.5f;
        knee = {hx + (near ? 0.5f : 1.5f), b.hip + (g - b.hip) * 0.5f - lift * 0.5f};
        ankle = {hx + (near ? 0 : 0.5f), g - 3.5f - lift};
        fy = g - 2 - lift;
        fx = ankle.x;
      }
      Leg(f, p, b, hip, knee, ankle, !near);
      Foot(f, p, fx, fy, 1, !near, false);
    }
    return;
  }
  bool front = facing == 2;
  for (int i = 0; i < 2; ++i) {
    float x = b.cx + (i ? 3.2f : -3.2f);
    bool stepping = (phase == 1 && i == 0) || (phase == 2 && i == 1);
    bool pushing = phase != 0 && !stepping;
    // Toward the viewer a foot lands lower; away from him it rises.
    bool toward = front ? stepping : pushing;
    float ay = g - 3.5f + (toward ? 1.0f : 0) - (phase && !toward ? 2.5f : 0);
    float ax = x + (toward ? (i ? 0.4f : -0.4f) : 0);
    Pt knee{(x + ax) / 2, (b.hip + ay) / 2};
    Leg(f, p, b, {x, b.hip}, knee, {ax, ay}, !toward && phase);
    float fy = ay + 1.8f;
    if (phase && !toward) {
      // The far foot: from the front only its toe shows, from behind its sole.
      Foot(f, p, ax, fy - 0.3f, 0, true, false);
    } else {
      // From behind, the foot coming back toward the viewer shows its sole.
      Foot(f, p, ax + (i ? 0.4f : -0.4f), fy, 0, false, !front && phase);
    }
  }
}

void Legs(Image& f, const Person& p, const Body& b, int facing, int phase) {
  if (p.robe) {
    // Feet only, peeking under the hem.
    float s = facing == 1 ? (phase == 1 ? 3 : phase == 2 ? -3 : 0) : 0;
    if (facing == 1) {
      ShadedEllipse(f, b.cx + s + 2, b.ground - 1.5f, 3.2f, 1.8f, p.shoes);
      ShadedEllipse(f, b.cx - s + 1, b.ground - 1.5f, 3.2f, 1.8f, shade(p.shoes, 0.85f));
    } else {
      float lift1 = phase == 1 ? 1.5f : 0, lift2 = phase == 2 ? 1.5f : 0;
      ShadedEllipse(f, b.cx - 3.5f, b.ground - 1.5f - lift1, 2.8f, 1.8f, p.shoes);
      ShadedEllipse(f, b.cx + 3.5f, b.ground - 1.5f - lift2, 2.8f, 1.8f, p.shoes);
    }
    return;
  }
  Col leg = p.bottom;
  if (p.stride) {
    StrideLegs(f, p, b, facing, phase);
    return;
  }
  if (facing == 1) {
    float s = phase == 1 ? 4.5f : phase == 2 ? -4.5f : 0;
    // Far leg first, a little darker.
    float fx = b.cx - s * 0.9f, nx = b.cx + s;
    float farLift = (phase != 0 && s < 0) ? 0 : (phase ? 1.5f : 0);
    float nearLift = (phase != 0 && s > 0) ? 0 : (phase ? 1.5f : 0);
    ShadedCapsule(f, b.cx - 0.5f, b.hip, fx - 0.5f, b.ground - 3 - farLift, b.legR, shade(leg, 0.8f));
    ShadedEllipse(f, fx + 1.0f, b.ground - 1.8f - farLift, 3.4f, 1.9f, shade(p.shoes, 0.8f));
    ShadedCapsule(f, b.cx + 0.5f, b.hip, nx + 0.5f, b.ground - 3 - nearLift, b.legR, leg);
    ShadedEllipse(f, nx + 2.0f, b.ground - 1.8f - nearLift, 3.4f, 1.9f, p.shoes);
  } else {
    // Facing up or down: one foot lifts on each stride frame.
    float lift[2] = {phase == 1 ? 2.5f : 0, phase == 2 ? 2.5f : 0};
    float xs[2] = {b.cx - 3.2f, b.cx + 3.2f};
    for (int i = 0; i < 2; ++i) {
      float fy = b.ground - 3 - lift[i];
      ShadedCapsule(f, xs[i], b.hip, xs[i], fy, b.legR, leg);
      ShadedEllipse(f, xs[i] + (i ? 0.4f : -0.4f), fy + 1.5f, 2.9f, 2.0f, p.shoes);
    }
  }
}

void Torso(Image& f, const Person& p, const Body& b, int facing) {
  float w = facing == 1 ? b.torsoW - 3 : b.torsoW;
  float x = b.cx - w / 2;
  if (p.robe) {
    float hem = b.ground - 2;
    float spread = facing == 1 ? 2.5f : 3.5f;
    ShadedPoly(f, {{x, b.torsoTop + 1}, {x + w, b.torsoTop + 1}, {x + w + spread, hem}, {x - spread, hem}}, p.top);
  } else {
    ShadedBox(f, x, b.torsoTop, w, b.torsoH, p.top, 3);
    if (p.tunic) {
      // Below the belt the tunic flares into a short pleated skirt over the
      // thighs; the pleats are shaded on the side away from the light.
      float top = b.hip - 4, hem = b.hip + 4;
      float spread = facing == 1 ? 1.5f : 2.5f;
      ShadedPoly(f, {{x, top}, {x + w, top}, {x + w + spread, hem}, {x - spread, hem}}, p.top);
      Col fold = shade(p.top, 0.7f), lit = shade(p.top, 1.25f);
      for (float px : facing == 1 ? std::vector<float>{-1.5f, 2.5f} : std::vector<float>{-4.0f, 0.0f, 4.0f}) {
        float fx = b.cx + px;
        f.line(int(fx), int(top + 3), int(fx + px * 0.15f), int(hem - 1), fold);
        f.set(int(fx) - 1, int(hem - 1), lit);
      }
      f.hline(int(x - spread + 1), int(x + w + spread - 1), int(hem), shade(p.top, 0.55f));
      // Folds of the shirt over the chest, gathered by the belt.
      if (facing == 2) {
        f.line(int(b.cx - 3), int(b.torsoTop + 6), int(b.cx - 2), int(b.hip - 5), fold);
        f.line(int(b.cx + 3), int(b.torsoTop + 7), int(b.cx + 2), int(b.hip - 5), fold);
        f.vline(int(b.cx), int(b.torsoTop + 2), int(b.torsoTop + 5), fold);  // the neck's lacing
        f.set(int(b.cx) - 1, int(b.torsoTop + 3), lit);
        f.set(int(b.cx) + 1, int(b.torsoTop + 4), lit);
      } else if (facing == 1) {
        f.line(int(b.cx - 2), int(b.torsoTop + 5), int(b.cx - 1), int(b.hip - 5), fold);
      } else {
        f.line(int(b.cx - 1), int(b.torsoTop + 5), int(b.cx), int(b.hip - 5), fold);
      }
    }
    if (p.skirt) {
      float hem = b.ground - 4;
      float spread = facing == 1 ? 2 : 3;
      ShadedPoly(f, {{x + 0.5f, b.hip - 4}, {x + w - 0.5f, b.hip - 4}, {x + w + spread, hem}, {x - spread, hem}},
                 p.bottom);
      // Hem line.
      f.hline(int(x - spread + 1), int(x + w + spread - 1), int(hem) - 1, shade(p.bottom, 0.7f));
    }
  }
  if (p.coat && p.robe) {
    // The coat's lapels open on a shirt of the sash's colour, a seam down the
    // front with buttons, pockets at the hips; from behind a vent.
    Col seam = shade(p.top, 0.72f), shirt = p.belt.a ? p.belt : rgb(120, 150, 200);
    float t = b.torsoTop + 1, hem = b.ground - 2;
    if (facing == 2) {
      FlatPoly(f, {{b.cx - 2.5f, t}, {b.cx + 2.5f, t}, {b.cx + 0.5f, t + 5}}, shirt);
      f.line(int(b.cx - 3), int(t), int(b.cx), int(t + 5), seam);
      f.line(int(b.cx + 2), int(t), int(b.cx), int(t + 5), seam);
      f.vline(int(b.cx), int(t + 6), int(hem - 1), seam);
      for (int k = 0; k < 3; ++k) f.set(int(b.cx) + 1, int(t + 7 + k * 3), shade(p.top, 0.5f));
      f.hline(int(b.cx - 6), int(b.cx - 3), int(b.hip + 1), seam);
      f.hline(int(b.cx + 3), int(b.cx + 5), int(b.hip + 1), seam);
    } else if (facing == 1) {
      f.line(int(b.cx + 3), int(t + 1), int(b.cx + 2), int(t + 5), seam);
      f.line(int(b.cx + 2), int(t + 6), int(b.cx + 4), int(hem - 1), seam);
      f.hline(int(b.cx - 2), int(b.cx + 1), int(b.hip + 1), seam);
    } else {
      f.vline(int(b.cx), int(b.hip + 1), int(hem - 1), seam);
      f.hline(int(b.cx - 4), int(b.cx + 3), int(b.hip - 3), seam);
    }
  }
  if (p.apron && facing != 0) {
    float ax = facing == 1 ? b.cx : b.cx - 5;
    float aw = facing == 1 ? 5 : 10;
    ShadedBox(f, ax, b.torsoTop + 6, aw, b.hip - b.torsoTop + 3, p.apronCol, 1);
  }
  if (p.belt.a) {
    int by = int(b.hip - 3);
    f.hline(int(x), int(x + w - 1), by, p.belt);
    f.hline(int(x), int(x + w - 1), by + 1, shade(p.belt, 0.7f));
    if (facing == 2) f.rect(int(b.cx - 1), by, 2, 2, rgb(230, 200, 90));
  }
  if (p.shawl.a) {
    // Draped over the shoulders: a point down the back, the ends meeting in
    // front.
    float t = b.torsoTop - 0.5f;
    std::vector<Pt> sh;
    if (facing == 1) sh = {{x - 1, t}, {x + w + 1, t}, {x + w + 1, t + 5}, {x + 2, t + 8}, {x - 1.5f, t + 6}};
    else if (facing == 0) sh = {{x - 1.5f, t}, {x + w + 1.5f, t}, {x + w + 1, t + 4}, {b.cx, t + 11}, {x - 1, t + 4}};
    else
      sh = {{x - 1.5f, t},     {x + w + 1.5f, t}, {x + w + 0.5f, t + 6},
            {b.cx + 1, t + 9}, {b.cx - 1, t + 9}, {x - 0.5f, t + 6}};
    ShadedPoly(f, sh, p.shawl);
    if (facing == 2) f.vline(int(b.cx), int(t + 3), int(t + 8), shade(p.shawl, 0.6f));
  }
  if (p.pauldrons) {
    if (facing == 1) {
      ShadedEllipse(f, b.cx, b.torsoTop + 2.5f, 4.5f, 3.5f, p.armour);
    } else {
      ShadedEllipse(f, x + 0.5f, b.torsoTop + 2.5f, 4, 3.5f, p.armour);
      ShadedEllipse(f, x + w - 0.5f, b.torsoTop + 2.5f, 4, 3.5f, p.armour);
      if (facing == 2) {
        f.hline(int(b.cx - 3), int(b.cx + 2), int(b.torsoTop + 3), shade(p.armour, 0.8f));
      }
    }
  }
}

void Arm(Image& f, const Person& p, const Body& b, float sx, float hx, float hy, bool far) {
  Col c = far ? shade(p.top, 0.8f) : p.top;
  ShadedCapsule(f, sx, b.torsoTop + 3, hx, hy - 2, b.armR, c);
  ShadedEllipse(f, hx, hy, b.armR + 0.3f, b.armR + 0.3f, far ? shade(p.skin, 0.85f) : p.skin);
}

void HeldItem(Image& f, const Person& p, const Body& b, int facing, float hx, float hy) {
  auto metal = rgb(210, 214, 226);
  auto wood = rgb(150, 100, 56);
  switch (p.held) {
    case Held::Staff:
      ShadedCapsule(f, hx, hy - 22, hx, b.ground - 1, 1.2f, wood, true);
      ShadedEllipse(f, hx, hy - 23, 2.8f, 2.8f, rgb(120, 200, 250));
      break;
    case Held::Stick:
      // A plain walking staff taller than its bearer, knotted at the top,
      // held out beside the body.
      hx += facing == 1 ? 3 : 1.5f;
      ShadedCapsule(f, hx, hy - 27, hx, b.ground - 1, 1.1f, wood, true);
      ShadedEllipse(f, hx, hy - 27, 1.8f, 1.6f, shade(wood, 0.9f));
      f.set(int(hx), int(hy - 16), shade(wood, 0.6f));
      break;
    case Held::Cane:
      ShadedCapsule(f, hx + 1, hy - 2, hx + 2, b.ground - 1, 1.0f, wood, true);
      f.thickLine(hx - 1, hy - 2, hx + 2, hy - 3, 1.0f, wood);
      break;
    case Held::Trident: {
      ShadedCapsule(f, hx, hy - 24, hx, b.ground - 2, 1.0f, rgb(70, 50, 50), true);
      Col iron = rgb(150, 150, 166);
      f.hline(int(hx - 4), int(hx + 4), int(hy - 24), iron);
      for (int k : {-4, 0, 4}) {
        f.vline(int(hx + k), int(hy - 30 + (k ? 1 : 0)), int(hy - 24), iron);
        f.set(int(hx + k), int(hy - 31 + (k ? 1 : 0)), shade(iron, 1.4f));
      }
      break;
    }
    case Held::Spear:
      ShadedCapsule(f, hx, hy - 26, hx, b.ground - 2, 1.0f, wood, true);
      f.poly({{hx - 2.5f, hy - 25}, {hx + 0.5f, hy - 33}, {hx + 3.5f, hy - 25}}, metal);
      break;
    case Held::Sword:
      if (facing == 2 || facing == 1) {
        // Carried at the side, point down.
        ShadedBox(f, hx - 1, hy + 1, 2.5f, 11, metal, 0.5f);
        f.rect(int(hx - 3), int(hy), 6, 2, rgb(200, 160, 60));
      }
      break;
    case Held::Harp: {
      float x = facing == 1 ? hx + 1 : hx - 2;
      f.thickLine(x, hy - 9, x, hy + 3, 1.2f, rgb(230, 190, 70));
      f.thickLine(x, hy - 9, x + 6, hy - 5, 1.2f, rgb(230, 190, 70));
      f.thickLine(x + 6, hy - 5, x + 2, hy + 3, 1.2f, rgb(200, 150, 50));
      for (int k = 1; k < 5; ++k) f.vline(int(x + k), int(hy - 8 + k), int(hy + 2), rgb(250, 246, 220));
      break;
    }
    case Held::Bag:
      ShadedBox(f, hx - 4, hy, 8, 7, rgb(100, 60, 40), 1.5f);
      f.hline(int(hx - 2), int(hx + 1), int(hy - 1), rgb(60, 40, 30));
      f.rect(int(hx - 1), int(hy + 2), 2, 2, rgb(230, 200, 90));
      break;
    case Held::Basket:
      ShadedBox(f, hx - 5, hy - 1, 10, 6, rgb(190, 150, 80), 2);
      f.ellipse(hx - 2, hy - 1, 2, 1.5f, rgb(220, 60, 50));
      f.ellipse(hx + 2, hy - 1, 2, 1.5f, rgb(240, 200, 60));
      break;
    case Held::Pickaxe:
      ShadedCapsule(f, hx, hy + 3, hx + 1, hy - 14, 1.1f, wood, true);
      f.thickLine(hx - 5, hy - 12, hx + 7, hy - 15, 1.3f, rgb(150, 150, 160));
      break;
    case Held::Book:
      ShadedBox(f, hx - 3.5f, hy - 3, 7, 8, rgb(140, 40, 50), 1);
      f.vline(int(hx + 2), int(hy - 2), int(hy + 4), rgb(240, 230, 200));
      break;
    case Held::Axe:
      ShadedCapsule(f, hx, hy + 4, hx, hy - 16, 1.3f, wood, true);
      ShadedPoly(f, {{hx, hy - 16}, {hx + 8, hy - 20}, {hx + 9, hy - 9}, {hx, hy - 11}}, metal);
      f.line(int(hx + 8), int(hy - 19), int(hx + 9), int(hy - 10), rgb(250, 250, 250));
      break;
    case Held::Club:
      ShadedCapsule(f, hx, hy + 2, hx + 2, hy - 14, 2.6f, rgb(130, 90, 50), true);
      f.set(int(hx + 1), int(hy - 10), rgb(80, 50, 30));
      f.set(int(hx + 3), int(hy - 6), rgb(80, 50, 30));
      break;
    case Held::Halberd:
      ShadedCapsule(f, hx, hy - 30, hx, b.ground - 1, 1.3f, rgb(90, 70, 60), true);
      ShadedPoly(f, {{hx, hy - 28}, {hx + 8, hy - 31}, {hx + 9, hy - 20}, {hx, hy - 22}}, rgb(220, 200, 120));
      f.poly({{hx - 2, hy - 30}, {hx + 0.5f, hy - 40}, {hx + 3, hy - 30}}, rgb(230, 220, 160));
      break;
    case Held::Dagger: f.thickLine(hx, hy, hx + 3, hy + 6, 0.8f, metal); break;
    default: break;
  }
}

// A sword held point down in a fist at (hx, hy): a gold pommel over the fist,
// a cross-guard under it and a blade lit along its left edge; lean tips the
// point forward (pixels across per pixel down).
void SwordInHand(Image& f, float hx, float hy, float lean) {
  Col gold = rgb(220, 176, 70), steel = rgb(196, 204, 222);
  f.rect(int(hx - 1), int(hy - 3), 2, 2, gold);
  f.set(int(hx - 1), int(hy - 3), shade(gold, 1.3f));
  int gy = int(hy + 2);
  f.hline(int(hx - 2.5f + lean * 2), int(hx + 2.5f + lean * 2), gy, gold);
  f.set(int(hx - 2.5f + lean * 2), gy, shade(gold, 1.3f));
  f.set(int(hx + 2.5f + lean * 2), gy, shade(gold, 0.7f));
  for (int k = 1; k <= 11; ++k) {
    int x = int(std::floor(hx - 0.5f + lean * (2 + k))), y = gy + k;
    if (k == 11) {
      f.set(x, y, shade(steel, 0.8f));  // the point
      break;
    }
    f.set(x, y, shade(steel, 1.25f));
    f.set(x + 1, y, k < 3 ? shade(steel, 0.7f) : shade(steel, 0.85f));
  }
}

// The hero's kite shield, lit from the upper left. From the front: a steel
// rim round a coloured face with a gold cross. From behind: the rim round
// planks of wood, the hollow back of the boss in the middle and two leather
// straps riveted across. Angled (held out before the chest, or on the arm
// nearest the viewer): a narrower face with the cross drawn in perspective,
// the rim's lit edge along the top and the leading side and the rim's
// thickness in shadow along the trailing side.
void KiteShield(Image& f, const Person& p, float cx, float top, float w, float h, ShieldView view) {
  float hw = w / 2;
  std::vector<Pt> outer{
      {cx - hw, top}, {cx + hw, top}, {cx + hw, top + h * 0.45f}, {cx, top + h}, {cx - hw, top + h * 0.45f}};
  ShadedPoly(f, outer, p.armour);
  std::vector<Pt> inner{{cx - hw + 1, top + 1},
                        {cx + hw - 1, top + 1},
                        {cx + hw - 1, top + h * 0.45f},
                        {cx, top + h - 2},
                        {cx - hw + 1, top + h * 0.45f}};
  Col rimLit = shade(p.armour, 1.3f), rimDark = shade(p.armour, 0.62f);
  // The rim's light: along the top and down the left side to the shoulder of
  // the point; its shade along the right side and the lower right edge.
  auto rimLight = [&](float left, float right) {
    f.hline(int(left), int(right) - 1, int(top), rimLit);
    f.vline(int(left), int(top), int(top + h * 0.45f), rimLit);
    f.vline(int(right), int(top + 1), int(top + h * 0.45f), rimDark);
    f.line(int(right), int(top + h * 0.45f), int(cx), int(top + h - 1), rimDark);
  };
  Col gold = rgb(226, 184, 72);
  if (view == ShieldView::Back) {
    Col wood = rgb(146, 100, 60);
    ShadedPoly(f, inner, wood, false);
    // Planks: a dark seam between two, the plank left of it lit along the
    // seam; the lit top edge of the planks under the rim.
    float half = hw - 1;
    for (float x : {cx - half * 0.4f, cx + half * 0.5f}) {
      float d = std::min(1.0f, std::abs(x + 0.5f - cx) / half);
      int y1 = int(top + h * 0.45f + (1 - d) * (h * 0.55f - 2) - 1.5f);
      f.vline(int(x), int(top + 5), y1, shade(wood, 0.7f));
      f.vline(int(x) - 1, int(top + 5), y1 - 1, shade(wood, 1.15f));
    }
    f.hline(int(cx - hw + 1), int(cx + hw - 2), int(top + 1), shade(wood, 1.3f));
    // Two leather straps across, lit along their top edge and riveted at
    // the rim; between them the back of the boss, a round iron plate lit on
    // its upper left, with the hand grip across it.
    Col leather = rgb(96, 60, 38);
    float s1 = top + 3, s2 = top + h * 0.58f;
    for (float sy : {s1, s2}) {
      float in = sy > top + h * 0.45f ? (sy - top - h * 0.45f) * half / (h * 0.55f - 1) : 0;
      int x0 = int(cx - half + in + 0.5f), x1 = int(cx + half - in - 0.5f);
      f.hline(x0, x1, int(sy), shade(leather, 1.3f));
      f.hline(x0, x1, int(sy) + 1, shade(leather, 0.7f));
      f.set(x0, int(sy), shade(p.armour, 1.2f));
      f.set(x1, int(sy), shade(p.armour, 0.85f));
    }
    float by = (s1 + s2) / 2 + 1;
    ShadedEllipse(f, cx, by, 2.4f, 2.0f, shade(p.armour, 0.85f), false);
    f.set(int(cx - 2), int(by - 1), shade(p.armour, 1.3f));
    // The hand grip runs down across the boss from strap to strap.
    f.vline(int(cx), int(s1) + 2, int(s2) - 1, leather);
    f.vline(int(cx) - 1, int(s1) + 2, int(s2) - 1, shade(leather, 1.35f));
    rimLight(cx - hw, cx + hw - 1);
    return;
  }
  ShadedPoly(f, inner, p.shield, false);
  if (view == ShieldView::Front) {
    f.vline(int(cx), int(top + 2), int(top + h - 4), gold);
    f.hline(int(cx - hw + 2), int(cx + hw - 2), int(top + 4), gold);
    f.set(int(cx), int(top + 4), shade(gold, 1.3f));
    f.vline(int(cx) + 1, int(top + 5), int(top + h - 5), shade(gold, 0.65f));
    rimLight(cx - hw, cx + hw - 1);
    return;
  }
  // Angled: the face turned away toward the right; the right rim shows its
  // thickness in shadow, the cross's upright sits left of the middle and its
  // arm is foreshortened.
  f.vline(int(cx + hw - 1), int(top + 1), int(top + h * 0.45f), shade(p.armour, 0.5f));
  f.line(int(cx + hw - 1), int(top + h * 0.45f), int(cx), int(top + h - 1), shade(p.armour, 0.5f));
  f.vline(int(cx - hw + 1), int(top + 2), int(top + h * 0.45f), shade(p.shield, 1.3f));  // the face's lit edge
  float ux = cx - hw * 0.2f;
  f.vline(int(ux), int(top + 2), int(top + h - 4), gold);
  f.hline(int(cx - hw + 2), int(cx + hw - 2), int(top + 4), gold);
  f.set(int(ux), int(top + 4), shade(gold, 1.3f));
  f.vline(int(ux) + 1, int(top + 5), int(top + h - 5), shade(gold, 0.65f));
  f.hline(int(cx - hw), int(cx + hw - 2), int(top), rimLit);
  f.vline(int(cx - hw), int(top), int(top + h * 0.45f), rimLit);
}

void Eyes(Image& f, const Person& p, float x, float y, bool both, float sep) {
  Col e = p.eyes;
  auto eye = [&](int ex) {
    if (p.ribs) {  // empty sockets
      f.rect(ex - 1, int(y) - 1, 3, 3, rgb(30, 20, 30));
      if (p.glowEyes.a) f.set(ex, int(y), p.glowEyes);
      return;
    }
    if (p.glowEyes.a) {
      f.set(ex, int(y), p.glowEyes);
      f.set(ex, int(y) + 1, shade(p.glowEyes, 0.7f));
      f.set(ex, int(y) - 1, shade(p.skin, 0.45f));  // scowl
      return;
    }
    if (p.fineFace) {
      // A dark pupil over a lit iris, and a brow of the hair's darkest tone
      // one row above the lid.
      f.set(ex, int(y), rgb(24, 20, 40));
      f.set(ex, int(y) + 1, e);
      f.set(ex, int(y) - 1, shade(p.skin, 0.82f));
      return;
    }
    f.set(ex, int(y), e);
    f.set(ex, int(y) + 1, e);
    f.set(ex, int(y) - 1, shade(p.skin, 0.7f));  // brow shadow
  };
  // Lashes: a dark flick at the outer corner of each eye.
  auto lash = [&](int ex, int dir) {
    if (p.lashes) f.set(ex + dir, int(y) - 1, e);
  };
  if (both) {
    eye(int(x - sep));
    eye(int(x + sep - 1));
    lash(int(x - sep), -1);
    lash(int(x + sep - 1), 1);
  } else {
    eye(int(x));
    lash(int(x), 1);
  }
  (void)both;
}

// The hero's unruly hair seen from the front or behind: five tufts of
// different heights sweeping up and out from the crown, each lit on its
// upper left and parted from the next by a dark line, with a sheen along the
// lit side of the crown.
void HeroTufts(Image& f, const Person& p, float cx, float cy, bool back) {
  struct Tuft {
    Pt a, tip, b;
  } tufts[] = {{{-9, -2}, {-11.5f, -8.5f}, {-3.5f, -6}},
               {{-8, -5}, {-6.5f, -13.5f}, {0.5f, -6}},
               {{-4, -6}, {1, -15}, {5, -6}},
               {{0, -6}, {7, -13}, {9, -3.5f}},
               {{5, -5}, {11, -8}, {9, -1}}};
  Col hi = shade(p.hair, 1.5f);
  for (const Tuft& t : tufts) {
    float sx = back ? -1 : 1;  // behind, the tufts sweep the other way
    std::vector<Pt> pts{
        {cx + sx * t.a.x, cy + t.a.y}, {cx + sx * t.tip.x, cy + t.tip.y}, {cx + sx * t.b.x, cy + t.b.y}};
    if (back) std::swap(pts[0], pts[2]);
    ShadedPoly(f, pts, p.hair);
    // Highlight from the middle of the lit edge toward the tip.
    // A short highlight just inside the lit edge, below the tip.
    Pt l = pts[0].x < pts[2].x ? pts[0] : pts[2];
    for (float t : {0.35f, 0.5f, 0.65f}) {
      float x = pts[1].x + (l.x - pts[1].x) * t + 1.2f, y = pts[1].y + (l.y - pts[1].y) * t + 0.5f;
      if (f.get(int(x), int(y)).a) f.set(int(x), int(y), hi);
    }
  }
  for (int x = int(cx - 5); x <= int(cx); ++x)
    if (f.get(x, int(cy - 6)).a) f.set(x, int(cy - 6), hi);
}

// The back of the hero's head: a round crown of hair, lit on the upper left
// and narrowing to the nape, the ears showing either side, two parting lines
// from the crown and a few soft points over the neck.
void HeroBackHair(Image& f, const Person& p, float cx, float cy, float r) {
  Col hair = p.hair, hi = shade(hair, 1.32f), lo = shade(hair, 0.78f), deep = shade(hair, 0.6f);
  float hcy = cy - 0.8f, rx = r + 0.3f, ry = r + 0.5f;
  auto inside = [&](int x, int y) {
    float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - hcy) / ry;
    if (dy > 0) dx *= 1 + dy * dy * 0.35f;  // narrower toward the nape
    return dx * dx + dy * dy <= 1;
  };
  for (int y = int(hcy - ry - 1); y <= int(hcy + ry + 1); ++y)
    for (int x = int(cx - rx - 1); x <= int(cx + rx + 1); ++x) {
      if (!inside(x, y)) continue;
      float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - hcy) / ry;
      float light = -0.65f * dx - 0.75f * dy;
      bool rim = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y + 1);
      Col c = light > 0.45f ? hi : light > -0.2f ? hair : light > -0.7f ? lo : deep;
      if (rim && light < 0.2f) c = deep;
      f.set(x, y, c);
    }
  // Locks from the whorl on the crown, curving out and down.
  float wx = cx + 1, wy = hcy - ry * 0.45f;
  for (float end : {-0.55f, 0.45f}) {
    float ex = cx + end * rx, ey = hcy + ry * 0.9f;
    for (int i = 1; i <= 10; ++i) {
      float t = i / 10.0f;
      float x = wx + (ex - wx) * t, y = wy + (ey - wy) * t;
      if (!inside(int(x), int(y)) || t < 0.3f) continue;
      f.set(int(x), int(y), end < 0 ? lo : deep);
    }
  }
  // The ears just showing at the hair's edge, at the height of the eyes.
  for (int ex : {int(cx - rx) - 1, int(cx + rx)}) {
    f.set(ex, int(cy + 1), shade(p.skin, 0.9f));
    f.set(ex, int(cy + 2), shade(p.skin, 0.72f));
  }
  // Soft points of hair over the nape.
  int by = int(hcy + ry);
  for (int dx : {-4, -1, 2}) {
    if (f.get(int(cx) + dx, by).a) f.set(int(cx) + dx, by + 1, dx < 0 ? lo : deep);
  }
}

// Long hair and veils hang behind the body when seen from the front or side;
// drawn before the torso.
void HairBehind(Image& f, const Person& p, const Body& b, int facing) {
  if (facing == 0) return;
  float cx = b.cx, cy = b.headCy, r = b.headR;
  bool side = facing == 1;
  if (p.hat == Hat::Veil) {
    ShadedBox(f, cx - r - 2, cy + 2, 2 * r + 4, 12, p.hatCol, 3);
    return;
  }
  if (p.hat == Hat::Hood) return;
  if (p.hairStyle == HairStyle::Long) {
    if (side) ShadedBox(f, cx - 8, cy - 2, 9, 16, p.hair, 3);
    else ShadedBox(f, cx - r - 0.5f, cy - 1, 2 * r + 1, 16, p.hair, 3);
  } else if (p.hairStyle == HairStyle::Ponytail && side) {
    ShadedCapsule(f, cx - 7, cy - 1, cx - 9, cy + 9, 2.5f, p.hair);
  }
}

// A hood over the head with an opening for the face.
void HoodOver(Image& f, const Person& p, const Body& b, bool side) {
  float cx = side ? b.cx + 1 : b.cx, cy = b.headCy, r = b.headR;
  Image h(64, 64);
  ShadedEllipse(h, side ? cx - 1.5f : cx, cy, r + 2, r + 2.2f, p.hatCol, false);
  float ox = side ? cx + 3.5f : cx, oy = cy + 2.5f, orx = side ? 5.5f : r - 2.2f, ory = r - 2.8f;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      float dx = (x + 0.5f - ox) / orx, dy = (y + 0.5f - oy) / ory;
      if (dx * dx + dy * dy < 1) h.set(x, y, kClear);
      // The inner rim in shadow along the brow and cheeks only; below the
      // chin it would read as a beard.
      else if (dx * dx + dy * dy < 1.45f && h.get(x, y).a && y > oy - ory && y < oy + 1.5f)
        h.set(x, y, shade(p.hatCol, 0.6f));
    }
  f.blit(h, 0, 0);
}

// Under a hooded chin the cloak is fastened with a clasp: cloth in the light,
// one soft row of shadow under the jaw and the cloak's edges parting below
// the clasp, not a dark band that reads as a beard. x is the face's middle
// (from the front) or the back of the jaw (in profile).
void CloakUnderChin(Image& f, const Person& p, const Body& b, float x0, bool side) {
  float cy = b.headCy, r = b.headR;
  float cx = side ? x0 + 3 : x0;
  Col warm = mix(p.skin, rgb(150, 70, 60), 0.22f);
  auto isSkin = [&](Col c) {
    return (c.r == p.skin.r && c.g == p.skin.g && c.b == p.skin.b) ||
           (c.r == warm.r && c.g == warm.g && c.b == warm.b) ||
           (c.r == shade(p.skin, 0.8f).r && c.g == shade(p.skin, 0.8f).g);
  };
  // The chin: the lowest row of skin down the face's middle.
  int chin = int(cy);
  for (int y = int(cy); y <= int(cy + r + 2); ++y)
    for (int x = int(cx - 2); x <= int(cx + 1); ++x)
      if (isSkin(f.get(x, y))) chin = y;
  Col lit = shade(p.top, 1.28f), mid = p.top;
  // Down to the hood's lower edge, which would otherwise draw a dark seam
  // across the chest.
  int last = int(cy + r + 4);
  for (int y = chin + 1; y <= last; ++y)
    for (int x = int(cx - 5); x <= int(cx + 4); ++x) {
      Col c = f.get(x, y);
      if (!c.a) continue;
      if (side && x > int(cx + 3) && y < chin + 3) continue;  // keep the profile's outline
      if (y == chin + 1) f.set(x, y, mid);                    // the jaw's soft shadow
      else f.set(x, y, x < cx ? lit : mid);
    }
  int clasp = side ? int(cx + 2) : int(cx - 1);
  f.rect(clasp, chin + 2, 2, 2, rgb(210, 170, 80));
  f.set(clasp, chin + 2, rgb(250, 220, 130));
  if (!side) {
    f.line(int(cx - 1), chin + 4, int(cx - 3), int(b.torsoTop + 6), shade(p.top, 0.7f));
    f.line(int(cx), chin + 4, int(cx + 2), int(b.torsoTop + 6), shade(p.top, 0.7f));
  } else {
    f.line(clasp + 1, chin + 4, clasp + 2, int(b.torsoTop + 7), shade(p.top, 0.7f));
  }
}

// Combed hair in strands: over the pixels of the hair mask, dark lines fan
// from the parting at (px, top) down to the hairline (one every three or
// four pixels), those on the lit left side with a lit line beside them; on
// the upper left of the head a sheen breaks the strands. dir tilts the strands (-1 combed back
// toward the left in profile, 0 straight down).
void HairStrands(Image& f, const Image& mask, Col hair, float px, float top, float bottom, float left, float right,
                 float dir) {
  Col dark = shade(hair, 0.7f), lit = shade(hair, 1.32f), sheen = shade(hair, 1.5f);
  auto on = [&](int x, int y) { return mask.get(x, y).a >= 128; };
  float litEdge = left + (right - left) * 0.45f;
  for (float x = left + 1.5f; x <= right - 1; x += 3.5f) {
    float x0 = px + (x - px) * 0.35f, x1 = x + dir * 3;
    int steps = int(bottom - top);
    int px0 = int(x0);
    for (int i = 1; i <= steps; ++i) {
      float t = float(i) / steps;
      int sx = int(x0 + (x1 - x0) * t * t), sy = int(top + i);
      // Where the strand slants more than a pixel a row it runs along the
      // row, so it stays one unbroken line.
      int from = px0 == sx ? sx : px0 + (sx > px0 ? 1 : -1);
      for (int xx = std::min(from, sx); xx <= std::max(from, sx); ++xx) {
        if (t < 0.2f || !on(xx, sy)) continue;
        f.set(xx, sy, dark);
        if (x < litEdge && t < 0.7f && xx == std::min(from, sx) && on(xx - 1, sy)) f.set(xx - 1, sy, lit);
      }
      px0 = sx;
    }
  }
  // The sheen: a short bright arc on the crown's lit side.
  for (int i = 0; i < 4; ++i) {
    int sx = int(left + (px - left) * 0.35f + i), sy = int(top + 2.5f - (i == 1 || i == 2 ? 1 : 0));
    if (on(sx, sy)) f.set(sx, sy, sheen);
  }
}

// Hair and hats. back = seen from behind, side = profile to the right.
void Head(Image& f, const Person& p, const Body& b, int facing) {
  float cx = b.cx, cy = b.headCy, r = b.headR;
  bool side = facing == 1, back = facing == 0;
  float hx = side ? cx + 1 : cx;
  Col hair = p.hair;
  bool hood = p.hat == Hat::Hood || p.hat == Hat::Veil;
  Col hoodCol = p.hatCol;

  if (hood && !back) {
    ShadedEllipse(f, hx - (side ? 1.5f : 0), cy + 1, r + 2, r + 2.5f, hoodCol);
  }
  // The head itself.
  ShadedEllipse(f, hx, cy, r, r - 0.3f, p.skin);
  if (!side && !back) {
    // The face in even light with a warm shadow down its right side only:
    // the ellipse's own shading would put a dark band under the face that
    // reads as a beard.
    Col warm = mix(p.skin, rgb(150, 70, 60), 0.22f);
    for (int y = int(cy - r); y <= int(cy + r); ++y)
      for (int x = int(cx - r); x <= int(cx + r); ++x) {
        float dx = (x + 0.5f - cx) / r, dy = (y + 0.5f - cy) / (r - 0.3f);
        float d = dx * dx + dy * dy;
        if (d < 0.7f) f.set(x, y, dx > 0.5f ? warm : p.skin);
        else if (d < 1.0f && f.get(x, y).a && dy > -0.3f) f.set(x, y, warm);
      }
  }

  if (back) {
    if (hood) {
      ShadedEllipse(f, cx, cy + 0.5f, r + 2, r + 2.2f, hoodCol);
      if (p.hat == Hat::Veil) ShadedBox(f, cx - r - 2, cy + 2, 2 * r + 4, 12, hoodCol, 3);
      f.vline(int(cx), int(cy - 3), int(cy + 6), shade(hoodCol, 0.75f));
    } else if (p.hairStyle != HairStyle::Bald) {
      if (p.fineFace) HeroBackHair(f, p, cx, cy, r);
      else ShadedEllipse(f, cx, cy - 0.5f, r + 0.6f, r + 0.2f, hair);
      if (p.strands) {
        Image h(64, 64);
        ShadedEllipse(h, cx, cy - 0.5f, r - 0.4f, r - 0.8f, hair, false);
        HairStrands(f, h, hair, cx - 1, cy - r - 1, cy + r, cx - r - 1, cx + r + 1, 0);
      }
      if (p.hairStyle == HairStyle::Long) ShadedBox(f, cx - r, cy, 2 * r, 14, hair, 3);
      if (p.hairStyle == HairStyle::Ponytail) ShadedCapsule(f, cx, cy + 2, cx, cy + 11, 2.5f, hair);
      if (p.hairStyle == HairStyle::Bun) ShadedEllipse(f, cx, cy - 6, 4, 3.5f, hair);
      if (p.hairStyle == HairStyle::Pigtails) {
        ShadedEllipse(f, cx - r - 1, cy + 3, 2.5f, 4.5f, hair);
        ShadedEllipse(f, cx + r + 1, cy + 3, 2.5f, 4.5f, hair);
      }
      if (p.hairStyle == HairStyle::Spiky) {
        if (p.fineFace) HeroTufts(f, p, cx, cy, true);
        else
          for (int k = -1; k <= 1; ++k)
            f.poly({{cx + k * 5 - 3.0f, cy - 5}, {cx + k * 6.5f, cy - 12 + std::abs(k)}, {cx + k * 5 + 3.0f, cy - 5}},
                   hair);
      }
      if (!p.fineFace && !p.strands) {
        // Strands.
        f.line(int(cx - 3), int(cy - 5), int(cx - 4), int(cy + 3), shade(hair, 0.78f));
        f.line(int(cx + 2), int(cy - 6), int(cx + 3), int(cy + 3), shade(hair, 0.78f));
      }
    } else if (!p.pointyEars) {
      f.ellipse(cx, cy + 3, r, 3, shade(p.hair, 1.0f));
    } else {
      f.hline(int(cx - 3), int(cx + 2), int(cy + 5), shade(p.skin, 0.7f));  // the nape's fold
    }
  } else if (side) {
    // Profile: hair over the top and back, the face toward the right.
    if (!hood && p.hairStyle != HairStyle::Bald) {
      Image h(64, 64);
      ShadedEllipse(h, hx - 1.0f, cy - 1.5f, r + 0.5f, r - 0.5f, hair, false);
      for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
          if (x + 0.5f > hx - 0.5f && y + 0.5f > cy - 2.5f) h.set(x, y, kClear);
      f.blit(h, 0, 0);
      if (p.strands) HairStrands(f, h, hair, hx + 1, cy - r - 2, cy + 4, hx - r - 2, hx + 2, -1);
      if (p.hairStyle == HairStyle::Spiky) {
        if (!p.fineFace)
          for (int k = 0; k < 3; ++k)
            f.poly({{hx - 8 + k * 4.0f, cy - 5}, {hx - 10 + k * 4.0f, cy - 11}, {hx - 4 + k * 4.0f, cy - 7}}, hair);
        if (p.fineFace) {
          // In profile the tufts sweep back from the brow over the crown.
          struct Tuft {
            Pt a, tip, b;
          } tufts[] = {{{-9, 0}, {-13, -4}, {-6.5f, -4}},
                       {{-9, -3}, {-12, -11}, {-4, -7}},
                       {{-7, -6}, {-5.5f, -14}, {-1, -7}},
                       {{-3, -7}, {0, -14.5f}, {4, -6}}};
          for (const Tuft& t : tufts) {
            std::vector<Pt> pts{{hx + t.a.x, cy + t.a.y}, {hx + t.tip.x, cy + t.tip.y}, {hx + t.b.x, cy + t.b.y}};
            ShadedPoly(f, pts, hair);
            for (float u : {0.35f, 0.55f}) {
              float x = pts[1].x + (pts[0].x - pts[1].x) * u + 1.2f, y = pts[1].y + (pts[0].y - pts[1].y) * u + 0.5f;
              if (f.get(int(x), int(y)).a) f.set(int(x), int(y), shade(hair, 1.5f));
            }
          }
        }
      }
      if (p.hairStyle == HairStyle::Ponytail) ShadedCapsule(f, cx - 8, cy - 1, cx - 10, cy + 8, 2.5f, hair);
      if (p.hairStyle == HairStyle::Bun) ShadedEllipse(f, cx - 6, cy - 5, 3.5f, 3.5f, hair);
      if (p.hairStyle == HairStyle::Pigtails) ShadedEllipse(f, cx - r, cy + 4, 2.5f, 4.5f, hair);
    } else if (p.hairStyle == HairStyle::Bald && !hood && !p.pointyEars) {
      f.ellipse(hx - 5, cy + 1, 3, 4, p.hair);
    }
    // The face in even light, the jaw line a shade darker, and an ear.
    for (int y = int(cy - 2); y < int(cy + r); ++y)
      for (int x = int(hx); x < int(hx + r); ++x) {
        float dx = (x + 0.5f - hx) / r, dy = (y + 0.5f - cy) / (r - 0.3f);
        float d = dx * dx + dy * dy;
        if (d < 0.62f) f.set(x, y, p.skin);
        else if (d < 1.0f && f.get(x, y).a && !hood) f.set(x, y, shade(p.skin, 0.8f));
      }
    if (!hood) {
      f.set(int(hx - 1), int(cy + 1), p.skin);
      f.set(int(hx - 1), int(cy + 2), shade(p.skin, 0.75f));
      f.set(int(hx), int(cy + 1), shade(p.skin, 0.75f));
    }
    if (hood) HoodOver(f, p, b, true);
    if (p.hat == Hat::Hood) CloakUnderChin(f, p, b, hx, true);
    Eyes(f, p, hx + 4, cy + 1, false, 0);
    f.set(int(hx + r), int(cy + 2), shade(p.skin, 0.85f));  // nose
    if (p.fineFace) {
      f.hline(int(hx + 3), int(hx + 5), int(cy - 1), shade(p.hair, 0.55f));
      f.set(int(hx + 5), int(cy + 2), rgb(250, 250, 250));
      f.set(int(hx + 6), int(cy + 5), mix(p.skin, rgb(150, 60, 60), 0.5f));
    }
    if (p.beard) {
      // From the cheek down to a point over the chest, a moustache above.
      ShadedPoly(
          f, {{hx + 0.5f, cy + 3.5f}, {hx + 7, cy + 3.5f}, {hx + 6, cy + 7}, {hx + 2, cy + 11.5f}, {hx - 0.5f, cy + 6}},
          p.beardCol);
      f.hline(int(hx + 5), int(hx + 8), int(cy + 3), shade(p.beardCol, 0.8f));
      f.line(int(hx + 2), int(cy + 5), int(hx + 3), int(cy + 9), shade(p.beardCol, 0.8f));
      Eyes(f, p, hx + 4, cy + 1, false, 0);
    }
  } else {
    // Front.
    if (!hood && p.hairStyle != HairStyle::Bald) {
      Image h(64, 64);
      ShadedEllipse(h, cx, cy - 1.5f, r + 0.6f, r - 0.2f, hair, false);
      for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
          float dx = (x + 0.5f - cx) / (r - 1.8f), dy = (y + 0.5f - (cy + 3)) / (r - 2.0f);
          // Face opening with a fringe along its top.
          float fringe = (int(x) % 3 == 0) ? 0.6f : 0.0f;
          if (dx * dx + dy * dy < 1 && y > cy - 3 + fringe) h.set(x, y, kClear);
        }
      f.blit(h, 0, 0);
      if (p.strands) HairStrands(f, h, hair, cx - 1.5f, cy - r - 1, cy - 1, cx - r - 1, cx + r + 1, 0);
      if (p.hairStyle == HairStyle::Spiky) {
        if (p.fineFace) HeroTufts(f, p, cx, cy, false);
        else
          for (int k = -1; k <= 1; ++k)
            f.poly({{cx + k * 5 - 3.0f, cy - 6}, {cx + k * 6.5f, cy - 13}, {cx + k * 5 + 3.0f, cy - 6}}, hair);
      }
      if (p.hairStyle == HairStyle::Pigtails) {
        ShadedEllipse(f, cx - r - 1.5f, cy + 3, 2.5f, 4.5f, hair);
        ShadedEllipse(f, cx + r + 1.5f, cy + 3, 2.5f, 4.5f, hair);
      }
      if (p.hairStyle == HairStyle::Bun) ShadedEllipse(f, cx, cy - r - 1, 4, 3, hair);
    } else if (p.hairStyle == HairStyle::Bald && !hood) {
      f.ellipse(cx - r + 1, cy + 1, 2, 3, p.hair);
      f.ellipse(cx + r - 1, cy + 1, 2, 3, p.hair);
    }
    if (hood) HoodOver(f, p, b, false);
    if (p.hat == Hat::Hood) CloakUnderChin(f, p, b, cx, false);
    Eyes(f, p, cx, cy + 1, true, 3.5f);
    if (p.fineFace) {
      // Straight brows set low over the eyes, lower at the inner end: a
      // resolute look; a short mouth.
      Col brow = shade(p.hair, 0.55f);
      int el = int(cx - 3.5f), er = int(cx + 2.5f), by = int(cy - 1);
      f.hline(el - 1, el, by, brow);
      f.set(el + 1, by + 1, brow);
      f.hline(er, er + 1, by, brow);
      f.set(er - 1, by + 1, brow);
      f.set(el - 1, int(cy + 2), rgb(250, 250, 250));  // the whites beside the irises
      f.set(er + 1, int(cy + 2), rgb(250, 250, 250));
      f.hline(int(cx - 1), int(cx), int(cy + 5), mix(p.skin, rgb(150, 60, 60), 0.5f));
      f.set(int(cx), int(cy + 3), shade(p.skin, 0.88f));  // the nose's shadow
    }
    f.set(int(cx - 5), int(cy + 4), mix(p.skin, rgb(240, 120, 120), 0.35f));
    f.set(int(cx + 4), int(cy + 4), mix(p.skin, rgb(240, 120, 120), 0.35f));
    if (p.lashes) f.hline(int(cx - 1), int(cx), int(cy + 5), mix(p.skin, rgb(200, 70, 80), 0.55f));  // lips
    if (p.beard) {
      // Full from cheek to cheek, tapering to a point over the chest; a
      // moustache over the mouth and a few strands.
      ShadedPoly(f,
                 {{cx - 6.5f, cy + 3},
                  {cx + 6, cy + 3},
                  {cx + 5, cy + 7},
                  {cx + 1, cy + 12},
                  {cx - 1.5f, cy + 12},
                  {cx - 5.5f, cy + 7}},
                 p.beardCol);
      f.hline(int(cx - 3), int(cx + 2), int(cy + 4), shade(p.beardCol, 0.72f));
      f.set(int(cx - 4), int(cy + 5), shade(p.beardCol, 0.72f));
      f.set(int(cx + 3), int(cy + 5), shade(p.beardCol, 0.72f));
      f.line(int(cx - 2), int(cy + 7), int(cx - 1), int(cy + 10), shade(p.beardCol, 0.85f));
      f.line(int(cx + 2), int(cy + 7), int(cx + 1), int(cy + 10), shade(p.beardCol, 0.85f));
      // The beard's dark edge runs along the eyes' row: the eyes go on top.
      Eyes(f, p, cx, cy + 1, true, 3.5f);
    }
  }

  // Hats.
  Col hc = p.hatCol;
  float hcx = side ? hx - 0.5f : cx;
  switch (p.hat) {
    case Hat::Cap:
      // The cap sits on the crown, its band just above the brows so the
      // eyes show under it.
      ShadedEllipse(f, hcx, cy - 5, r + 0.5f, 4.2f, hc);
      f.rect(int(hcx - r), int(cy - 2), int(2 * r + 1), 1, shade(hc, 0.75f));
      f.rect(int(hcx - r + 1), int(cy - 3), int(2 * r - 1), 1, shade(hc, 1.15f));
      if (side) {
        f.rect(int(hcx + 3), int(cy - 2), 8, 1, shade(hc, 0.9f));  // the peak
        f.rect(int(hcx + 4), int(cy - 1), 6, 1, shade(hc, 0.6f));
      }
      break;
    case Hat::Feather:
      ShadedEllipse(f, hcx, cy - 3, r + 4, 2.5f, hc);
      ShadedEllipse(f, hcx, cy - 6, r - 2, 4.5f, hc);
      f.thickLine(hcx - 3, cy - 7, hcx - 11, cy - 16, 1.2f, rgb(250, 246, 236));
      f.line(int(hcx - 4), int(cy - 8), int(hcx - 10), int(cy - 15), rgb(220, 80, 80));
      break;
    case Hat::Helmet: {
      // A round steel cap sitting down to the brow: a riveted brim, a nose
      // guard and cheek plates in front, a mail curtain over the nape.
      Image h(64, 64);
      float cut = back ? cy + 1 : cy - 1;
      ShadedEllipse(h, hcx, cy - 2.5f, r + 1, r - 0.3f, hc, false);
      for (int y = int(std::ceil(cut)); y < 64; ++y)
        for (int x = 0; x < 64; ++x) h.set(x, y, kClear);
      f.blit(h, 0, 0);
      int brim = int(cut) - 1;
      f.hline(int(hcx - r - 0.5f), int(hcx + r), brim, shade(hc, 0.72f));
      f.hline(int(hcx - r + 1), int(hcx + r - 1), brim - 1, shade(hc, 1.2f));
      for (int x = int(hcx - r + 1); x <= int(hcx + r - 1); x += 3) f.set(x, brim, shade(hc, 1.35f));
      if (back) {
        Col mail = shade(hc, 0.8f);
        for (int y = brim + 1; y <= int(cy + 5); ++y)
          for (int x = int(cx - r + 1); x <= int(cx + r - 1); ++x)
            if (f.get(x, y).a) f.set(x, y, ((x + y) & 1) ? mail : shade(mail, 0.7f));
      } else if (side) {
        ShadedBox(f, hx - 2, brim, 4, 6, shade(hc, 0.9f), 1);  // cheek plate over the ear
        f.vline(int(hx + r - 1), brim, brim + 3, shade(hc, 0.85f));
      } else {
        f.vline(int(cx), brim, brim + 4, shade(hc, 0.85f));
        f.vline(int(cx) - 1, brim, brim + 3, shade(hc, 1.15f));
        ShadedBox(f, cx - r - 0.5f, brim, 2.5f, 6, shade(hc, 0.95f), 1);
        ShadedBox(f, cx + r - 2, brim, 2.5f, 6, shade(hc, 0.85f), 1);
      }
      f.hline(int(hcx - 4), int(hcx + 1), int(cy - r + 0.5f), shade(hc, 1.4f));  // glint on the dome
      f.rect(int(hcx - 1), int(cy - r - 3), 2, 3, rgb(200, 40, 40));
      break;
    }
    case Hat::Visor: {
      // A great helm: a flat-topped barrel of plate with a ridge down the
      // middle, an eye slit and breathing holes.
      ShadedBox(f, hcx - r - 0.5f, cy - r - 1, 2 * r + 1, 2 * r + 3, hc, 3.5f);
      if (!side) f.vline(int(hcx), int(cy - r), int(cy + r), shade(hc, 1.3f));
      f.hline(int(hcx - r), int(hcx + r), int(cy - 3), shade(hc, 1.35f));
      f.hline(int(hcx - r), int(hcx + r), int(cy + r + 1), shade(hc, 0.6f));
      if (!back) {
        int x0 = side ? int(hx + 1) : int(cx - 6), x1 = side ? int(hx + r) : int(cx + 5);
        f.hline(x0, x1, int(cy + 1), rgb(16, 10, 16));
        f.hline(x0, x1, int(cy + 2), rgb(16, 10, 16));
        Col g = p.glowEyes.a ? p.glowEyes : rgb(255, 60, 40);
        if (side) f.set(int(hx + 5), int(cy + 1), g);
        else {
          f.set(int(cx - 4), int(cy + 1), g);
          f.set(int(cx + 3), int(cy + 1), g);
        }
        for (int k = 0; k < 3; ++k) f.hline(x0 + 2, x1 - 2, int(cy + 4 + k * 2), shade(hc, 0.7f));
      }
      f.poly({{hcx - 1.5f, cy - r - 1}, {hcx + 0.5f, cy - r - 8}, {hcx + 2.5f, cy - r - 1}}, rgb(180, 30, 40));
      break;
    }
    case Hat::Headband:
      // A cloth band round the head: lit along its top edge, turning into
      // shadow where it wraps round the far side.
      f.hline(int(hcx - r), int(hcx + r), int(cy - 4), shade(hc, 1.2f));
      f.hline(int(hcx - r), int(hcx + r), int(cy - 3), hc);
      if (!side) {
        f.rect(int(hcx + r - 1), int(cy - 4), 2, 2, shade(hc, 0.72f));
        f.set(int(hcx - r), int(cy - 3), shade(hc, 0.85f));
      }
      if (side) {
        // The knot behind the head and its two tails streaming back.
        f.thickLine(hcx - r, cy - 3, hcx - r - 5, cy + 1, 0.8f, shade(hc, 0.75f));
        f.thickLine(hcx - r, cy - 3, hcx - r - 4, cy + 4, 0.9f, hc);
        f.rect(int(hcx - r), int(cy - 4), 2, 2, shade(hc, 0.8f));
      }
      if (back) {
        // The knot at the back of the head and its two tails hanging side
        // by side over the hair: clean ribbons two pixels wide, lit on the
        // left and shaded on the right, the longer one drifting left.
        Col dark = shade(hc, 0.68f);
        int kx = int(cx), ky = int(cy - 4);
        f.rect(kx - 2, ky, 4, 2, shade(hc, 0.8f));
        f.set(kx - 1, ky, hc);
        for (int row = 0; row < 6; ++row) {
          int x = kx - 2 - (row >= 3 ? 1 : 0), y = ky + 2 + row;
          f.set(x, y, hc);
          if (row < 5) f.set(x + 1, y, dark);
        }
        for (int row = 0; row < 4; ++row) {
          int y = ky + 2 + row;
          f.set(kx + 1, y, hc);
          if (row < 3) f.set(kx + 2, y, dark);
        }
      }
      break;
    case Hat::Bandana:
      ShadedEllipse(f, hcx, cy - 4, r + 0.4f, r * 0.6f, hc);
      if (back) f.poly({{cx - 2, cy - 1}, {cx + 2, cy - 1}, {cx, cy + 4}}, hc);
      for (int k = -6; k <= 6; k += 4) f.set(int(hcx + k), int(cy - 6), rgb(250, 250, 250));
      break;
    case Hat::Crown:
      f.rect(int(hcx - 5), int(cy - r - 1), 11, 4, rgb(240, 200, 70));
      for (int k = -5; k <= 5; k += 5)
        f.poly({{hcx + k - 1.5f, cy - r - 1}, {hcx + k + 0.5f, cy - r - 5}, {hcx + k + 2.5f, cy - r - 1}},
               rgb(240, 200, 70));
      f.set(int(hcx), int(cy - r + 1), rgb(220, 30, 60));
      break;
    case Hat::MinerHelmet:
      ShadedEllipse(f, hcx, cy - 5, r + 1, 4.5f, hc);
      f.rect(int(hcx - r - 1), int(cy - 2), int(2 * r + 3), 1, shade(hc, 0.75f));
      f.rect(int(hcx - r), int(cy - 3), int(2 * r + 1), 1, shade(hc, 1.2f));
      if (!back) ShadedEllipse(f, side ? hcx + 5 : hcx, cy - 7, 2.2f, 2.2f, rgb(255, 240, 150));
      break;
    case Hat::Straw: {
      // A wide flat brim with a low crown and a band; the weave in dots.
      float brimY = cy - 3.5f;
      ShadedEllipse(f, hcx, brimY, r + (side ? 6.5f : 5.5f), back ? 3.2f : 2.6f, hc);
      ShadedEllipse(f, hcx, brimY - 2.5f, r - 2, 3.6f, shade(hc, 1.05f));
      f.hline(int(hcx - r + 2), int(hcx + r - 3), int(brimY - 0.5f), rgb(170, 60, 40));
      for (int k = -int(r) - 4; k <= int(r) + 4; k += 3)
        if (f.get(int(hcx + k), int(brimY + 1)).a) f.set(int(hcx + k), int(brimY + 1), shade(hc, 0.8f));
      break;
    }
    case Hat::Kerchief:
      // Tied over the hair down to the brow; the eyes show under its edge.
      ShadedEllipse(f, hcx, cy - 4.5f, r + 0.6f, 4.4f, hc);
      f.hline(int(hcx - r), int(hcx + r), int(cy - 1), shade(hc, 0.8f));
      // The knotted ends hang at the nape.
      if (back)
        ShadedPoly(f, {{cx - 3, cy - 1}, {cx + 3, cy - 1}, {cx + 1, cy + 5}, {cx - 1, cy + 5}}, shade(hc, 0.9f));
      else if (side) ShadedPoly(f, {{hcx - r + 1, cy - 2}, {hcx - r + 3, cy}, {hcx - r, cy + 4}}, shade(hc, 0.85f));
      for (int k = -6; k <= 6; k += 4) f.set(int(hcx + k), int(cy - 5 + (k & 2 ? 1 : 0)), shade(hc, 1.4f));
      break;
    default: break;
  }
  (void)hoodCol;
}

// Bat wings from the shoulders; the tips rise and fall with the phase.
void Wings(Image& f, const Person& p, const Body& b, int facing, int phase) {
  float lift = phase == 0 ? 0 : phase == 1 ? -6 : 4;
  float sy = b.torsoTop + 4;
  if (facing == 1) {
    MembraneWing(f, b.cx - 2, sy, -1, 20, lift, shade(p.wings, 0.85f));
  } else {
    MembraneWing(f, b.cx - 3, sy, -1, 21, lift, p.wings);
    MembraneWing(f, b.cx + 3, sy, 1, 21, lift, shade(p.wings, 0.92f));
  }
}

void Tail(Image& f, const Person& p, const Body& b, int facing) {
  if (facing == 1) {
    f.thickLine(b.cx - 3, b.hip - 2, b.cx - 12, b.hip + 2, 1.6f, p.tail);
    f.thickLine(b.cx - 12, b.hip + 2, b.cx - 15, b.hip - 5, 1.3f, p.tail);
    f.poly({{b.cx - 18, b.hip - 6}, {b.cx - 15, b.hip - 11}, {b.cx - 12, b.hip - 6}}, p.tail);
  } else {
    f.thickLine(b.cx, b.hip - 2, b.cx + 8, b.hip + 6, 1.6f, p.tail);
    f.thickLine(b.cx + 8, b.hip + 6, b.cx + 13, b.hip - 1, 1.3f, p.tail);
    f.poly({{b.cx + 11, b.hip - 2}, {b.cx + 15, b.hip - 7}, {b.cx + 16, b.hip}}, p.tail);
  }
}

// Details painted over a finished figure: bones, cracks, ears, fangs, horns.
void CreatureDetails(Image& f, const Person& p, const Body& b, int facing) {
  float cx = b.cx, cy = b.headCy, r = b.headR;
  bool side = facing == 1, back = facing == 0;
  float hx = side ? cx + 1 : cx;
  if (p.ribs) {
    float w = side ? b.torsoW - 3 : b.torsoW;
    for (int k = 0; k < 4; ++k) {
      int y = int(b.torsoTop + 3 + k * 3);
      f.hline(int(cx - w / 2 + 2), int(cx + w / 2 - 3), y, rgb(60, 50, 56));
    }
    f.vline(int(cx - (side ? 2 : 0)), int(b.torsoTop + 2), int(b.hip - 2), rgb(60, 50, 56));
    if (!back && !side) {
      f.set(int(cx), int(cy + 3), rgb(40, 30, 36));  // nose hole
      f.hline(int(cx - 3), int(cx + 2), int(cy + 5), rgb(60, 50, 56));
      for (int x = int(cx - 3); x <= int(cx + 2); x += 2) f.set(x, int(cy + 6), rgb(60, 50, 56));
    }
    if (side) f.hline(int(hx + 3), int(hx + 7), int(cy + 5), rgb(60, 50, 56));
  }
  if (p.stone) {
    for (int k = 0; k < 6; ++k) {
      int x = int(cx - 8 + Rnd01(k, 1) * 16), y = int(b.torsoTop + Rnd01(k, 2) * (b.ground - b.torsoTop - 4));
      if (f.get(x, y).a && f.get(x + 1, y + 1).a) {
        f.set(x, y, shade(p.top, 0.55f));
        f.set(x + 1, y + 1, shade(p.top, 0.55f));
        f.set(x + 1, y + 2, shade(p.top, 0.55f));
      }
    }
    for (int k = 0; k < 5; ++k) {
      int x = int(cx - 9 + Rnd01(k, 3) * 18), y = int(b.torsoTop - 6 + Rnd01(k, 4) * 14);
      if (f.get(x, y).a && f.get(x + 1, y).a) {
        f.set(x, y, rgb(80, 140, 70));
        f.set(x + 1, y, rgb(100, 160, 80));
      }
    }
  }
  if (p.tail.a && !side && !back) {
    // Bare chest: the shadow under the breast muscles and down the belly.
    Col d = shade(p.top, 0.7f);
    f.hline(int(cx - 5), int(cx - 1), int(b.torsoTop + 6), d);
    f.hline(int(cx + 1), int(cx + 4), int(b.torsoTop + 6), d);
    f.vline(int(cx), int(b.torsoTop + 3), int(b.hip - 4), d);
    f.hline(int(cx - 3), int(cx + 2), int(b.torsoTop + 10), d);
  }
  if (p.pointyEars) {
    Col e = p.skin;
    if (side) {
      f.poly({{hx - 2, cy - 1}, {hx - 9, cy - 6}, {hx - 3, cy + 3}}, shade(e, 0.9f));
    } else {
      f.poly({{cx - r + 1, cy - 1}, {cx - r - 6, cy - 5}, {cx - r + 1, cy + 3}}, e);
      f.poly({{cx + r - 1, cy - 1}, {cx + r + 6, cy - 5}, {cx + r - 1, cy + 3}}, shade(e, 0.85f));
    }
  }
  if (p.bigNose && !back) {
    Col n = shade(p.skin, 0.9f);
    if (side) {
      ShadedPoly(f, {{hx + r - 2, cy}, {hx + r + 3, cy + 2.5f}, {hx + r + 1, cy + 4}, {hx + r - 2, cy + 3.5f}}, n);
    } else {
      ShadedPoly(
          f, {{cx - 1.5f, cy + 1}, {cx + 1.5f, cy + 1}, {cx + 2, cy + 4.5f}, {cx, cy + 5.5f}, {cx - 2, cy + 4.5f}}, n);
      f.set(int(cx - 1), int(cy + 5), shade(p.skin, 0.55f));
      f.set(int(cx + 1), int(cy + 5), shade(p.skin, 0.55f));
    }
  }
  if (p.fangs && !back) {
    Col tooth = rgb(250, 246, 230);
    if (side) {
      f.hline(int(hx + 4), int(hx + 7), int(cy + 5), rgb(60, 20, 20));
      f.set(int(hx + 6), int(cy + 6), tooth);
    } else {
      int my = int(cy + (p.bigNose ? 6 : 5)), half = p.bigNose ? 4 : 3;
      f.hline(int(cx - half), int(cx + half - 1), my, rgb(60, 20, 20));
      f.set(int(cx - half), my + 1, tooth);
      f.set(int(cx + half - 1), my + 1, tooth);
      if (p.bigNose) {
        f.set(int(cx - half), my - 1, rgb(60, 20, 20));  // the corners turn up in a grin
        f.set(int(cx + half - 1), my - 1, rgb(60, 20, 20));
      }
    }
  }
  if (p.crest) {
    // A ridge of stiff hair from the brow to the nape, in hair colour.
    Col h = p.hair;
    if (side) {
      for (int k = 0; k < 4; ++k) {
        float x = hx + 3 - k * 3.2f, y = cy - r + 1 + k * 0.8f;
        ShadedPoly(f, {{x - 2, y + 2}, {x + 1.5f, y + 2}, {x - 1.5f - k * 0.5f, y - 5 + k * 0.5f}}, h);
      }
    } else {
      ShadedBox(f, cx - 1.5f, cy - r - 1, 3, back ? r + 4 : 5, h, 1);
      for (int k = -1; k <= 1; ++k)
        f.poly(
            {{cx + k * 1.5f - 1.2f, cy - r}, {cx + k * 2.5f, cy - r - 5 + std::abs(k)}, {cx + k * 1.5f + 1.2f, cy - r}},
            h);
    }
  }
  if (p.tusks && !back) {
    Col t = rgb(240, 232, 206);
    if (side) {
      f.set(int(hx + 5), int(cy + 4), t);
      f.set(int(hx + 5), int(cy + 3), t);
      f.set(int(hx + 6), int(cy + 2), shade(t, 1.1f));
    } else {
      for (int sx : {-3, 2}) {
        f.set(int(cx + sx), int(cy + 5), t);
        f.set(int(cx + sx), int(cy + 4), t);
        f.set(int(cx + sx + (sx < 0 ? -1 : 1)), int(cy + 3), shade(t, 1.1f));
      }
    }
  }
  if (p.hat == Hat::Horns) {
    Col h = p.hatCol;
    auto horn = [&](float x, float dir) {
      // Dark at the root, pale toward the point.
      std::vector<Pt> pts{{x - 2.5f, cy - r + 4}, {x + 2.5f, cy - r + 3}, {x + dir * 6, cy - r - 9}};
      FlatPoly(f, pts, mix(h, rgb(90, 40, 40), 0.6f));
      float mx = x + dir * 2.4f, my = cy - r - 1.5f;
      FlatPoly(f, {{mx - 1.8f, my + 1}, {mx + 1.8f, my + 0.5f}, {x + dir * 6, cy - r - 9}}, h);
      f.set(int(mx - dir), int(my), shade(h, 1.2f));
    };
    if (side) horn(hx - 1, -1);
    else {
      horn(cx - 5, -1);
      horn(cx + 5, 1);
    }
  }
}

// leftward: a profile drawn for the facing-left frame (mirrored afterwards),
// so that what the hero holds stays in the same hand.
Image DrawRight(const Person& p, int facing, int phase, bool leftward = false, int lift = 0) {
  Image f(64, 64);
  Body b = MakeBody(p, phase);
  float s = phase == 1 ? 1 : phase == 2 ? -1 : 0;  // stride direction

  // Cape behind everything when seen from the front or side.
  if (p.cape.a && facing != 0) {
    if (facing == 1)
      ShadedPoly(
          f,
          {{b.cx - 3, b.torsoTop}, {b.cx + 1, b.torsoTop}, {b.cx - 4 - s, b.ground - 5}, {b.cx - 10 - s, b.ground - 7}},
          shade(p.cape, 0.85f));
    else
      ShadedPoly(f,
                 {{b.cx - 7, b.torsoTop + 1},
                  {b.cx + 7, b.torsoTop + 1},
                  {b.cx + 10, b.ground - 5},
                  {b.cx - 10, b.ground - 5}},
                 shade(p.cape, 0.8f));
  }
  if (p.wings.a) Wings(f, p, b, facing, phase);
  if (p.tail.a && facing != 2) Tail(f, p, b, facing);
  HairBehind(f, p, b, facing);
  float halfW = b.torsoW / 2;
  float handY = b.torsoTop + (p.child ? 9.5f : p.giant ? 18.0f : 12.0f);

  // With a shield on the left arm the sword is drawn in the right hand.
  bool armed = p.shield.a && p.held == Held::Sword;
  float swing = p.stride ? 6.0f : 4.0f;

  if (facing == 1) {
    // Far arm behind the body, swinging opposite to the near leg.
    float fhx = b.cx - 1 + s * swing, fhy = handY - std::abs(s);
    // Walking left the sword is in the far hand, behind the body.
    if (armed && leftward) SwordInHand(f, fhx, fhy, 0.35f);
    Arm(f, p, b, b.cx - 1, fhx, fhy, true);
    // Walking right the shield is on the far arm, held forward at the
    // hand's height: the body hides its back edge and it shows ahead of
    // the chest and belly, not painted over them.
    if (p.shield.a && !leftward) KiteShield(f, p, b.cx + 10.5f, handY - 6, 7, 14, ShieldView::Angled);
    Legs(f, p, b, facing, phase);
    Torso(f, p, b, facing);
    if (p.held == Held::Sword && !armed) {
      ShadedBox(f, b.cx - 6, b.hip - 3, 2.5f, 10, rgb(120, 80, 50), 0.5f);  // scabbard
    }
    float nhx = b.cx + 1 - s * swing, nhy = handY - std::abs(s);
    bool carries = p.held != Held::None && p.held != Held::Sword && p.held != Held::Dagger;
    if (carries) nhx = b.cx + 4, nhy = handY - 2;
    // The sword arm swings forward less, so the shield before the chest
    // still shows past it.
    if (armed && !leftward && s < 0) nhx = b.cx + 1 + 4;
    if (armed && leftward) {
      // Walking left (drawn toward the right, then mirrored): the shield is
      // on the arm nearest the viewer, its face turned out, covering the
      // forearm and hand.
      Arm(f, p, b, b.cx + 0.5f, nhx, nhy, false);
      KiteShield(f, p, nhx + 1.5f, nhy - 8, 9, 15, ShieldView::Angled);
    } else {
      if (armed) SwordInHand(f, nhx, nhy, 0.35f);
      else if (p.held != Held::Sword) HeldItem(f, p, b, facing, nhx, nhy);
      Arm(f, p, b, b.cx + 0.5f, nhx, nhy, false);
    }
    Head(f, p, b, facing);
  } else {
    bool front = facing == 2;
    if (!front && p.held == Held::Sword && !armed) {
      // Sword on the back.
      f.thickLine(b.cx - 7, b.torsoTop - 3, b.cx + 6, b.hip + 1, 1.4f, rgb(120, 80, 50));
      f.thickLine(b.cx - 8, b.torsoTop - 5, b.cx - 5, b.torsoTop - 1, 1.3f, rgb(200, 160, 60));
    }
    Legs(f, p, b, facing, phase);
    Torso(f, p, b, facing);
    if (!front && p.cape.a)
      ShadedPoly(
          f,
          {{b.cx - 7, b.torsoTop}, {b.cx + 7, b.torsoTop}, {b.cx + 9 + s, b.ground - 5}, {b.cx - 9 + s, b.ground - 5}},
          p.cape);
    if (!front && p.cape.a && p.tunic) {
      // Folds falling from the shoulders.
      Col fold = shade(p.cape, 0.7f), lit = shade(p.cape, 1.25f);
      f.line(int(b.cx - 3), int(b.torsoTop + 4), int(b.cx - 4 + s), int(b.ground - 7), fold);
      f.line(int(b.cx + 3), int(b.torsoTop + 4), int(b.cx + 4 + s), int(b.ground - 7), fold);
      f.line(int(b.cx - 2), int(b.torsoTop + 5), int(b.cx - 3 + s), int(b.ground - 8), lit);
      f.hline(int(b.cx - 5), int(b.cx + 4), int(b.torsoTop + 1), fold);
    }
    // Arms swing: the hand on the side of the lifted foot goes back.
    float lx = b.cx - halfW - 0.5f, rx = b.cx + halfW + 0.5f;
    float back = p.stride ? -3.0f : -2.0f, fwd = p.stride ? 2.0f : 1.0f;
    float ly = handY + (phase == 1   ? back
                        : phase == 2 ? fwd
                                     : 0),
          ry = handY + (phase == 2   ? back
                        : phase == 1 ? fwd
                                     : 0);
    bool carries = p.held != Held::None && p.held != Held::Sword && p.held != Held::Dagger;
    if (carries) ry = handY - 1;
    if (armed) {
      // Sword in the right hand, shield on the left arm: from the front the
      // sword is on the viewer's left, from behind on his right.
      float swx = front ? lx - 0.5f : rx + 0.5f, swy = front ? ly : ry;
      float shx = front ? rx + 0.5f : lx - 0.5f, shy = front ? ry : ly;
      SwordInHand(f, swx, swy, 0);
      Arm(f, p, b, b.cx - halfW + 1, lx - 0.5f, ly, false);
      Arm(f, p, b, b.cx + halfW - 1, rx + 0.5f, ry, false);
      KiteShield(f, p, shx + (front ? 1.5f : -1.5f), shy - 6, 10, 14, front ? ShieldView::Front : ShieldView::Back);
    } else if (front) {
      if (carries) HeldItem(f, p, b, facing, rx + 1, ry);
      Arm(f, p, b, b.cx - halfW + 1, lx - 0.5f, ly, false);
      Arm(f, p, b, b.cx + halfW - 1, rx + 0.5f, ry, false);
      if (p.held == Held::Sword || p.held == Held::Dagger) HeldItem(f, p, b, facing, lx - 0.5f, ly);
    } else {
      Arm(f, p, b, b.cx - halfW + 1, lx - 0.5f, ly, false);
      Arm(f, p, b, b.cx + halfW - 1, rx + 0.5f, ry, false);
      if (carries &&
          (p.held == Held::Staff || p.held == Held::Stick || p.held == Held::Spear || p.held == Held::Trident ||
           p.held == Held::Pickaxe || p.held == Held::Axe || p.held == Held::Halberd || p.held == Held::Club))
        HeldItem(f, p, b, facing, lx - 0.5f, ly);
    }
    Head(f, p, b, facing);
  }
  CreatureDetails(f, p, b, facing);
  if (lift) {  // the body rises off the ground; its shadow stays where it was
    Image raised(f.w, f.h);
    raised.copyRect(f, 0, lift, f.w, f.h - lift, 0, 0);
    f = raised;
  }
  ActorOutline(f);
  GroundShadow(f, b.cx, b.ground, p.giant ? 13.0f : p.child ? 8.0f : 10.0f, 2.6f);
  return f;
}

}  // namespace

void ActorOutline(Image& f) {
  Image src = f;
  static const int d4[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  for (int y = 0; y < f.h; ++y)
    for (int x = 0; x < f.w; ++x) {
      if (src.get(x, y).a >= 128) continue;
      for (auto& d : d4) {
        Col c = src.get(x + d[0], y + d[1]);
        if (c.a < 128) continue;
        Col o = mix(shade(c, 0.3f), rgb(16, 12, 22), 0.65f);
        o.a = 255;
        f.set(x, y, o);
        break;
      }
    }
}

void GroundShadow(Image& f, float cx, float cy, float rx, float ry) {
  for (int y = int(cy - ry); y <= int(cy + ry) + 1; ++y)
    for (int x = int(cx - rx); x <= int(cx + rx) + 1; ++x) {
      float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
      if (dx * dx + dy * dy > 1 || ((x + y) & 1) || f.get(x, y).a) continue;
      f.set(x, y, rgb(22, 24, 32));
    }
}

Image DrawPerson(const Person& p, int facing, int phase, int lift) {
  if (facing == 3) return DrawRight(p, 1, phase, true, lift).mirrored();
  return DrawRight(p, facing, phase, false, lift);
}

// A leathery wing spread from the shoulder at (x0, y0) toward dir: an arm
// bone to the wrist, three fingers fanning out to the tip, and a scalloped
// membrane between them; lift raises the wrist and tips.
void MembraneWing(Image& f, float x0, float y0, float dir, float span, float lift, Col c) {
  Pt wrist{x0 + dir * span * 0.42f, y0 - 7 + lift};
  Pt tips[4] = {{x0 + dir * span, y0 - 3 + lift * 0.9f},
                {x0 + dir * span * 0.86f, y0 + 5 + lift * 0.6f},
                {x0 + dir * span * 0.6f, y0 + 7 + lift * 0.3f},
                {x0 + dir * 2, y0 + 5}};
  std::vector<Pt> w{{x0, y0 - 2}, wrist, tips[0]};
  for (int k = 0; k < 3; ++k) {
    // A curved edge between finger tips, bowed in toward the wrist.
    for (int i = 1; i <= 4; ++i) {
      float t = i / 5.0f;
      float x = tips[k].x + (tips[k + 1].x - tips[k].x) * t, y = tips[k].y + (tips[k + 1].y - tips[k].y) * t;
      float bow = std::sin(t * 3.14159f) * 2.6f;
      w.push_back({x + (wrist.x - x) * bow * 0.06f, y - bow});
    }
    w.push_back(tips[k + 1]);
  }
  ShadedPoly(f, w, c);
  Col bone = shade(c, 0.55f);
  f.line(int(x0), int(y0 - 2), int(wrist.x), int(wrist.y), shade(c, 1.45f));  // the arm, lit along its top
  f.line(int(x0), int(y0 - 1), int(wrist.x), int(wrist.y + 1), bone);
  for (int k = 0; k < 3; ++k) f.line(int(wrist.x), int(wrist.y), int(tips[k].x), int(tips[k].y), bone);
  f.set(int(wrist.x), int(wrist.y) - 1, rgb(230, 220, 210));  // the thumb's claw
}
