// ImageList_equip_tip: 32x32 icons at the catalogue's indices: weapons
// 0..5, shields 16..21, armour 32..37, rings 48..53, items 64..75.
#include <cmath>
#include <functional>

#include "art.h"
#include "shapes.h"

namespace {

const Col kSteel = rgb(200, 206, 220);
const Col kGoldC = rgb(232, 188, 72);
const Col kLeather = rgb(150, 96, 52);

// A white centre with a pale yellow plus of its four neighbours.
void Sparkle(Image& o, int x, int y) {
  Col w = rgb(250, 250, 250);
  o.set(x, y, w);
  o.set(x - 1, y, rgb(255, 250, 200));
  o.set(x + 1, y, rgb(255, 250, 200));
  o.set(x, y - 1, rgb(255, 250, 200));
  o.set(x, y + 1, rgb(255, 250, 200));
}

// A sword lying from lower left to upper right; len in pixels along the blade.
void Sword(Image& o, float len, float width, Col blade, Col guard, Col grip, Col pommel, bool curved = false) {
  // The guard is fixed at (8, 24) and the blade runs at 45 degrees up and right, along a unit
  // vector.
  float hx = 8, hy = 24;  // the guard
  float dx = 0.7071f, dy = -0.7071f;
  // Blade.
  std::vector<Pt> b;
  if (!curved) {
    // The perpendicular of the blade direction scaled by width: the outline is full width at the
    // guard, 0.6 width at len, and ends in a tip 1.6 widths further on.
    float px = -dy * width, py = dx * width;
    b = {{hx + px, hy + py},
         {hx + dx * len + px * 0.6f, hy + dy * len + py * 0.6f},
         {hx + dx * (len + width * 1.6f), hy + dy * (len + width * 1.6f)},
         {hx + dx * len - px * 0.6f, hy + dy * len - py * 0.6f},
         {hx - px, hy - py}};
    ShadedPoly(o, b, blade, false);
    o.line(int(hx + 1), int(hy - 1), int(hx + dx * len), int(hy + dy * len), shade(blade, 1.35f));
  } else {
    // A curved blade is 21 short thick segments rising 17 over 16 pixels, bowed by up to 4 pixels
    // with a sine, tapering from 1.1 to 0.6 of width.
    for (int i = 0; i <= 20; ++i) {
      float t = i / 20.0f;
      float x = hx + t * 16, y = hy - t * 17 + std::sin(t * 3.14f) * 4;
      o.thickLine(x, y, x + 1, y - 1, width * (1.1f - t * 0.5f), blade);
    }
    // The highlight runs 0.6 width above the curve and stops at t 0.9, short of the tip.
    for (int i = 0; i <= 18; ++i) {
      float t = i / 20.0f;
      o.set(int(hx + t * 16), int(hy - t * 17 + std::sin(t * 3.14f) * 4 - width * 0.6f), shade(blade, 1.4f));
    }
  }
  // Guard, grip, pommel.
  o.thickLine(hx - 4, hy - 4, hx + 4, hy + 4, 1.5f, guard);
  o.set(int(hx - 3), int(hy - 4), shade(guard, 1.4f));
  // The grip runs down and left from the guard, and the pommel sits at its end.
  o.thickLine(hx - 1, hy + 1, hx - 5, hy + 5, 1.4f, grip);
  ShadedEllipse(o, hx - 5.5f, hy + 5.5f, 2, 2, pommel, false);
}

// Kind 0 is a round shield: a rim disc, a smaller face disc, dark vertical planks every 4 pixels
// and a central boss. Every other kind is a heater shield with the face inset about 2.5 pixels
// inside the rim.
void Shield(Image& o, int kind, Col face, Col rim) {
  std::vector<Pt> heater{{4, 3}, {28, 3}, {28, 15}, {16, 30}, {4, 15}};
  if (kind == 0) {
    ShadedEllipse(o, 16, 16, 13.5f, 13.5f, rim, false);
    ShadedEllipse(o, 16, 16, 11.5f, 11.5f, face, false);
    for (int x = 8; x < 26; x += 4) o.vline(x, 6, 26, shade(face, 0.75f));
    ShadedEllipse(o, 16, 16, 3.5f, 3.5f, rim, false);
    return;
  }
  ShadedPoly(o, heater, rim, false);
  std::vector<Pt> inner{{6.5f, 5.5f}, {25.5f, 5.5f}, {25.5f, 15}, {16, 27}, {6.5f, 15}};
  ShadedPoly(o, inner, face, false);
}

// Patterns 0 to 4 add details; any other number leaves the plain cuirass and shoulder pieces.
void Armour(Image& o, Col body, Col trim, int pattern) {
  // A cuirass seen from the front with shoulder pieces.
  std::vector<Pt> torso{{9, 6}, {23, 6}, {25, 12}, {23, 27}, {9, 27}, {7, 12}};
  ShadedPoly(o, torso, body, false);
  ShadedEllipse(o, 7, 9, 4.5f, 4, trim, false);
  ShadedEllipse(o, 25, 9, 4.5f, 4, trim, false);
  // Painted after the shoulder pieces, so the notch stays cut even where they overlap it.
  o.ellipse(16, 6, 4, 2.5f, kClear);  // neck
  o.hline(12, 20, 8, shade(body, 0.6f));
  o.hline(9, 23, 22, trim);
  o.hline(9, 23, 23, shade(trim, 0.7f));
  if (pattern == 1) {  // chain mesh
    for (int y = 10; y < 22; ++y)
      for (int x = 9; x < 24; ++x)
        if ((x + y) % 3 == 0 && o.get(x, y).a) o.set(x, y, shade(body, 0.65f));
  } else if (pattern == 2) {  // ornament
    o.vline(16, 9, 21, trim);
    o.hline(12, 20, 14, trim);
  } else if (pattern == 3) {  // gems
    ShadedEllipse(o, 16, 14, 3, 3, rgb(250, 60, 80), false);
    o.set(15, 13, rgb(255, 220, 220));
  } else if (pattern == 0) {  // stitched leather
    for (int y = 10; y < 21; y += 2) o.set(16, y, shade(body, 0.6f));
  } else if (pattern == 4) {
    o.line(11, 10, 14, 19, shade(body, 1.4f));
  }
}

void Ring(Image& o, Col band, Col gem) {
  // Three nested rings give the band its thickness; the innermost is darker.
  o.ellipseRing(16, 21, 11, 7.5f, band);
  o.ellipseRing(16, 21, 10, 6.5f, band);
  o.ellipseRing(16, 21, 9, 5.5f, shade(band, 0.7f));
  o.hline(9, 14, 27, shade(band, 1.3f));
  // A setting box under the gem.
  ShadedBox(o, 11, 9, 10, 7, shade(band, 0.9f), 1, false);
  ShadedEllipse(o, 16, 8.5f, 5.5f, 5, gem, false);
  o.set(14, 6, rgb(250, 250, 250));
}

void Potion(Image& o) {
  ShadedEllipse(o, 16, 20, 9, 8.5f, rgb(200, 220, 240), false);
  // Red liquid in the lower part.
  for (int y = 17; y < 29; ++y)
    for (int x = 7; x < 26; ++x) {
      // The liquid fills an ellipse slightly inside the flask (radii 8 and 7.5 against 9 and 8.5),
      // only from row 17 down; row 17 is a light surface line and the red darkens over the 12 rows
      // below.
      float dx = (x + 0.5f - 16) / 8, dy = (y + 0.5f - 20) / 7.5f;
      if (dx * dx + dy * dy < 1)
        o.set(x, y, y == 17 ? rgb(255, 120, 130) : mix(rgb(230, 40, 60), rgb(150, 10, 40), (y - 17) / 12.0f));
    }
  ShadedBox(o, 13, 6, 6, 7, rgb(200, 220, 240), 1, false);
  ShadedBox(o, 12, 3, 8, 4, rgb(160, 110, 60), 1, false);
  o.set(11, 16, rgb(250, 250, 250));
  o.set(11, 17, rgb(250, 250, 250));
  o.set(12, 15, rgb(250, 250, 250));
}

void Wing(Image& o) {
  Col f = rgb(244, 244, 250);
  // Five feathers 4 pixels apart, each 2.5 pixels shorter and 4% darker than the one above.
  for (int k = 0; k < 5; ++k) {
    float y = 8 + k * 4.0f, len = 20 - k * 2.5f;
    ShadedPoly(o, {{8, y}, {8 + len, y - 6 + k}, {8 + len * 0.9f, y + 1}, {8, y + 5}}, shade(f, 1.0f - k * 0.04f),
               false);
    o.line(9, int(y + 2), int(8 + len * 0.8f), int(y - 3 + k), rgb(180, 190, 220));
  }
  ShadedEllipse(o, 8, 14, 4, 9, rgb(230, 230, 240), false);
}

void Mirror(Image& o) {
  // The handle goes first so the gold frame disc covers its upper end.
  ShadedCapsule(o, 20, 20, 27, 28, 1.8f, rgb(150, 100, 60), false);
  ShadedEllipse(o, 14, 13, 10, 10, kGoldC, false);
  for (int y = 4; y < 23; ++y)
    for (int x = 5; x < 24; ++x) {
      // The glass is a radius-8 disc inside the radius-10 frame, shading from pale at the top to
      // blue at the bottom.
      float dx = (x + 0.5f - 14) / 8, dy = (y + 0.5f - 13) / 8;
      if (dx * dx + dy * dy < 1) o.set(x, y, mix(rgb(200, 230, 250), rgb(110, 150, 210), (y - 5) / 16.0f));
    }
  o.line(9, 12, 13, 8, rgb(250, 250, 250));
  o.line(10, 14, 15, 9, rgb(236, 246, 252));
}

void EyeMask(Image& o) {
  ShadedEllipse(o, 16, 16, 12, 10, rgb(230, 214, 180), false);
  o.ellipse(10, 14, 3.5f, 2.5f, rgb(30, 20, 40));
  o.ellipse(22, 14, 3.5f, 2.5f, rgb(30, 20, 40));
  o.set(10, 14, rgb(120, 220, 255));
  o.set(22, 14, rgb(120, 220, 255));
  // A third eye painted on the brow.
  o.ellipse(16, 8, 2.5f, 1.6f, rgb(160, 40, 120));
  o.set(16, 8, rgb(255, 230, 120));
  o.line(13, 21, 19, 21, rgb(150, 110, 90));
  o.thickLine(4, 14, 1, 10, 0.8f, rgb(150, 50, 50));
  o.thickLine(28, 14, 31, 10, 0.8f, rgb(150, 50, 50));
}

void Gem(Image& o, Col c, bool round) {
  if (round) {
    ShadedPoly(o, {{16, 3}, {25, 10}, {25, 22}, {16, 29}, {7, 22}, {7, 10}}, c, false);
    o.line(16, 3, 16, 28, shade(c, 1.3f));
    o.line(7, 10, 16, 16, shade(c, 0.8f));
    o.line(25, 10, 16, 16, shade(c, 1.2f));
  } else {
    // Brilliant cut: crown above the girdle, pavilion below.
    ShadedPoly(o, {{9, 8}, {23, 8}, {28, 13}, {4, 13}}, shade(c, 1.1f), false);
    ShadedPoly(o, {{4, 13}, {28, 13}, {16, 28}}, c, false);
    o.line(9, 8, 12, 13, shade(c, 1.4f));
    o.line(16, 8, 16, 13, shade(c, 1.4f));
    o.line(23, 8, 20, 13, shade(c, 0.8f));
    o.line(12, 13, 16, 27, shade(c, 1.25f));
    o.line(20, 13, 16, 27, shade(c, 0.75f));
  }
}

void Necklace(Image& o) {
  for (int i = 0; i <= 24; ++i) {
    float a = 3.14159f * i / 24;
    // A half circle from angle 0 to pi: x runs from 4 to 28, y drops from 6 to 19 and rises again,
    // with beads alternating light and dark gold.
    int x = int(16 - std::cos(a) * 12), y = int(6 + std::sin(a) * 13);
    o.set(x, y, i % 2 ? kGoldC : shade(kGoldC, 0.7f));
  }
  ShadedEllipse(o, 16, 23, 5, 5.5f, kGoldC, false);
  ShadedEllipse(o, 16, 23, 3, 3.5f, rgb(60, 180, 140), false);
  o.set(15, 22, rgb(220, 255, 240));
}

void Statuette(Image& o) {
  Col s = rgb(210, 214, 230);
  ShadedBox(o, 9, 25, 14, 5, rgb(150, 150, 170), 1, false);
  ShadedPoly(o, {{11, 25}, {13, 13}, {19, 13}, {21, 25}}, s, false);
  ShadedEllipse(o, 16, 10, 3.5f, 3.5f, s, false);
  o.thickLine(13, 14, 10, 7, 1, s);
  o.thickLine(19, 14, 22, 7, 1, s);
  o.ellipse(16, 4, 3, 3, rgb(250, 236, 150));
  // Paints kClear over an offset disc, leaving a crescent of the first one.
  o.ellipse(17.5f, 3.5f, 2.5f, 2.5f, kClear);
}

void Bell(Image& o) {
  ShadedPoly(o, {{16, 5}, {21, 8}, {23, 20}, {27, 25}, {5, 25}, {9, 20}, {11, 8}}, kGoldC, false);
  o.hline(6, 26, 24, shade(kGoldC, 0.6f));
  ShadedEllipse(o, 16, 27, 3, 2.5f, shade(kGoldC, 0.8f), false);
  o.ellipseRing(16, 4, 2.5f, 2.5f, shade(kGoldC, 0.8f));
  o.line(12, 10, 11, 19, rgb(255, 246, 200));
  o.hline(9, 23, 18, shade(kGoldC, 0.7f));
}

void Key(Image& o) {
  Col b = rgb(200, 150, 70);
  o.ellipseRing(9, 10, 6, 6, b);
  o.ellipseRing(9, 10, 5, 5, b);
  o.ellipseRing(9, 10, 4, 4, shade(b, 0.7f));
  ShadedEllipse(o, 9, 10, 1.6f, 1.6f, rgb(120, 200, 250), false);
  o.thickLine(13, 14, 27, 28, 1.6f, b);
  o.thickLine(21, 22, 17, 26, 1.2f, b);
  o.thickLine(25, 26, 22, 29, 1.2f, b);
  o.line(14, 14, 26, 26, shade(b, 1.4f));
}

void Empty(Image& o) {
  // A faint dashed ring: the slot holds nothing.
  for (int i = 0; i < 24; ++i) {
    // Every other position of 24 is skipped, leaving 12 dashes, each a 0.2-radian arc of radius 9.
    if (i % 2) continue;
    float a = i * 6.2832f / 24;
    o.thickLine(16 + std::cos(a) * 9, 16 + std::sin(a) * 9, 16 + std::cos(a + 0.2f) * 9, 16 + std::sin(a + 0.2f) * 9,
                0.8f, rgb(150, 150, 170));
  }
}

}  // namespace

