// Backgrounds of the character, save and load screens, and the Window
// picture.
#include <cmath>

#include "art.h"
#include "labels.h"
#include "noise.h"
#include "portraits.h"
#include "shapes.h"
#include "text.h"

namespace {

// Deep blue cloth with a faint diamond lattice; the same everywhere so any
// crop of it looks right.
Image Backdrop(Col a, Col b) {
  Image img(640, 480, rgb(0, 0, 0));
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      float t = y / 480.0f;
      Col c = mix(a, b, t);
      float n = TileFbm(float(x), float(y), 64, 640, 501, 3);
      c = shade(c, 0.9f + n * 0.2f);
      int u = (x + y) % 32, v = (x - y + 640) % 32;
      if (u == 0 || v == 0) c = shade(c, 1.18f);
      if ((u == 16 && v == 16)) c = shade(c, 1.5f);
      img.set(x, y, c);
    }
  return img;
}

void FaintMoon(Image& img, int cx, int cy, int r, Col c, int alpha) {
  for (int y = cy - r; y <= cy + r; ++y)
    for (int x = cx - r; x <= cx + r; ++x) {
      float d1 = std::hypot(float(x - cx), float(y - cy));
      float d2 = std::hypot(x - cx - r * 0.45f, y - cy + r * 0.2f);
      if (d1 <= r && d2 > r * 0.8f) img.blend(x, y, withAlpha(c, alpha));
    }
  for (int y = cy - r - 6; y <= cy + r + 6; ++y)
    for (int x = cx - r - 6; x <= cx + r + 6; ++x) {
      float d = std::hypot(float(x - cx), float(y - cy));
      if (std::abs(d - (r + 4)) < 0.7f) img.blend(x, y, withAlpha(c, alpha / 2));
    }
}

void GoldRule(Image& img, int x0, int x1, int y) {
  for (int x = x0; x <= x1; ++x) {
    float f = std::min(1.0f, std::min(x - x0, x1 - x) / 40.0f);
    img.blend(x, y, rgb(240, 200, 110, int(230 * f)));
    img.blend(x, y + 1, rgb(90, 50, 20, int(200 * f)));
  }
}

}  // namespace

Image MakeEquipBg() {
  Image img = Backdrop(rgb(30, 34, 74), rgb(14, 14, 36));
  FaintMoon(img, 520, 220, 70, rgb(150, 170, 255), 26);
  return img;
}

Image MakeStatusBg() {
  Image img = Backdrop(rgb(40, 30, 70), rgb(16, 12, 34));
  // Title band behind "ステータス" (drawn by the game at 48, 40).
  for (int y = 36; y < 62; ++y)
    for (int x = 36; x < 260; ++x) {
      float f = 1.0f - std::max(0.0f, (x - 180) / 80.0f);
      img.blend(x, y, rgb(120, 70, 30, int(150 * f)));
    }
  GoldRule(img, 36, 300, 62);
  TextStyle st = LabelStyle(17);
  // Values are drawn at x 144 and 344 (rows y 64, 96, 128) and the names at
  // x 184 (rows y 176 .. 304); the labels end just left of them.
  const char* left[] = {N_("LEVEL"), N_("ATTACK"), N_("DEFENCE")};
  const char* right[] = {N_("HP"), N_("EXP"), N_("NEXT")};
  for (int i = 0; i < 3; ++i) {
    int y = 64 + 32 * i;
    img.rect(140, y - 1, 100, 24, rgb(0, 0, 10, 90));
    img.rect(340, y - 1, 110, 24, rgb(0, 0, 10, 90));
    LabelLeftOf(img, 134, y + 2, Label(left[i]), st);
    LabelLeftOf(img, 334, y + 2, Label(right[i]), st);
  }
  GoldRule(img, 40, 440, 164);
  const char* gear[] = {N_("WEAPON"), N_("SHIELD"), N_("ARMOUR"), N_("ITEM"), N_("RING")};
  for (int i = 0; i < 5; ++i) {
    int y = 176 + 32 * i;
    img.rect(180, y - 1, 240, 24, rgb(0, 0, 10, 90));
    img.hline(180, 419, y + 23, rgb(120, 100, 70));
    LabelLeftOf(img, 172, y + 2, Label(gear[i]), st);
    std::vector<Pt> d{{54, y + 6.0f}, {59, y + 11.0f}, {54, y + 16.0f}, {49, y + 11.0f}};
    ShadedPoly(img, d, rgb(220, 180, 90), false);
  }
  // The hero's portrait on the right, on a round medallion.
  int cx = 530, cy = 200;
  for (int y = cy - 80; y <= cy + 80; ++y)
    for (int x = cx - 80; x <= cx + 80; ++x) {
      float d = std::hypot(float(x - cx), float(y - cy));
      if (d < 72) img.blend(x, y, rgb(60, 70, 130, int(120 * (1 - d / 72)) + 40));
      else if (d < 76) img.set(x, y, d < 73.5f ? rgb(240, 200, 110) : rgb(120, 70, 30));
    }
  // A soft light behind the head.
  for (int y = cy - 72; y <= cy + 72; ++y)
    for (int x = cx - 72; x <= cx + 72; ++x) {
      float d = std::hypot(float(x - cx), float(y - cy + 14)) / 64.0f;
      if (d < 1 && std::hypot(float(x - cx), float(y - cy)) < 72)
        img.blend(x, y, rgb(170, 180, 240, int(140 * (1 - d) * (1 - d))));
    }
  // The hero's portrait at the field's pixel size, kept inside the ring:
  // the shoulders run into its lower edge.
  Image hero = HeroPortrait();
  int ox = cx - hero.w / 2, oy = cy - hero.h / 2;
  for (int y = 0; y < hero.h; ++y)
    for (int x = 0; x < hero.w; ++x) {
      Col c = hero.get(x, y);
      if (c.a && std::hypot(ox + x + 0.5f - cx, oy + y + 0.5f - cy) < 71.5f) img.blend(ox + x, oy + y, c);
    }
  return img;
}
