// Home1..Home8: the insides of the town's buildings. Only the top-left
// 576x320 shows; the room fills its left half, the right half lies under the
// occupant's text and the menu and is kept dark. Rooms are painted at half
// resolution and doubled, like the sprites in them.
#include <cmath>
#include <functional>

#include "art.h"
#include "noise.h"
#include "people.h"
#include "shapes.h"

namespace {

constexpr int W = 288, H = 160, RoomW = 144, WallH = 54;

void TileFill(Image& lo, const std::string& name, int x, int y, int w, int h, float tint = 1.0f) {
  Image t(32, 32, rgb(0, 0, 0));
  PaintGround(name, t);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      Col c = t.get(i % 32, j % 32);
      c.a = 255;
      lo.set(x + i, y + j, tint == 1.0f ? c : shade(c, tint));
    }
}

void Window(Image& lo, int x, int y, int w, int h, bool night = false) {
  lo.rect(x - 2, y - 2, w + 4, h + 4, rgb(90, 60, 38));
  lo.vgradient(x, y, w, h, night ? rgb(20, 24, 60) : rgb(150, 200, 240), night ? rgb(50, 40, 90) : rgb(100, 150, 210));
  lo.vline(x + w / 2, y, y + h - 1, rgb(90, 60, 38));
  lo.hline(x, x + w - 1, y + h / 2, rgb(90, 60, 38));
  lo.line(x + 2, y + h / 2 - 3, x + 5, y + 2, rgb(230, 240, 250));
  lo.rect(x - 3, y + h + 1, w + 6, 2, rgb(150, 104, 64));
}

void Shelf(Image& lo, int x, int y, int w, const std::function<void(Image&, int, int)>& item, int step) {
  for (int ix = x + 2; ix < x + w - step / 2; ix += step) item(lo, ix, y);
  lo.rect(x, y + 1, w, 2, rgb(130, 88, 52));
  lo.hline(x, x + w - 1, y + 1, rgb(180, 130, 80));
  lo.hline(x, x + w - 1, y + 3, rgb(60, 40, 30, 140));
}

void Bottle(Image& lo, int x, int y, Col c) {
  lo.rect(x, y - 6, 3, 6, c);
  lo.rect(x + 1, y - 8, 1, 2, c);
  lo.set(x, y - 5, shade(c, 1.5f));
}

void Lamp(Image& lo, int x, int y, int radius) {
  for (int j = -radius; j <= radius; ++j)
    for (int i = -radius; i <= radius; ++i) {
      float d = std::sqrt(float(i * i + j * j)) / radius;
      if (d < 1) lo.blend(x + i, y + j, rgb(255, 210, 130, int(60 * (1 - d) * (1 - d))));
    }
  lo.rect(x - 2, y - 3, 5, 5, rgb(255, 230, 150));
  lo.rect(x - 1, y - 2, 3, 3, rgb(255, 250, 220));
  lo.hline(x - 3, x + 3, y - 4, rgb(70, 60, 60));
  lo.vline(x, y - 10, y - 5, rgb(70, 60, 60));
}

Image Keeper(const Person& p) { return DrawPerson(p, 2, 0); }

// Draws the occupant so that its feet stand at (cx, feetY).
void PlaceKeeper(Image& lo, const Person& p, int cx, int feetY) { lo.blit(Keeper(p), cx - 32, feetY - 62); }

void Counter(Image& lo, int x, int y, int w, int h, Col top, Col front) {
  ShadedBox(lo, float(x), float(y), float(w), 5, top, 1);
  lo.rect(x, y + 5, w, h - 5, front);
  lo.hline(x, x + w - 1, y + 5, shade(front, 0.6f));
  for (int px = x + 3; px < x + w - 8; px += 14) lo.frame(px, y + 8, 10, h - 11, shade(front, 0.75f));
  lo.hline(x, x + w - 1, y + h, rgb(20, 14, 10, 120));
}

void Rug(Image& lo, int x, int y, int w, int h, Col base, Col trim) {
  lo.rect(x, y, w, h, base);
  lo.frame(x + 1, y + 1, w - 2, h - 2, trim);
  lo.frame(x + 3, y + 3, w - 6, h - 6, shade(base, 0.75f));
  for (int k = 0; k < w; k += 3) {
    lo.set(x + k, y - 1, trim);
    lo.set(x + k, y + h, trim);
  }
}

