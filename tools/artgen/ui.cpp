// Frame art, window pieces and the equipment labels: the shared chrome of
// every screen.
#include <cmath>

#include "art.h"
#include "labels.h"
#include "noise.h"
#include "shapes.h"
#include "text.h"

namespace {

const Col kSlate = rgb(44, 48, 76);
const Col kGold = rgb(214, 170, 84);
const Col kGoldHi = rgb(255, 236, 160);
const Col kGoldLo = rgb(128, 84, 36);
const Col kInk = rgb(10, 10, 20);

// Slate texture of the frame: soft blotches quantised to a few tones.
Col slateAt(int x, int y) {
  float n = TileFbm(float(x), float(y), 32, 640, 7, 3);
  float f = 0.82f + std::floor(n * 5) / 5 * 0.32f;
  return shade(kSlate, f);
}

void bevel(Image& img, int x, int y, int w, int h, Col hi, Col lo) {
  img.hline(x, x + w - 1, y, hi);
  img.vline(x, y, y + h - 1, hi);
  img.hline(x, x + w - 1, y + h - 1, lo);
  img.vline(x + w - 1, y, y + h - 1, lo);
}

// A gold rectangle three pixels thick, lit from the upper left.
void goldFrame(Image& img, int x, int y, int w, int h) {
  bevel(img, x, y, w, h, kGoldHi, kGoldLo);
  img.frame(x + 1, y + 1, w - 2, h - 2, kGold);
  bevel(img, x + 2, y + 2, w - 4, h - 4, kGoldLo, kGoldHi);
}

void stud(Image& img, int cx, int cy) {
  std::vector<Pt> d{{cx + 0.5f, cy - 4.5f}, {cx + 5.5f, cy + 0.5f}, {cx + 0.5f, cy + 5.5f}, {cx - 4.5f, cy + 0.5f}};
  ShadedPoly(img, d, kGold, false);
  img.set(cx - 1, cy - 1, kGoldHi);
}

void medallion(Image& img, int cx, int cy, Col gem) {
  img.ellipse(cx + 0.5f, cy + 0.5f, 12.5f, 12.5f, kInk);
  ShadedEllipse(img, cx + 0.5f, cy + 0.5f, 11.5f, 11.5f, kGold, false);
  img.ellipse(cx + 0.5f, cy + 0.5f, 8, 8, kGoldLo);
  ShadedEllipse(img, cx + 0.5f, cy + 0.5f, 7, 7, gem, false);
  img.set(cx - 3, cy - 3, rgb(250, 250, 250));
  img.set(cx - 2, cy - 3, shade(gem, 1.6f));
  img.set(cx - 3, cy - 2, shade(gem, 1.6f));
}

}  // namespace

