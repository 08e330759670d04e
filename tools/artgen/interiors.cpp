// Home1..Home8: the insides of the town's buildings. Only the top-left
// 576x320 shows; the room fills its left half, the right half lies under the
// occupant's text and the menu and is kept dark. Rooms are painted at half
// resolution and doubled, like the sprites in them.
#include <cmath>
#include <functional>

#include "art.h"
#include "noise.h"
#include "portraits.h"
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

void Glow(Image& lo, int x, int y, int radius) {
  for (int j = -radius; j <= radius; ++j)
    for (int i = -radius; i <= radius; ++i) {
      float d = std::sqrt(float(i * i + j * j)) / radius;
      if (d < 1) lo.blend(x + i, y + j, rgb(255, 210, 130, int(60 * (1 - d) * (1 - d))));
    }
}

void Lamp(Image& lo, int x, int y, int radius) {
  Glow(lo, x, y, radius);
  lo.rect(x - 2, y - 3, 5, 5, rgb(255, 230, 150));
  lo.rect(x - 1, y - 2, 3, 3, rgb(255, 250, 220));
  lo.hline(x - 3, x + 3, y - 4, rgb(70, 60, 60));
  lo.vline(x, y - 10, y - 5, rgb(70, 60, 60));
}

// Draws the occupant's portrait centred on cx, standing or sitting behind a
// counter or table whose top is at row surfaceY: the figure shows from the
// head down to that row, and whatever is drawn next hides the rest.
void PlaceBust(Image& lo, const Bust& b, int cx, int surfaceY, int waist = 40) {
  Image fig = DrawBust(b);
  lo.blitRect(fig, 0, 0, kBustW, std::min(waist, kBustH), cx - 28, surfaceY - waist);
}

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