void Table(Image& lo, int cx, int y, int w, Col wood) {
  lo.ellipse(cx + 1.0f, y + 9.0f, w / 2.0f + 1, 3, rgb(20, 14, 10, 90));
  ShadedEllipse(lo, float(cx), float(y), w / 2.0f, 4.5f, wood, false);
  lo.rect(cx - 1, y + 3, 3, 6, shade(wood, 0.6f));
}

void Stool(Image& lo, int cx, int y, Col wood) {
  ShadedEllipse(lo, float(cx), float(y), 3.5f, 2, wood, false);
  lo.vline(cx - 2, y + 1, y + 5, shade(wood, 0.6f));
  lo.vline(cx + 2, y + 1, y + 5, shade(wood, 0.6f));
}

void Barrel(Image& lo, int x, int y) {
  ShadedBox(lo, float(x), float(y), 12, 15, rgb(150, 98, 52), 4);
  for (int yy : {y + 3, y + 11}) lo.hline(x, x + 11, yy, rgb(70, 66, 74));
  ShadedEllipse(lo, x + 6.0f, y + 1.0f, 6, 2, rgb(180, 130, 80), false);
}

void Bookcase(Image& lo, int x, int y, int w, int h) {
  lo.rect(x, y, w, h, rgb(100, 64, 38));
  lo.rect(x + 2, y + 2, w - 4, h - 4, rgb(50, 32, 22));
  for (int sy = y + 2; sy + 9 < y + h; sy += 10) {
    for (int bx = x + 3; bx < x + w - 4;) {
      int bw = 2 + int(Rnd(bx, sy, 77) * 2), bh = 6 + int(Rnd(bx, sy, 78) * 3);
      Col c = hex(std::vector<uint32_t>{0xa03030, 0x305090, 0x3a7a40, 0xc09040, 0x704080, 0x806040}[Hash(bx, sy, 79) % 6]);
      lo.rect(bx, sy + 9 - bh, bw, bh, c);
      lo.vline(bx, sy + 9 - bh, sy + 8, shade(c, 1.3f));
      bx += bw + 1;
    }
    lo.hline(x + 2, x + w - 3, sy + 9, rgb(140, 94, 56));
  }
}

void Fireplace(Image& lo, int x, int y) {
  for (int j = 0; j < 34; ++j)
    for (int i = 0; i < 30; ++i) {
      int row = j / 4, off = (row & 1) * 3;
      bool mortar = (j % 4 == 3) || ((i + off) % 6 == 5);
      lo.set(x + i, y + j, mortar ? rgb(90, 60, 50) : shade(rgb(150, 90, 70), 0.9f + Rnd((i + off) / 6, row, 81) * 0.2f));
    }
  lo.rect(x - 2, y + 8, 34, 3, rgb(120, 110, 104));
  lo.rect(x + 6, y + 14, 18, 20, rgb(20, 12, 12));
  lo.ellipse(x + 12.0f, y + 28.0f, 4, 6, rgb(240, 100, 30));
  lo.ellipse(x + 18.0f, y + 27.0f, 4, 7, rgb(240, 120, 30));
  lo.ellipse(x + 15.0f, y + 29.0f, 3, 4, rgb(255, 220, 120));
  lo.rect(x + 8, y + 32, 14, 2, rgb(110, 70, 40));
}

// The dark right half: the room continues into shadow.
void Shadowside(Image& lo) {
  for (int y = 0; y < H; ++y)
    for (int x = RoomW; x < W; ++x) {
      float t = std::min(1.0f, (x - RoomW) / 40.0f);
      Col c = lo.get(x, y);
      lo.set(x, y, mix(shade(c, 0.45f), rgb(10, 10, 18), 0.35f + 0.45f * t));
    }
  // A post framing the lit room.
  ShadedBox(lo, RoomW - 3.0f, 0, 6, H, rgb(110, 74, 46), 1);
  lo.vline(RoomW - 3, 0, H - 1, rgb(160, 116, 74));
}