Image MakeIconSheet() {
  Image sheet(512, 224);
  // Each icon is painted into a fresh 32x32 image, outlined with outline(0.25f) unless outline is
  // false, then copied into cell index % 16, index / 16: 49 goes to x 32, y 96. The 512x224 sheet
  // holds indices 0 to 111.
  auto put = [&](int index, const std::function<void(Image&)>& paint, bool outline = true) {
    Image o(32, 32);
    paint(o);
    if (outline) o.outline(0.25f);
    sheet.copyRect(o, 0, 0, 32, 32, (index % 16) * 32, (index / 16) * 32);
  };
  // Weapons.
  put(1, [](Image& o) { Sword(o, 15, 2.2f, kSteel, rgb(140, 120, 100), rgb(110, 70, 40), rgb(150, 120, 90)); });
  put(2, [](Image& o) { Sword(o, 21, 2.2f, kSteel, rgb(190, 160, 80), rgb(90, 60, 110), rgb(200, 170, 80)); });
  // The only curved blade, with a gold guard and pommel.
  put(3, [](Image& o) { Sword(o, 21, 2.6f, rgb(220, 224, 236), kGoldC, rgb(150, 40, 40), kGoldC, true); });
  put(4, [](Image& o) {
    Sword(o, 21, 3.2f, rgb(190, 200, 230), rgb(70, 110, 200), rgb(60, 50, 80), rgb(70, 110, 200));
    // A red gem set on the guard at (8, 24).
    ShadedEllipse(o, 8, 24, 1.8f, 1.8f, rgb(240, 60, 80), false);
  });
  put(5, [](Image& o) {
    Sword(o, 22, 2.6f, rgb(236, 240, 250), rgb(180, 190, 220), rgb(120, 60, 170), rgb(200, 120, 250));
    Sparkle(o, 22, 6);
  });
  // Shields.
  put(17, [](Image& o) { Shield(o, 0, rgb(176, 124, 70), rgb(120, 120, 130)); });
  put(18, [](Image& o) {
    Shield(o, 1, kLeather, rgb(110, 70, 40));
    for (int y = 9; y < 22; y += 2) o.set(9, y, rgb(220, 190, 140));
    for (int y = 9; y < 16; y += 2) o.set(22, y, rgb(220, 190, 140));
  });
  put(19, [](Image& o) {
    Shield(o, 1, rgb(150, 156, 170), rgb(90, 92, 104));
    for (int x : {9, 22}) o.set(x, 9, rgb(230, 230, 240));
    o.set(16, 22, rgb(230, 230, 240));
    o.vline(16, 8, 20, rgb(110, 112, 126));
  });
  put(20, [](Image& o) {
    Shield(o, 1, rgb(130, 190, 220), rgb(220, 230, 240));
    ShadedPoly(o, {{16, 9}, {20, 14}, {16, 21}, {12, 14}}, rgb(240, 250, 255), false);
  });
  put(21, [](Image& o) {
    Shield(o, 1, rgb(214, 218, 232), kGoldC);
    o.ellipse(16, 14, 4.5f, 4.5f, rgb(250, 236, 150));
    // The second disc, in the face colour, cuts the first into a crescent emblem.
    o.ellipse(18, 13, 3.6f, 3.6f, rgb(214, 218, 232));
    Sparkle(o, 22, 9);
  });
  // Armour.
  put(33, [](Image& o) { Armour(o, kLeather, rgb(110, 70, 40), 0); });
  put(34, [](Image& o) { Armour(o, rgb(170, 176, 190), rgb(120, 124, 140), 1); });
  put(35, [](Image& o) { Armour(o, rgb(200, 140, 70), rgb(240, 200, 100), 2); });
  put(36, [](Image& o) { Armour(o, rgb(200, 40, 50), kGoldC, 3); });
  put(37, [](Image& o) {
    Armour(o, rgb(220, 224, 236), rgb(170, 180, 220), 4);
    Sparkle(o, 22, 12);
  });
  // Rings.
  put(49, [](Image& o) { Ring(o, kGoldC, rgb(80, 200, 80)); });
  put(50, [](Image& o) { Ring(o, kGoldC, rgb(70, 120, 230)); });
  put(51, [](Image& o) { Ring(o, kGoldC, rgb(160, 80, 220)); });
  put(52, [](Image& o) { Ring(o, kGoldC, rgb(250, 120, 160)); });
  put(53, [](Image& o) { Ring(o, rgb(210, 214, 230), rgb(190, 230, 250)); });
  // Items.
  put(
      64, [](Image& o) { Empty(o); }, false);
  put(65, [](Image& o) { Potion(o); });
  put(66, [](Image& o) { Wing(o); });
  put(67, [](Image& o) { Mirror(o); });
  put(68, [](Image& o) { EyeMask(o); });
  put(69, [](Image& o) {
    Gem(o, rgb(150, 220, 250), true);
    Sparkle(o, 11, 8);
  });
  // Item 70 reuses the ring drawing with a red gem.
  put(70, [](Image& o) { Ring(o, kGoldC, rgb(230, 30, 60)); });
  put(71, [](Image& o) {
    Gem(o, rgb(220, 240, 252), false);
    Sparkle(o, 24, 6);
  });
  put(72, [](Image& o) { Necklace(o); });
  put(73, [](Image& o) { Statuette(o); });
  put(74, [](Image& o) { Bell(o); });
  put(75, [](Image& o) { Key(o); });
  return sheet;
}