Image MakeFrame() {
  Image img(640, 480, rgb(0, 0, 0));
  // Frame strips.
  for (int y = 0; y < 384; ++y)
    for (int x = 0; x < 640; ++x)
      if (x < 32 || x >= 608 || y < 32 || y >= 352) img.set(x, y, slateAt(x, y));
  bevel(img, 0, 0, 640, 384, shade(kSlate, 1.5f), kInk);
  bevel(img, 1, 1, 638, 382, shade(kSlate, 1.2f), shade(kSlate, 0.5f));
  // Thin gold line running through the middle of the strips.
  img.frame(10, 10, 620, 364, shade(kGoldLo, 0.9f));
  img.frame(11, 11, 618, 362, shade(kGold, 0.85f));
  // Gold frame around the play area with a black inner line.
  goldFrame(img, 28, 28, 584, 328);
  img.frame(31, 31, 578, 322, kInk);
  // Studs along the strips.
  for (int x = 64; x < 600; x += 64) {
    stud(img, x, 16);
    stud(img, x, 368);
  }
  for (int y = 64; y < 352; y += 64) {
    stud(img, 16, y);
    stud(img, 624, y);
  }
  medallion(img, 16, 16, rgb(200, 40, 48));
  medallion(img, 623, 16, rgb(200, 40, 48));
  medallion(img, 16, 367, rgb(40, 90, 200));
  medallion(img, 623, 367, rgb(40, 90, 200));

  // Status bar.
  img.vgradient(0, 384, 640, 96, rgb(34, 36, 66), rgb(12, 12, 26));
  for (int y = 384; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
      if ((Hash(x / 2, y / 2, 3) & 31) == 0) img.set(x, y, shade(img.get(x, y), 1.15f));
  img.hline(0, 639, 384, kGoldLo);
  img.hline(0, 639, 385, kGold);
  img.hline(0, 639, 386, kGoldHi);
  img.hline(0, 639, 387, kInk);
  bevel(img, 0, 388, 640, 92, rgb(60, 64, 104), rgb(6, 6, 12));

  TextStyle st = LabelStyle(19);
  // Recessed slots behind the four numbers (drawn at y 392 by the game).
  struct Slot {
    int x, w;
    const char* label;
  } slots[] = {{48, 92, N_("HP")}, {184, 76, N_("LV")}, {312, 140, N_("EXP")}, {508, 124, N_("GOLD")}};
  for (auto& s : slots) {
    img.rect(s.x, 390, s.w, 26, rgb(6, 6, 16, 200));
    bevel(img, s.x, 390, s.w, 26, rgb(4, 4, 10), rgb(70, 74, 120));
    LabelLeftOf(img, s.x - 4, 393, Label(s.label), st);
  }
  // Gauge boxes: the game fills x+1..x+max, y+1..y+15 inside them.
  TextStyle gs = LabelStyle(17);
  const char* names[] = {N_("PLAYER"), N_("ENEMY")};
  for (int i = 0; i < 2; ++i) {
    int y = 424 + 24 * i;
    img.rect(112, y, 513, 16, rgb(8, 6, 14));
    img.frame(111, y - 1, 515, 18, rgb(4, 4, 8));
    img.frame(112, y, 513, 16, rgb(150, 150, 170));
    img.hline(113, 623, y + 1, rgb(30, 26, 40));
    // Tick marks every 50 hit points, faint, where the bar is empty.
    for (int x = 162; x < 624; x += 50) img.vline(x, y + 12, y + 14, rgb(40, 38, 56));
    // The same marks cut into the box's outline above and below, where the
    // fill never reaches: one hit point is one pixel, so a short bar can
    // still be read against them. Every second mark (each 100) is longer.
    for (int k = 1; 112 + 50 * k < 624; ++k) {
      int x = 112 + 50 * k, len = k % 2 ? 1 : 2;
      for (int d = 0; d <= len; ++d) {
        img.set(x, y - d, d ? kGold : kGoldHi);
        img.set(x, y + 15 + d, d ? kGold : kGoldHi);
      }
      img.set(x + 1, y - 1, kInk);
      img.set(x + 1, y + 16, kInk);
    }
    LabelLeftOf(img, 104, y - 1, Label(names[i]), gs);
  }
  return img;
}

// ---- window pieces ----

namespace {

const Col kFill = rgb(22, 30, 84);

// Colour of the border at distance d from the outer edge (d = 0 outermost).
Col borderTone(int d, bool lit) {
  switch (d) {
    case 0: return rgb(8, 8, 24);
    case 1: return lit ? rgb(236, 240, 250) : rgb(170, 178, 206);
    case 2: return lit ? rgb(180, 192, 226) : rgb(130, 142, 186);
    case 3: return rgb(110, 124, 176);
    case 4: return rgb(12, 14, 40);
    default: return kFill;
  }
}

// One 32x32 frame piece. left/top/right/bottom: which sides carry a border.
Image piece(bool left, bool top, bool right, bool bottom) {
  Image p(32, 32);
  const int radius = 5;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      int dl = left ? x : 99, dt = top ? y : 99, dr = right ? 31 - x : 99, db = bottom ? 31 - y : 99;
      // Rounded corners: measure from the corner circle.
      auto cornerDist = [&](int ax, int ay) {
        float cx = radius - 0.5f, cy = radius - 0.5f;
        float dx = cx - ax, dy = cy - ay;
        if (ax >= radius || ay >= radius) return 99.0f;
        return radius - std::sqrt(dx * dx + dy * dy);
      };
      float dc = 99;
      if (left && top) dc = std::min(dc, cornerDist(x, y));
      if (right && top) dc = std::min(dc, cornerDist(31 - x, y));
      if (left && bottom) dc = std::min(dc, cornerDist(x, 31 - y));
      if (right && bottom) dc = std::min(dc, cornerDist(31 - x, 31 - y));
      int d = std::min({dl, dt, dr, db});
      bool lit = (d == dl || d == dt);
      if (dc < 99) {
        if (dc < -0.2f) continue;  // outside the rounded corner: transparent
        d = std::min(d, int(std::floor(dc + 0.2f)));
      }
      p.set(x, y, borderTone(d, lit));
    }
  return p;
}

// The pointer: a bright arrowhead pointing right, shifted by dx.
Image pointer(int phase) {
  static const int shift[4] = {0, 1, 2, 1};
  Image p(32, 32);
  int dx = shift[phase];
  std::vector<Pt> tri{{2.0f + dx, 5.0f}, {17.0f + dx, 13.0f}, {2.0f + dx, 21.0f}, {6.0f + dx, 13.0f}};
  Col body = phase == 2 ? rgb(255, 226, 120) : rgb(246, 200, 80);
  ShadedPoly(p, tri, body, false);
  // Bright upper facet and a dark lower facet give it a crisp bevel.
  for (int y = 6; y <= 12; ++y)
    for (int x = 0; x < 32; ++x)
      if (p.get(x, y).a && p.get(x, y - 1).a == 0) p.set(x, y, rgb(255, 248, 214));
  for (int x = 3 + dx; x < 17 + dx; ++x) {
    int y = 20;
    while (y > 13 && p.get(x, y).a == 0) --y;
    if (y > 13) p.set(x, y, rgb(170, 110, 30));
  }
  p.outline(0.2f, false);
  return p;
}

}  // namespace