void Vignette(Image& lo) {
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < RoomW; ++x) {
      float dx = (x - 72) / 90.0f, dy = (y - 90) / 120.0f;
      float d = dx * dx + dy * dy;
      if (d > 0.25f) lo.set(x, y, shade(lo.get(x, y), std::max(0.7f, 1.0f - (d - 0.25f) * 0.8f)));
    }
}

void Room(Image& lo, const std::string& wall, const std::string& floor, float wallTint = 1.0f) {
  TileFill(lo, wall, 0, 0, W, WallH, wallTint);
  TileFill(lo, floor, 0, WallH, W, H - WallH);
  lo.rect(0, WallH - 3, W, 3, rgb(80, 52, 34));
  lo.hline(0, W - 1, WallH - 3, rgb(150, 104, 64));
  // The floor darkens toward the back wall.
  for (int y = WallH; y < WallH + 10; ++y) lo.hline(0, W - 1, y, rgb(0, 0, 0, 70 - (y - WallH) * 7));
}

Image Finish(Image& lo) {
  Vignette(lo);
  Shadowside(lo);
  Image big = lo.scaled(2);
  Image out(640, 480, rgb(0, 0, 0));
  out.copyRect(big, 0, 0, 576, 320, 0, 0);
  return out;
}

Person P() { return Person(); }

}  // namespace