// A round table seen from the front: its top and a pedestal, wide enough to
// hide the lap of whoever sits behind it.
void ClothTable(Image& lo, int cx, int y, int rx, Col wood) {
  lo.ellipse(cx + 1.0f, y + 19.0f, rx + 1.0f, 3, rgb(20, 14, 10, 90));
  ShadedBox(lo, cx - rx + 1.0f, float(y), 2.0f * rx - 2, 7, shade(wood, 0.8f), 2);
  ShadedBox(lo, cx - 3.0f, y + 6.0f, 6, 12, shade(wood, 0.7f), 1);
  ShadedBox(lo, cx - 8.0f, y + 17.0f, 16, 3, shade(wood, 0.7f), 1);
  ShadedEllipse(lo, float(cx), float(y), float(rx), 4.0f, wood, false);
  lo.hline(cx - rx + 3, cx + rx - 4, y - 2, shade(wood, 1.2f));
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
      Col c =
          hex(std::vector<uint32_t>{0xa03030, 0x305090, 0x3a7a40, 0xc09040, 0x704080, 0x806040}[Hash(bx, sy, 79) % 6]);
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
      lo.set(x + i, y + j,
             mortar ? rgb(90, 60, 50) : shade(rgb(150, 90, 70), 0.9f + Rnd((i + off) / 6, row, 81) * 0.2f));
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
      Shelf(
          lo, 96, 26, 40, [](Image& l, int x, int y) { Bottle(l, x, y, x % 3 ? rgb(220, 60, 70) : rgb(80, 160, 230)); },
          6);
      Shelf(
          lo, 96, 42, 40, [](Image& l, int x, int y) { Bottle(l, x, y, rgb(90, 200, 120)); }, 8);
      // Two beds.
      for (int bx : {8, 40}) {
        lo.rect(bx, 70, 26, 44, rgb(120, 86, 56));
        lo.rect(bx + 2, 72, 22, 9, rgb(244, 244, 240));
        lo.rect(bx + 2, 81, 22, 31, rgb(110, 190, 150));
        lo.hline(bx + 2, bx + 23, 81, rgb(236, 244, 236));
        for (int y = 86; y < 110; y += 5) lo.hline(bx + 3, bx + 22, y, rgb(90, 170, 130));
      }
      // The doctor, spectacles on his nose, in a white coat behind his desk.
      Bust doc;
      doc.hair = rgb(96, 70, 50);
      doc.hairStyle = BustHair::Short;
      doc.brows = rgb(70, 50, 40);
      doc.headMirror = true;
      doc.eyes = rgb(70, 100, 70);
      doc.top = rgb(236, 238, 242);
      doc.trim = rgb(110, 160, 210);
      doc.neck = Neckline::Coat;
      PlaceBust(lo, doc, 106, 104);
      Counter(lo, 80, 104, 56, 20, rgb(206, 206, 212), rgb(150, 156, 170));
      BustHands(lo, doc, 106, 106, 9);
      // A bag of instruments and a flask on the desk.
      ShadedBox(lo, 84, 96, 12, 9, rgb(60, 40, 36), 2);
      lo.hline(87, 92, 95, rgb(40, 28, 24));
      lo.rect(89, 99, 2, 2, rgb(230, 200, 90));
      Bottle(lo, 126, 105, rgb(220, 60, 70));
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
      // The smith: broad, bald under a bandana, a short red beard, a
      // leather apron over his work shirt.
      Bust smith;
      smith.skin = rgb(226, 170, 128);
      smith.hairStyle = BustHair::Bald;
      smith.hair = rgb(120, 60, 30);
      smith.brows = rgb(110, 50, 26);
      smith.beard = rgb(150, 70, 34);
      smith.hat = BustHat::Bandana;
      smith.hatCol = rgb(60, 90, 150);
      smith.top = rgb(200, 170, 130);
      smith.trim = rgb(170, 140, 100);
      smith.neck = Neckline::Tunic;
      smith.apron = rgb(110, 70, 40);
      smith.eyes = rgb(60, 50, 40);
      smith.shoulders = 15;
      PlaceBust(lo, smith, 72, 88);
      Counter(lo, 20, 88, 104, 22, rgb(170, 120, 70), rgb(120, 80, 46));
      BustHands(lo, smith, 72, 90, 12);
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
        ShadedPoly(lo, {{x - 9.0f, 68}, {x + 10.0f, 68}, {x + 8.0f, 92}, {x - 7.0f, 92}},
                   x < 60 ? rgb(170, 176, 190) : rgb(200, 140, 70), true);
        ShadedEllipse(lo, x - 9.0f, 70, 4, 3.5f, rgb(200, 200, 210));
        ShadedEllipse(lo, x + 10.0f, 70, 4, 3.5f, rgb(200, 200, 210));
        ShadedEllipse(lo, float(x), 62, 6, 6, rgb(150, 156, 170));
      }
      // Gaston, an old soldier: cropped grey hair, a big moustache, a scar,
      // a mail shirt with steel on the shoulders.
      Bust arm;
      arm.skin = rgb(232, 186, 148);
      arm.hair = rgb(150, 146, 150);
      arm.hairStyle = BustHair::Short;
      arm.brows = rgb(100, 96, 100);
      arm.moustache = rgb(120, 116, 122);
      arm.scar = true;
      arm.smile = false;
      arm.eyes = rgb(70, 80, 110);
      arm.top = rgb(150, 156, 170);
      arm.trim = rgb(120, 80, 50);
      arm.neck = Neckline::Armour;
      arm.pauldrons = rgb(176, 182, 198);
      arm.shoulders = 14;
      PlaceBust(lo, arm, 73, 90);
      Counter(lo, 40, 90, 66, 22, rgb(170, 120, 70), rgb(120, 80, 46));
      BustHands(lo, arm, 73, 92, 11);
      ShadedEllipse(lo, 50, 88, 6, 4, rgb(170, 176, 190));  // a helmet for sale
      break;
    }
    case 4: {  // bar
      Room(lo, "interior_wall", "wood_floor");
      Shelf(
          lo, 10, 20, 124,
          [](Image& l, int x, int y) {
            Bottle(l, x, y, hex(std::vector<uint32_t>{0x40a050, 0xa03040, 0xc09030, 0x6050a0}[(x / 5) % 4]));
          },
          5);
      Shelf(
          lo, 10, 38, 124,
          [](Image& l, int x, int y) {
            l.rect(x, y - 5, 4, 5, rgb(200, 160, 80));
            l.rect(x, y - 6, 4, 2, rgb(250, 246, 236));
          },
          8);
      Lamp(lo, 40, 8, 30);
      Lamp(lo, 110, 8, 30);
      // Rosa, the hostess, behind the bar: red-brown hair tied back, a white
      // blouse and a red bodice.
      Bust rosa;
      rosa.female = true;
      rosa.skin = rgb(246, 206, 176);
      rosa.hair = rgb(170, 70, 40);
      rosa.hairStyle = BustHair::Ponytail;
      rosa.eyes = rgb(60, 130, 90);
      rosa.lips = rgb(210, 70, 80);
      rosa.top = rgb(170, 40, 50);
      rosa.trim = rgb(246, 240, 230);
      rosa.neck = Neckline::Scoop;
      rosa.earrings = true;
      PlaceBust(lo, rosa, 54, 74);
      Counter(lo, 4, 74, 100, 20, rgb(150, 96, 52), rgb(110, 68, 40));
      BustHands(lo, rosa, 54, 76, 10);
      lo.rect(24, 70, 4, 4, rgb(230, 180, 60));  // mugs on the bar
      lo.rect(24, 69, 4, 1, rgb(250, 246, 236));
      lo.rect(80, 70, 4, 4, rgb(230, 180, 60));
      lo.rect(80, 69, 4, 1, rgb(250, 246, 236));
      // Two guests at the tables in front: the silver-haired woman, dreamy,
      // and the one-eyed woman with a patch over her right eye.
      Bust silver;
      silver.female = true;
      silver.skin = rgb(248, 220, 200);
      silver.hair = rgb(206, 210, 224);
      silver.hairStyle = BustHair::Wavy;
      silver.brows = rgb(170, 172, 190);
      silver.eyes = rgb(90, 130, 200);
      silver.lips = rgb(220, 110, 130);
      silver.top = rgb(110, 120, 190);
      silver.trim = rgb(230, 230, 246);
      silver.neck = Neckline::Scoop;
      silver.necklace = true;
      silver.shoulders = 12;
      PlaceBust(lo, silver, 30, 118, 38);
      ClothTable(lo, 30, 118, 17, rgb(160, 110, 60));
      BustHands(lo, silver, 30, 120, 8);
      lo.rect(36, 114, 3, 5, rgb(200, 60, 90));  // a glass of red
      lo.set(36, 114, rgb(250, 200, 210));
      Bust patch;
      patch.female = true;
      patch.skin = rgb(236, 190, 150);
      patch.hair = rgb(40, 34, 40);
      patch.hairStyle = BustHair::Bob;
      patch.eyes = rgb(110, 80, 50);
      patch.lips = rgb(170, 60, 70);
      patch.eyePatch = true;
      patch.smile = false;
      patch.top = rgb(50, 110, 110);
      patch.trim = rgb(220, 190, 120);
      patch.neck = Neckline::Robe;
      patch.earrings = true;
      patch.shoulders = 12;
      PlaceBust(lo, patch, 108, 120, 38);
      ClothTable(lo, 108, 120, 17, rgb(160, 110, 60));
      BustHands(lo, patch, 108, 122, 8);
      lo.rect(100, 116, 4, 4, rgb(230, 180, 60));
      lo.rect(100, 115, 4, 1, rgb(250, 246, 236));
      Barrel(lo, 118, 78);
      Barrel(lo, 128, 92);
      break;
    }
    case 5: {  // exchange
      Room(lo, "closing_wall", "carpet_red");
      // A safe and shelves of valuables.
      ShadedBox(lo, 10, 10, 28, 38, rgb(80, 86, 100), 2);
      lo.frame(13, 13, 22, 32, rgb(50, 54, 66));
      lo.ellipseRing(24, 28, 4, 4, rgb(200, 180, 90));
      Shelf(
          lo, 48, 24, 86,
          [](Image& l, int x, int y) {
            Col c = hex(std::vector<uint32_t>{0xe03050, 0x40c0e0, 0x50d070, 0xf0d040}[(x / 9) % 4]);
            ShadedPoly(l, {{x + 0.0f, y - 3.0f}, {x + 3.0f, y - 7.0f}, {x + 6.0f, y - 3.0f}, {x + 3.0f, y + 0.0f}}, c,
                       false);
          },
          9);
      Shelf(
          lo, 48, 42, 86,
          [](Image& l, int x, int y) {
            for (int k = 0; k < 3; ++k) l.rect(x, y - 2 - k * 2, 5, 2, k % 2 ? rgb(240, 200, 70) : rgb(200, 150, 40));
          },
          9);
      // Martha, the shrewd keeper: auburn hair in a bun, gold at her ears
      // and throat, a shawl over a dark dress, a knowing smile.
      Bust ex;
      ex.female = true;
      ex.skin = rgb(240, 200, 168);
      ex.hair = rgb(150, 70, 40);
      ex.hairStyle = BustHair::Bun;
      ex.eyes = rgb(90, 60, 40);
      ex.lips = rgb(180, 70, 80);
      ex.knowing = true;
      ex.top = rgb(70, 50, 90);
      ex.trim = rgb(230, 200, 110);
      ex.neck = Neckline::Scoop;
      ex.shawl = rgb(150, 60, 110);
      ex.earrings = true;
      ex.necklace = true;
      ex.shoulders = 14;
      PlaceBust(lo, ex, 76, 90);
      Counter(lo, 30, 90, 92, 22, rgb(200, 170, 110), rgb(130, 90, 60));
      BustHands(lo, ex, 76, 92, 10);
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
      // Isabella: young, long black hair under a violet veil and a gold
      // circlet, violet eyes.
      Bust ft;
      ft.female = true;
      ft.skin = rgb(244, 210, 184);
      ft.hair = rgb(36, 28, 46);
      ft.hairStyle = BustHair::Long;
      ft.hat = BustHat::Veil;
      ft.hatCol = rgb(120, 50, 140);
      ft.eyes = rgb(140, 70, 200);
      ft.lips = rgb(190, 70, 110);
      ft.smile = false;
      ft.top = rgb(90, 36, 110);
      ft.trim = rgb(230, 190, 90);
      ft.neck = Neckline::Robe;
      ft.earrings = true;
      PlaceBust(lo, ft, 72, 98);
      // Round table with a cloth and the crystal ball.
      lo.ellipse(73, 112, 30, 8, rgb(20, 10, 30, 120));
      ShadedEllipse(lo, 72, 104, 28, 8, rgb(60, 30, 90), false);
      lo.rect(44, 104, 57, 14, rgb(60, 30, 90));
      for (int x = 44; x < 101; x += 4) lo.set(x, 117, rgb(230, 190, 90));
      BustHands(lo, ft, 72, 101, 10);
      ShadedEllipse(lo, 72, 96, 7, 7, rgb(150, 120, 240), false);
      lo.ellipse(69, 93, 2.5f, 2, rgb(230, 220, 255));
      lo.rect(67, 102, 10, 2, rgb(200, 160, 70));
      Glow(lo, 72, 96, 26);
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
      // Hans, the old chief: bald, white tufts and bushy brows, a long
      // white beard, a purple robe trimmed with gold.
      Bust chief;
      chief.old = true;
      chief.skin = rgb(234, 192, 156);
      chief.hairStyle = BustHair::Bald;
      chief.hair = rgb(226, 226, 230);
      chief.brows = rgb(236, 236, 240);
      chief.beard = rgb(232, 232, 236);
      chief.eyes = rgb(70, 60, 50);
      chief.top = rgb(120, 80, 140);
      chief.trim = rgb(230, 190, 90);
      chief.neck = Neckline::Robe;
      PlaceBust(lo, chief, 72, 88);
      // His staff leans beside him.
      ShadedCapsule(lo, 88, 52, 88, 88, 1.2f, rgb(150, 100, 56), true);
      ShadedEllipse(lo, 88, 51, 2.8f, 2.8f, rgb(120, 200, 250));
      Counter(lo, 44, 88, 58, 16, rgb(160, 110, 60), rgb(120, 78, 44));
      BustHands(lo, chief, 72, 90, 11);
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
      // Elda, the fortune teller's old aunt: white hair in a bun, a shawl,
      // a book on her lap in her rocking chair.
      Bust st;
      st.female = true;
      st.old = true;
      st.skin = rgb(236, 198, 166);
      st.hair = rgb(222, 222, 228);
      st.hairStyle = BustHair::Bun;
      st.brows = rgb(200, 200, 206);
      st.eyes = rgb(80, 70, 60);
      st.lips = rgb(190, 120, 110);
      st.smile = false;
      st.top = rgb(130, 84, 60);
      st.trim = rgb(220, 200, 160);
      st.neck = Neckline::Robe;
      st.shawl = rgb(70, 110, 90);
      // Rocking chair behind her.
      ShadedBox(lo, 58, 62, 28, 36, rgb(130, 84, 48), 3);
      for (int x = 62; x < 84; x += 5) lo.vline(x, 66, 94, rgb(100, 62, 36));
      PlaceBust(lo, st, 72, 106, 36);
      // Her lap and skirt, and the book held open on it.
      ShadedPoly(lo, {{60, 104}, {84, 104}, {88, 118}, {56, 118}}, st.top);
      ShadedBox(lo, 64, 100, 16, 7, rgb(140, 40, 50), 1);
      lo.hline(65, 78, 100, rgb(244, 236, 210));
      lo.vline(72, 100, 106, rgb(100, 30, 40));
      BustHands(lo, st, 72, 104, 8);
      ShadedEllipse(lo, 64, 119, 3, 1.5f, rgb(70, 50, 40));
      ShadedEllipse(lo, 80, 119, 3, 1.5f, rgb(70, 50, 40));
      lo.thickLine(52, 121, 92, 121, 1.0f, rgb(110, 70, 40));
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