Image MakeWindowSheet() {
  Image s(256, 96);
  auto put = [&](int idx, const Image& im) { s.copyRect(im, 0, 0, 32, 32, (idx % 8) * 32, (idx / 8) * 32); };
  put(0, piece(true, true, false, false));
  put(1, piece(false, true, false, false));
  put(2, piece(false, true, true, false));
  put(8, piece(true, false, false, false));
  put(9, piece(false, false, false, false));
  put(10, piece(false, false, true, false));
  put(16, piece(true, false, false, true));
  put(17, piece(false, false, false, true));
  put(18, piece(false, false, true, true));
  for (int i = 0; i < 4; ++i) put(3 + i, pointer(i));
  return s;
}

// ---- Image_equip: category labels (normal and highlighted) and the
// attack/defence strip ----

Image MakeEquipLabels() {
  Image img(640, 480, rgb(0, 0, 0));
  const char* names[] = {N_("WEAPON"), N_("SHIELD"), N_("ARMOUR"), N_("RING")};
  for (int r = 0; r < 4; ++r) {
    for (int hl = 0; hl < 2; ++hl) {
      int x = hl ? 264 : 64, y = 128 + 48 * r;
      // Plate 100x26.
      for (int j = 0; j < 26; ++j)
        for (int i = 0; i < 100; ++i) {
          Col a = hl ? rgb(150, 96, 30) : rgb(30, 34, 70);
          Col b = hl ? rgb(250, 210, 110) : rgb(64, 72, 130);
          float t = 1.0f - std::abs(j - 8) / 18.0f;
          img.set(x + i, y + j, mix(a, b, std::max(0.0f, t)));
        }
      bevel(img, x, y, 100, 26, hl ? rgb(255, 240, 190) : rgb(110, 120, 180), rgb(8, 8, 16));
      TextStyle st;
      st.face = Face::Gothic;
      st.px = 16;
      st.bold = true;
      st.color = hl ? rgb(40, 16, 0) : rgb(230, 232, 250);
      st.shadow = hl ? rgb(255, 240, 200, 160) : rgb(0, 0, 0, 200);
      DrawTextCentered(img, x + 50, y + 4, Label(names[r]), st);
      if (hl) {
        // Small arrow marks on both ends.
        std::vector<Pt> l{{x + 4.0f, y + 8.0f}, {x + 9.0f, y + 13.0f}, {x + 4.0f, y + 18.0f}};
        FlatPoly(img, l, rgb(90, 40, 0));
        std::vector<Pt> rr{{x + 96.0f, y + 8.0f}, {x + 91.0f, y + 13.0f}, {x + 96.0f, y + 18.0f}};
        FlatPoly(img, rr, rgb(90, 40, 0));
      }
    }
  }
  // The strip 32,320 - 512,346 is drawn at 34,318; the numbers land at
  // x 128 / 218 (attack) and 352 / 442 (defence), y 320 on screen.
  int sx = 32, sy = 320;
  img.vgradient(sx, sy, 480, 26, rgb(40, 44, 86), rgb(18, 18, 40));
  bevel(img, sx, sy, 480, 26, rgb(120, 130, 190), rgb(6, 6, 12));
  TextStyle st = LabelStyle(17);
  // Screen x of a label end -> source x = screen x - 2.
  LabelLeftOf(img, 124 - 2, sy + 3, Label(N_("ATTACK")), st);
  LabelLeftOf(img, 348 - 2, sy + 3, Label(N_("DEFENCE")), st);
  for (int ax : {196, 420}) {
    int x = ax - 2, y = sy + 13;
    std::vector<Pt> arrow{{x + 0.0f, y - 2.0f},  {x + 10.0f, y - 2.0f}, {x + 10.0f, y - 6.0f}, {x + 17.0f, y + 0.5f},
                          {x + 10.0f, y + 7.0f}, {x + 10.0f, y + 3.0f}, {x + 0.0f, y + 3.0f}};
    ShadedPoly(img, arrow, kGold, false);
  }
  return img;
}