Image MakeInterior(int n) {
  Image lo(W, H, rgb(0, 0, 0));
  switch (n) {
    case 1: {  // hospital
      Room(lo, "temple_wall", "tile_floor", 1.05f);
      Window(lo, 14, 12, 20, 20);
      // A green cross on the wall.
      lo.rect(66, 10, 8, 24, rgb(60, 170, 90));
      lo.rect(58, 18, 24, 8, rgb(60, 170, 90));
      lo.vline(66, 10, 33, rgb(130, 220, 150));
      lo.hline(58, 81, 18, rgb(130, 220, 150));
      Shelf(lo, 96, 26, 40, [](Image& l, int x, int y) { Bottle(l, x, y, x % 3 ? rgb(220, 60, 70) : rgb(80, 160, 230)); }, 6);
      Shelf(lo, 96, 42, 40, [](Image& l, int x, int y) { Bottle(l, x, y, rgb(90, 200, 120)); }, 8);
      // Two beds.
      for (int bx : {8, 40}) {
        lo.rect(bx, 70, 26, 44, rgb(120, 86, 56));
        lo.rect(bx + 2, 72, 22, 9, rgb(244, 244, 240));
        lo.rect(bx + 2, 81, 22, 31, rgb(110, 190, 150));
        lo.hline(bx + 2, bx + 23, 81, rgb(236, 244, 236));
        for (int y = 86; y < 110; y += 5) lo.hline(bx + 3, bx + 22, y, rgb(90, 170, 130));
      }
      Person doc = P();
      doc.hair = rgb(150, 150, 156);
      doc.robe = true;
      doc.top = rgb(232, 236, 240);
      doc.belt = rgb(100, 150, 200);
      doc.held = Held::Bag;
      PlaceKeeper(lo, doc, 104, 118);
      Table(lo, 102, 124, 30, rgb(200, 200, 206));
      lo.ellipse(96, 121, 3, 2, rgb(230, 60, 70));
      break;
    }
    case 2: {  // weapon shop
      Room(lo, "stone_wall_house", "wood_floor_dark");
      // Racks of swords and spears.
      for (int k = 0; k < 6; ++k) {
        int x = 10 + k * 9;
        lo.thickLine(x, 10, x, 40, 1.0f, rgb(210, 214, 226));
        lo.vline(x, 10, 38, rgb(250, 250, 250));
        lo.rect(x - 3, 36, 7, 2, rgb(200, 160, 60));
        lo.rect(x - 1, 38, 3, 6, rgb(100, 60, 40));
      }
      lo.rect(6, 44, 56, 3, rgb(110, 74, 46));
      for (int k = 0; k < 3; ++k) {  // axes
        int x = 80 + k * 16;
        lo.vline(x, 12, 44, rgb(120, 80, 50));
        ShadedPoly(lo, {{float(x), 14}, {x + 8.0f, 11}, {x + 9.0f, 24}, {float(x), 21}}, rgb(190, 196, 210), false);
      }
      Person smith = P();
      smith.stout = true;
      smith.hairStyle = HairStyle::Bald;
      smith.hair = rgb(60, 40, 30);
      smith.beard = true;
      smith.beardCol = rgb(120, 60, 30);
      smith.top = rgb(170, 120, 90);
      smith.apron = true;
      smith.apronCol = rgb(90, 60, 40);
      smith.skin = rgb(230, 180, 140);
      PlaceKeeper(lo, smith, 72, 100);
      Counter(lo, 20, 88, 104, 22, rgb(170, 120, 70), rgb(120, 80, 46));
      lo.thickLine(40, 87, 62, 80, 1.0f, rgb(220, 224, 236));  // a sword on the counter
      lo.rect(36, 86, 4, 2, rgb(200, 160, 60));
      Barrel(lo, 122, 112);
      for (int k = 0; k < 3; ++k) lo.vline(125 + k * 3, 96, 112, rgb(120, 80, 50));
      ShadedBox(lo, 8, 126, 22, 10, rgb(70, 70, 80), 2);  // anvil
      ShadedBox(lo, 14, 134, 10, 10, rgb(60, 60, 70), 1);
      break;
    }
    case 3: {  // armour shop
      Room(lo, "stone_wall_house", "stone_floor");
      // Shields on the wall.
      Col sc[] = {rgb(90, 120, 200), rgb(176, 124, 70), rgb(150, 156, 170), rgb(200, 60, 60)};
      for (int k = 0; k < 4; ++k) {
        int x = 12 + k * 30;
        ShadedPoly(lo, {{x + 0.0f, 10}, {x + 18.0f, 10}, {x + 18.0f, 22}, {x + 9.0f, 32}, {x + 0.0f, 22}}, sc[k], true);
        lo.vline(x + 9, 12, 28, shade(sc[k], 1.3f));
      }
      // Armour stands.
      for (int x : {22, 120}) {
        lo.vline(x, 70, 110, rgb(100, 70, 50));
        lo.rect(x - 8, 110, 17, 3, rgb(100, 70, 50));
        ShadedPoly(lo, {{x - 9.0f, 68}, {x + 10.0f, 68}, {x + 8.0f, 92}, {x - 7.0f, 92}}, x < 60 ? rgb(170, 176, 190) : rgb(200, 140, 70), true);
        ShadedEllipse(lo, x - 9.0f, 70, 4, 3.5f, rgb(200, 200, 210));
        ShadedEllipse(lo, x + 10.0f, 70, 4, 3.5f, rgb(200, 200, 210));
        ShadedEllipse(lo, float(x), 62, 6, 6, rgb(150, 156, 170));
      }
      Person arm = P();
      arm.hat = Hat::Helmet;
      arm.hatCol = rgb(170, 176, 190);
      arm.pauldrons = true;
      arm.top = rgb(70, 100, 160);
      arm.beard = true;
      arm.beardCol = rgb(90, 60, 40);
      PlaceKeeper(lo, arm, 72, 100);
      Counter(lo, 40, 90, 66, 22, rgb(170, 120, 70), rgb(120, 80, 46));
      ShadedEllipse(lo, 60, 88, 6, 4, rgb(170, 176, 190));  // a helmet for sale
      break;
    }
    case 4: {  // bar
      Room(lo, "interior_wall", "wood_floor");
      Shelf(lo, 10, 20, 124, [](Image& l, int x, int y) { Bottle(l, x, y, hex(std::vector<uint32_t>{0x40a050, 0xa03040, 0xc09030, 0x6050a0}[(x / 5) % 4])); }, 5);
      Shelf(lo, 10, 38, 124, [](Image& l, int x, int y) {
        l.rect(x, y - 5, 4, 5, rgb(200, 160, 80));
        l.rect(x, y - 6, 4, 2, rgb(250, 246, 236));
      }, 8);
      Lamp(lo, 40, 8, 30);
      Lamp(lo, 110, 8, 30);
      Person bar = P();
      bar.stout = true;
      bar.hair = rgb(150, 90, 50);
      bar.beard = true;
      bar.beardCol = rgb(170, 110, 60);
      bar.top = rgb(240, 236, 226);
      bar.apron = true;
      bar.apronCol = rgb(120, 40, 40);
      PlaceKeeper(lo, bar, 50, 86);
      Counter(lo, 4, 74, 100, 20, rgb(150, 96, 52), rgb(110, 68, 40));
      lo.rect(30, 70, 4, 4, rgb(230, 180, 60));  // mugs on the bar
      lo.rect(30, 69, 4, 1, rgb(250, 246, 236));
      lo.rect(70, 70, 4, 4, rgb(230, 180, 60));
      lo.rect(70, 69, 4, 1, rgb(250, 246, 236));
      Table(lo, 40, 124, 28, rgb(160, 110, 60));
      Stool(lo, 24, 132, rgb(150, 100, 56));
      Stool(lo, 56, 134, rgb(150, 100, 56));
      Table(lo, 104, 128, 26, rgb(160, 110, 60));
      Stool(lo, 90, 138, rgb(150, 100, 56));
      Barrel(lo, 118, 92);
      Barrel(lo, 128, 106);
      break;
    }
    case 5: {  // exchange
      Room(lo, "closing_wall", "carpet_red");
      // A safe and shelves of valuables.
      ShadedBox(lo, 10, 10, 28, 38, rgb(80, 86, 100), 2);
      lo.frame(13, 13, 22, 32, rgb(50, 54, 66));
      lo.ellipseRing(24, 28, 4, 4, rgb(200, 180, 90));
      Shelf(lo, 48, 24, 86, [](Image& l, int x, int y) {
        Col c = hex(std::vector<uint32_t>{0xe03050, 0x40c0e0, 0x50d070, 0xf0d040}[(x / 9) % 4]);
        ShadedPoly(l, {{x + 0.0f, y - 3.0f}, {x + 3.0f, y - 7.0f}, {x + 6.0f, y - 3.0f}, {x + 3.0f, y + 0.0f}}, c, false);
      }, 9);
      Shelf(lo, 48, 42, 86, [](Image& l, int x, int y) {
        for (int k = 0; k < 3; ++k) l.rect(x, y - 2 - k * 2, 5, 2, k % 2 ? rgb(240, 200, 70) : rgb(200, 150, 40));
      }, 9);
      Person ex = P();
      ex.stout = true;
      ex.hat = Hat::Cap;
      ex.hatCol = rgb(40, 40, 60);
      ex.top = rgb(60, 70, 110);
      ex.beard = true;
      ex.beardCol = rgb(140, 140, 150);
      ex.hair = rgb(140, 140, 150);
      PlaceKeeper(lo, ex, 76, 100);
      Counter(lo, 30, 90, 92, 22, rgb(200, 170, 110), rgb(130, 90, 60));
      // Scales and coins on the counter.
      lo.vline(52, 76, 88, rgb(200, 170, 80));
      lo.hline(44, 60, 77, rgb(200, 170, 80));
      lo.ellipse(44, 82, 4, 1.5f, rgb(200, 170, 80));
      lo.ellipse(60, 82, 4, 1.5f, rgb(200, 170, 80));
      for (int k = 0; k < 4; ++k) lo.rect(96, 86 - k * 2, 6, 2, k % 2 ? rgb(240, 200, 70) : rgb(200, 150, 40));
      break;
    }
    case 6: {  // fortune teller
      Room(lo, "closing_wall", "carpet_blue", 0.6f);
      // Drapes.
      for (int x = 0; x < W; ++x)
        for (int y = 0; y < WallH - 3; ++y) {
          float f = 0.7f + 0.3f * std::sin(x * 0.7f);
          lo.set(x, y, shade(rgb(90, 40, 110), f));
        }
      for (int k = 0; k < 14; ++k) {
        int x = int(Rnd(k, 0, 91) * 140), y = int(Rnd(k, 1, 91) * 44);
        lo.set(x, y, rgb(250, 230, 140));
      }
      lo.ellipse(72, 22, 9, 9, rgb(250, 236, 170));
      lo.ellipse(76, 20, 8, 8, rgb(90, 40, 110));
      for (int x : {20, 124}) {  // candles
        lo.rect(x, 60, 3, 12, rgb(240, 236, 220));
        lo.ellipse(x + 1.5f, 57, 1.5f, 3, rgb(255, 200, 80));
        Lamp(lo, x + 1, 56, 22);
        lo.rect(x - 3, 72, 9, 2, rgb(200, 160, 70));
      }
      Person ft = P();
      ft.hat = Hat::Veil;
      ft.hatCol = rgb(120, 50, 130);
      ft.robe = true;
      ft.top = rgb(110, 40, 120);
      ft.hairStyle = HairStyle::Long;
      ft.hair = rgb(40, 30, 50);
      ft.eyes = rgb(60, 20, 80);
      PlaceKeeper(lo, ft, 72, 104);
      // Round table with a cloth and the crystal ball.
      lo.ellipse(73, 112, 30, 8, rgb(20, 10, 30, 120));
      ShadedEllipse(lo, 72, 104, 28, 8, rgb(60, 30, 90), false);
      lo.rect(44, 104, 57, 14, rgb(60, 30, 90));
      for (int x = 44; x < 101; x += 4) lo.set(x, 117, rgb(230, 190, 90));
      ShadedEllipse(lo, 72, 95, 8, 8, rgb(150, 120, 240), false);
      lo.ellipse(69, 92, 2.5f, 2, rgb(230, 220, 255));
      lo.rect(67, 102, 10, 2, rgb(200, 160, 70));
      Lamp(lo, 72, 95, 26);
      break;
    }
    case 7: {  // village chief
      Room(lo, "interior_wall", "wood_floor");
      Window(lo, 16, 12, 22, 22);
      // Banner of the village.
      lo.hline(60, 84, 6, rgb(200, 170, 80));
      lo.poly({{62, 7}, {82, 7}, {82, 40}, {72, 34}, {62, 40}}, rgb(40, 90, 160));
      lo.ellipse(72, 18, 5, 5, rgb(240, 210, 100));
      Bookcase(lo, 98, 4, 40, 48);
      Rug(lo, 24, 96, 96, 50, rgb(150, 60, 50), rgb(230, 190, 90));
      Person chief = P();
      chief.hairStyle = HairStyle::Bald;
      chief.hair = rgb(220, 220, 220);
      chief.beard = true;
      chief.robe = true;
      chief.top = rgb(120, 80, 140);
      chief.belt = rgb(230, 190, 90);
      chief.held = Held::Staff;
      PlaceKeeper(lo, chief, 72, 96);
      Counter(lo, 44, 88, 58, 16, rgb(160, 110, 60), rgb(120, 78, 44));
      lo.rect(56, 85, 10, 3, rgb(240, 232, 210));
      lo.rect(84, 84, 3, 4, rgb(240, 236, 220));
      ShadedEllipse(lo, 126, 120, 8, 6, rgb(60, 140, 60));
      ShadedBox(lo, 121, 124, 10, 10, rgb(190, 100, 60), 2);
      break;
    }
    default: {  // 8: storyteller
      Room(lo, "interior_wall", "wood_floor_dark");
      Bookcase(lo, 6, 4, 46, 48);
      Bookcase(lo, 92, 4, 46, 48);
      Fireplace(lo, 57, 18);
      Lamp(lo, 72, 44, 40);
      Rug(lo, 30, 100, 84, 44, rgb(70, 110, 80), rgb(220, 190, 110));
      Person st = P();
      st.hair = rgb(200, 200, 206);
      st.hairStyle = HairStyle::Bun;
      st.robe = true;
      st.top = rgb(150, 90, 60);
      st.held = Held::Book;
      st.bent = true;
      st.skin = rgb(236, 196, 160);
      // Rocking chair behind her.
      ShadedBox(lo, 60, 70, 24, 26, rgb(130, 84, 48), 3);
      PlaceKeeper(lo, st, 72, 112);
      lo.thickLine(56, 114, 88, 114, 1.0f, rgb(110, 70, 40));
      // Scrolls and a candle on a small table.
      Table(lo, 116, 118, 22, rgb(150, 100, 56));
      lo.rect(110, 112, 8, 3, rgb(240, 228, 200));
      lo.rect(120, 108, 2, 6, rgb(240, 236, 220));
      lo.set(120, 106, rgb(255, 200, 80));
      break;
    }
  }
  return Finish(lo);
}
