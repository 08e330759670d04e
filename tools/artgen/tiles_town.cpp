// Town and village tiles: house walls, shop signs, roofs, the door, street
// furniture and paving.
#include <algorithm>
#include <cmath>

#include "tilekit.h"

namespace {

// Plaster between timber beams; `edge` adds a corner post on the left (1)
// or right (2).
void HouseWall(Image& t, int edge = 0) {
  Mottle(t, pal::plaster, 8, 0.08f, 2001, 3);
  // Top beam in the shadow of the eaves, sill beam and stone footing.
  t.rect(0, 0, 32, 3, shade(pal::timber, 0.6f));
  t.rect(0, 3, 32, 2, pal::timber);
  t.hline(0, 31, 5, shade(pal::plaster, 0.8f));
  t.rect(0, 24, 32, 3, pal::timber);
  t.hline(0, 31, 24, shade(pal::timber, 1.3f));
  Bricks(t, 0, 27, 32, 5, 8, 5, rgb(150, 146, 140), rgb(96, 90, 88), 2002);
  // Posts every 32 pixels.
  t.rect(0, 5, 3, 19, pal::timber);
  t.vline(0, 5, 23, shade(pal::timber, 1.3f));
  if (edge == 1) {
    t.rect(0, 0, 5, 32, shade(pal::timber, 0.9f));
    t.vline(0, 0, 31, shade(pal::timber, 1.4f));
    t.vline(4, 0, 31, shade(pal::timber, 0.6f));
  }
  if (edge == 2) {
    t.rect(27, 0, 5, 32, shade(pal::timber, 0.8f));
    t.vline(27, 0, 31, shade(pal::timber, 1.2f));
    t.vline(31, 0, 31, shade(pal::timber, 0.5f));
  }
}

void StoneHouseWall(Image& t) {
  Bricks(t, 0, 0, 32, 32, 11, 6, rgb(160, 154, 144), rgb(104, 98, 94), 2010);
  t.rect(0, 0, 32, 2, rgb(70, 60, 60));
}

void Window(Image& t, int x, int y, int w, int h) {
  Col frame = rgb(236, 232, 220);
  t.rect(x - 2, y - 2, w + 4, h + 4, shade(pal::timber, 0.8f));
  t.rect(x - 1, y - 1, w + 2, h + 2, frame);
  // Glass reflecting the sky.
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      Col g = mix(rgb(120, 170, 220), rgb(40, 70, 130), float(j) / h);
      if (i + j == 3 || i + j == 4) g = rgb(200, 230, 250);
      t.set(x + i, y + j, g);
    }
  t.vline(x + w / 2, y, y + h - 1, frame);
  t.hline(x, x + w - 1, y + h / 2, frame);
  // Flower box.
  t.rect(x - 3, y + h + 1, w + 6, 3, rgb(140, 90, 50));
  for (int i = 0; i < w + 6; i += 2) t.set(x - 3 + i, y + h, i % 4 ? rgb(230, 60, 80) : rgb(70, 150, 60));
}

// A hanging board with a picture painted by `icon` in a 14x12 box at (9, 9).
void Sign(Image& t, const std::function<void(Image&)>& icon, bool stoneWall = false) {
  if (stoneWall) StoneHouseWall(t);
  else HouseWall(t);
  Image o = Layer();
  // Iron bracket and chains.
  o.hline(6, 26, 5, rgb(50, 46, 52));
  o.set(9, 6, rgb(80, 76, 84));
  o.set(23, 6, rgb(80, 76, 84));
  ShadedBox(o, 6, 7, 20, 17, rgb(150, 98, 54), 2, false);
  o.frame(7, 8, 18, 15, rgb(212, 170, 90));
  Image ic(32, 32);
  icon(ic);
  ic.outline(0.25f);
  o.blit(ic, 0, 0);
  Stamp(t, o);
}

void RoofRed(Image& t, int piece) {
  // piece: 0 tl 1 t 2 tr 3 l 4 m 5 r 6 bl 7 b 8 br 9 chimney
  Col base = pal::roofRed;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      int row = y / 6, off = (row & 1) * 4;
      int bx = (x + off) % 8, by = y % 6;
      Col c = shade(base, 0.95f + Rnd((x + off) / 8, row, 2101) * 0.1f);
      if (by == 5) c = shade(base, 0.62f);
      else if (by == 4) c = shade(base, 0.82f);
      else if (by == 0) c = shade(base, 1.15f);
      if (bx == 0 && by < 5) c = shade(base, 0.75f);
      t.set(x, y, c);
    }
  int col = piece % 3, row = piece / 3;
  if (piece == 9) col = 1, row = 1;
  if (row == 0) {  // ridge
    t.rect(0, 0, 32, 6, shade(base, 0.7f));
    t.hline(0, 31, 1, shade(base, 1.1f));
    for (int x = 2; x < 32; x += 6) t.rect(x, 2, 3, 3, shade(base, 0.85f));
    t.hline(0, 31, 6, shade(base, 0.5f));
  }
  if (row == 2) {  // lower edge with the eave board
    t.rect(0, 26, 32, 4, rgb(236, 226, 200));
    t.hline(0, 31, 26, rgb(250, 246, 230));
    t.rect(0, 30, 32, 2, rgb(70, 40, 36));
  }
  Col trim = rgb(236, 226, 200);
  if (col == 0) {
    t.rect(0, 0, 3, 32, trim);
    t.vline(3, 0, 31, shade(base, 0.5f));
    t.vline(0, 0, 31, rgb(120, 90, 80));
  }
  if (col == 2) {
    t.rect(29, 0, 3, 32, shade(trim, 0.8f));
    t.vline(28, 0, 31, shade(base, 0.5f));
    t.vline(31, 0, 31, rgb(90, 60, 60));
  }
  if (piece == 9) {
    Image o = Layer();
    ShadedBox(o, 11, 2, 11, 20, rgb(150, 120, 110), 1, false);
    Bricks(o, 12, 6, 9, 15, 5, 3, rgb(160, 110, 90), rgb(110, 80, 70), 2102);
    o.rect(10, 2, 13, 4, rgb(90, 80, 80));
    o.rect(12, 3, 9, 2, rgb(30, 24, 24));
    Stamp(t, o);
  }
}

void RoofThatch(Image& t, int piece) {
  Col base = pal::thatch;
  Mottle(t, base, 8, 0.12f, 2201, 3);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      // Straw strands: short vertical strokes in layered bands.
      int band = y / 8;
      float r = Rnd(x, band, 2202);
      if (r < 0.35f) t.set(x, y, shade(base, 0.8f + (y % 8) * 0.02f));
      else if (r > 0.85f) t.set(x, y, shade(base, 1.2f));
      if (y % 8 == 7) t.set(x, y, shade(base, 0.62f));
    }
  int col = piece % 3, row = piece / 3;
  if (piece == 9) col = 1, row = 1;
  if (row == 0) {
    t.rect(0, 0, 32, 5, rgb(150, 112, 60));
    t.hline(0, 31, 0, rgb(190, 150, 80));
    for (int x = 3; x < 32; x += 8) t.vline(x, 0, 4, rgb(110, 80, 40));
    t.hline(0, 31, 5, rgb(120, 86, 40));
  }
  if (row == 2) {
    for (int x = 0; x < 32; ++x) {
      int e = 27 + int(Rnd(x, 0, 2203) * 3);
      for (int y = e; y < 32; ++y) t.set(x, y, y == e ? shade(base, 1.1f) : rgb(80, 56, 30));
    }
  }
  if (col == 0) {
    for (int y = 0; y < 32; ++y) {
      int e = 2 + int(Rnd(0, y, 2204) * 2);
      for (int x = 0; x < e; ++x) t.set(x, y, rgb(120, 86, 40));
    }
  }
  if (col == 2) {
    for (int y = 0; y < 32; ++y) {
      int e = 2 + int(Rnd(1, y, 2204) * 2);
      for (int x = 32 - e; x < 32; ++x) t.set(x, y, rgb(96, 66, 32));
    }
  }
  if (piece == 9) {
    Image o = Layer();
    ShadedBox(o, 12, 3, 9, 18, rgb(140, 130, 120), 1, false);
    Bricks(o, 13, 6, 7, 14, 4, 3, rgb(150, 146, 136), rgb(100, 96, 90), 2205);
    o.rect(11, 3, 11, 3, rgb(90, 84, 80));
    Stamp(t, o);
  }
}

void Cobbles(Image& t, int seed) {
  Mottle(t, rgb(120, 112, 108), 8, 0.1f, seed, 2);
  // Rounded stones on a staggered 8x6 grid.
  for (int row = 0; row < 6; ++row)
    for (int col = 0; col < 5; ++col) {
      float cx = col * 8 + (row & 1) * 4 + 0.5f, cy = row * 6 - 1.5f + 3;
      Col c = shade(rgb(168, 160, 150), 0.88f + Rnd(col, row, seed) * 0.22f);
      Image s(32, 32);
      ShadedEllipse(s, cx, cy, 3.6f, 2.6f, c, false);
      for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
          for (int wx = -32; wx <= 32; wx += 32)
            for (int wy = -32; wy <= 32; wy += 32) {
              Col p = s.get(x - wx, y - wy);
              if (p.a) t.set(x, y, p);
            }
        }
    }
}

void FountainQuarter(Image& t, int q) {
  // A round basin 64x64 split into four tiles; q: 0 tl, 1 tr, 2 bl, 3 br.
  ObjectFloor(t, [](Image& t) { Cobbles(t, 2301); });
  int ox = (q & 1) ? -32 : 0, oy = (q & 2) ? -32 : 0;
  Image big(64, 64);
  big.ellipse(32, 34, 30, 28, rgb(30, 30, 40, 90));
  ShadedEllipse(big, 32, 32, 29, 27, rgb(190, 186, 176), false);
  big.ellipse(32, 32, 24, 22, rgb(110, 106, 104));
  Image water(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      float dx = (x + 0.5f - 32) / 22.5f, dy = (y + 0.5f - 33) / 20.5f;
      if (dx * dx + dy * dy <= 1) {
        float r = std::sqrt(dx * dx + dy * dy);
        Col c = mix(pal::waterLight, pal::water, r);
        if (int(r * 10) % 3 == 0) c = shade(c, 1.15f);
        big.set(x, y, c);
      }
    }
  // Central column and spout.
  ShadedEllipse(big, 32, 34, 7, 5, rgb(180, 176, 168), false);
  ShadedBox(big, 28.5f, 18, 7, 16, rgb(200, 196, 186), 2, false);
  ShadedEllipse(big, 32, 18, 6, 3.5f, rgb(210, 206, 196), false);
  big.ellipse(32, 15, 2.5f, 3.5f, rgb(200, 230, 250));
  for (int i = 0; i < 6; ++i) {
    float a = i * 1.047f;
    big.set(int(32 + std::cos(a) * 9), int(24 + std::sin(a) * 5), pal::foam);
  }
  big.outline(0.3f);
  t.blit(big, ox, oy);
}

}  // namespace

void RegisterTownTiles(TileRegistry& r) {
  r["house_wall"] = [](Image& t) { HouseWall(t); };
  r["house_wall_window"] = [](Image& t) {
    HouseWall(t);
    Window(t, 10, 8, 13, 11);
  };
  r["house_wall_left"] = [](Image& t) { HouseWall(t, 1); };
  r["house_wall_right"] = [](Image& t) { HouseWall(t, 2); };
  r["stone_wall_house"] = [](Image& t) { StoneHouseWall(t); };
  r["stone_wall_window"] = [](Image& t) {
    StoneHouseWall(t);
    Window(t, 10, 8, 13, 12);
  };
  r["sign_hospital"] = [](Image& t) {
    Sign(t, [](Image& o) {
      o.rect(14, 10, 5, 12, rgb(60, 180, 90));
      o.rect(10, 14, 13, 5, rgb(60, 180, 90));
      o.vline(14, 10, 21, rgb(140, 230, 160));
      o.hline(10, 22, 14, rgb(140, 230, 160));
    });
  };
  r["sign_weapon"] = [](Image& t) {
    Sign(t, [](Image& o) {
      o.thickLine(11, 21, 21, 10, 1.0f, rgb(220, 224, 236));
      o.line(12, 20, 21, 11, rgb(250, 250, 250));
      o.thickLine(10, 17, 15, 22, 1.0f, rgb(200, 160, 60));
      o.set(10, 22, rgb(120, 70, 40));
      o.set(9, 23, rgb(120, 70, 40));
    });
  };
  r["sign_armour"] = [](Image& t) {
    Sign(t, [](Image& o) {
      std::vector<Pt> s{{10, 10}, {23, 10}, {23, 16}, {16.5f, 23}, {10, 16}};
      ShadedPoly(o, s, rgb(90, 120, 200), false);
      o.vline(16, 11, 21, rgb(230, 200, 90));
      o.hline(11, 22, 14, rgb(230, 200, 90));
    });
  };
  r["sign_bar"] = [](Image& t) {
    Sign(t, [](Image& o) {
      ShadedBox(o, 11, 12, 9, 10, rgb(210, 160, 60), 1, false);
      o.rect(11, 10, 9, 3, rgb(250, 246, 236));
      o.ellipseRing(21.5f, 16.5f, 2.5f, 3, rgb(180, 130, 50));
    });
  };
  r["sign_exchange"] = [](Image& t) {
    Sign(t, [](Image& o) {
      ShadedEllipse(o, 13, 17, 4.5f, 4.5f, rgb(240, 200, 60), false);
      ShadedEllipse(o, 20, 14, 4.5f, 4.5f, rgb(240, 200, 60), false);
      o.set(20, 14, rgb(170, 120, 30));
      o.set(13, 17, rgb(170, 120, 30));
    });
  };
  r["sign_fortune"] = [](Image& t) {
    Sign(t, [](Image& o) {
      ShadedEllipse(o, 16.5f, 14.5f, 5.5f, 5.5f, rgb(170, 110, 230), false);
      o.set(14, 12, rgb(250, 240, 250));
      o.rect(12, 20, 9, 3, rgb(200, 160, 60));
    });
  };
  r["sign_chief"] = [](Image& t) {
    Sign(t, [](Image& o) {
      o.vline(11, 9, 23, rgb(120, 80, 40));
      o.poly({{12, 10}, {23, 10}, {20, 14}, {23, 18}, {12, 18}}, rgb(200, 50, 60));
      o.set(16, 13, rgb(250, 220, 90));
      o.set(17, 14, rgb(250, 220, 90));
      o.set(16, 15, rgb(250, 220, 90));
    });
  };
  r["sign_story"] = [](Image& t) {
    Sign(t, [](Image& o) {
      o.poly({{9, 12}, {16, 13}, {16, 22}, {9, 21}}, rgb(240, 232, 210));
      o.poly({{17, 13}, {24, 12}, {24, 21}, {17, 22}}, rgb(220, 210, 190));
      o.vline(16, 13, 22, rgb(140, 60, 40));
      for (int y = 15; y < 20; y += 2) {
        o.hline(10, 14, y, rgb(120, 110, 100));
        o.hline(18, 22, y, rgb(120, 110, 100));
      }
    });
  };
  r["town_wall"] = [](Image& t) {
    Bricks(t, 0, 0, 32, 32, 16, 8, rgb(150, 150, 158), rgb(92, 92, 100), 2401);
    t.rect(0, 0, 32, 3, rgb(180, 180, 188));
    t.hline(0, 31, 3, rgb(80, 80, 90));
    for (int x = 0; x < 32; ++x) t.blend(x, 31, rgb(20, 30, 20, 120));
  };
  r["town_wall_top"] = [](Image& t) {
    Bricks(t, 0, 0, 32, 32, 16, 16, rgb(176, 174, 180), rgb(110, 108, 116), 2402);
    t.rect(0, 0, 32, 4, rgb(140, 138, 146));
    t.rect(0, 28, 32, 4, rgb(140, 138, 146));
    t.hline(0, 31, 4, rgb(90, 88, 96));
    t.hline(0, 31, 27, rgb(200, 198, 204));
  };

  // ---- street furniture ----
  r["well"] = [](Image& t) {
    ObjectFloor(t, [](Image& t) { Cobbles(t, 2501); });
    Shadow(t, 16, 26, 14, 5);
    Image o = Layer();
    ShadedEllipse(o, 16, 19, 13, 9, rgb(170, 166, 160), false);
    o.ellipse(16, 18, 9, 5.5f, rgb(40, 60, 90));
    o.ellipse(16, 19, 7, 3.5f, rgb(60, 100, 160));
    o.hline(12, 18, 18, rgb(140, 180, 230));
    for (int x : {4, 26}) ShadedBox(o, float(x), 0, 3, 18, pal::timber, 0.5f, false);
    o.hline(5, 27, 3, rgb(140, 110, 70));
    o.vline(16, 4, 12, rgb(90, 80, 70));
    ShadedBox(o, 14, 12, 5, 4, rgb(150, 100, 60), 0.5f, false);
    Stamp(t, o);
  };
  r["fountain"] = [](Image& t) {
    ObjectFloor(t, [](Image& t) { Cobbles(t, 2502); });
    Shadow(t, 16, 24, 14, 6);
    Image o = Layer();
    ShadedEllipse(o, 16, 19, 14, 10, rgb(190, 186, 176), false);
    o.ellipse(16, 19, 10.5f, 7, pal::water);
    o.ellipseRing(16, 19, 7, 4.5f, pal::waterLight);
    ShadedBox(o, 14, 6, 5, 13, rgb(200, 196, 186), 1.5f, false);
    ShadedEllipse(o, 16.5f, 7, 5, 2.5f, rgb(210, 206, 196), false);
    o.ellipse(16.5f, 4, 1.5f, 2.5f, pal::foam);
    o.set(11, 13, pal::foam);
    o.set(21, 13, pal::foam);
    o.set(10, 15, pal::waterLight);
    o.set(22, 15, pal::waterLight);
    Stamp(t, o);
  };
  r["lamp_post"] = [](Image& t) {
    ObjectFloor(t, [](Image& t) { Cobbles(t, 2503); });
    Shadow(t, 18, 28, 6, 2);
    Image o = Layer();
    ShadedBox(o, 14, 0, 4, 28, rgb(60, 62, 72), 1, false);
    ShadedBox(o, 11, 25, 10, 5, rgb(70, 72, 82), 1, false);
    o.hline(14, 17, 12, rgb(110, 112, 124));
    Stamp(t, o);
  };
  r["crates"] = [](Image& t) {
    ObjectFloor(t, [](Image& t) { Cobbles(t, 2504); });
    Shadow(t, 16, 28, 15, 3);
    Image o = Layer();
    auto crate = [&](float x, float y, float w, float h) {
      ShadedBox(o, x, y, w, h, rgb(176, 126, 70), 0.5f, false);
      o.frame(int(x), int(y), int(w), int(h), rgb(110, 70, 40));
      o.line(int(x), int(y), int(x + w - 1), int(y + h - 1), rgb(130, 86, 48));
      o.line(int(x + w - 1), int(y), int(x), int(y + h - 1), rgb(130, 86, 48));
      o.hline(int(x + 1), int(x + w - 2), int(y + 1), rgb(214, 170, 110));
    };
    crate(2, 14, 15, 15);
    crate(16, 12, 14, 17);
    crate(8, 1, 14, 14);
    Stamp(t, o);
  };
  r["barrel"] = [](Image& t) {
    ObjectFloor(t, [](Image& t) { Cobbles(t, 2505); });
    Shadow(t, 16, 27, 11, 4);
    Image o = Layer();
    ShadedBox(o, 7, 6, 18, 22, rgb(160, 104, 56), 5, false);
    for (int y : {8, 16, 25}) o.hline(7, 24, y, rgb(80, 76, 84));
    ShadedEllipse(o, 16, 7, 8, 3, rgb(190, 140, 86), false);
    o.ellipseRing(16, 7, 8, 3, rgb(90, 60, 36));
    Stamp(t, o);
  };
  r["statue"] = [](Image& t) {
    ObjectFloor(t, [](Image& t) { Cobbles(t, 2506); });
    Shadow(t, 17, 28, 12, 3);
    Image o = Layer();
    Col s = rgb(176, 178, 184);
    ShadedBox(o, 5, 22, 22, 8, shade(s, 0.9f), 1, false);
    ShadedBox(o, 11, 9, 10, 14, s, 3, false);
    ShadedEllipse(o, 16, 6, 4.5f, 4.5f, s, false);
    o.thickLine(20, 11, 25, 1, 1.2f, shade(s, 1.1f));  // raised sword
    o.hline(18, 23, 5, shade(s, 0.9f));
    Stamp(t, o);
  };
  r["market_stall"] = [](Image& t) {
    ObjectFloor(t, [](Image& t) { Cobbles(t, 2507); });
    Image o = Layer();
    for (int x : {3, 26}) ShadedBox(o, float(x), 8, 3, 22, pal::timber, 0.5f, false);
    ShadedBox(o, 2, 18, 28, 8, rgb(170, 120, 70), 1, false);
    // Striped awning.
    for (int x = 0; x < 32; ++x)
      for (int y = 1; y < 10; ++y) o.set(x, y, ((x / 4) & 1) ? rgb(240, 236, 226) : rgb(200, 60, 60));
    for (int x = 0; x < 32; x += 4) o.ellipse(x + 2.0f, 10, 2, 1.5f, ((x / 4) & 1) ? rgb(240, 236, 226) : rgb(200, 60, 60));
    // Goods.
    int gx[] = {6, 11, 16, 21};
    Col gc[] = {rgb(230, 60, 50), rgb(250, 180, 40), rgb(120, 190, 60), rgb(230, 60, 50)};
    for (int i = 0; i < 4; ++i) ShadedEllipse(o, float(gx[i] + 2), 17, 2.5f, 2.2f, gc[i], false);
    Stamp(t, o);
  };
  r["planter"] = [](Image& t) {
    ObjectFloor(t, [](Image& t) { Cobbles(t, 2508); });
    Shadow(t, 16, 28, 14, 3);
    Image o = Layer();
    ShadedBox(o, 3, 16, 26, 13, rgb(170, 164, 156), 1, false);
    o.rect(5, 15, 22, 3, rgb(100, 70, 50));
    for (int i = 0; i < 14; ++i) {
      int x = 5 + int(Rnd(i, 0, 2509) * 21), y = 6 + int(Rnd(i, 1, 2509) * 10);
      ShadedEllipse(o, float(x), float(y), 3, 2.5f, rgb(70, 150, 60), false);
    }
    for (int i = 0; i < 7; ++i) {
      int x = 6 + int(Rnd(i, 2, 2509) * 19), y = 6 + int(Rnd(i, 3, 2509) * 9);
      o.set(x, y, i % 2 ? rgb(250, 90, 120) : rgb(250, 220, 80));
      o.set(x + 1, y, rgb(250, 240, 240));
    }
    Stamp(t, o);
  };
  r["bench"] = [](Image& t) {
    ObjectFloor(t, [](Image& t) { Cobbles(t, 2510); });
    Shadow(t, 16, 26, 14, 3);
    Image o = Layer();
    ShadedBox(o, 2, 8, 28, 5, rgb(170, 116, 66), 1, false);
    ShadedBox(o, 2, 15, 28, 6, rgb(186, 130, 76), 1, false);
    for (int x : {4, 25}) ShadedBox(o, float(x), 13, 3, 13, rgb(70, 70, 80), 0.5f, false);
    Stamp(t, o);
  };
  r["flowerbed"] = [](Image& t) {
    ObjectFloor(t, [](Image& t) { Grass(t, 0); });
    Shadow(t, 16, 28, 15, 3);
    Image o = Layer();
    // Low stone kerb, dark soil, and a crowd of leaves and blooms.
    ShadedBox(o, 1, 8, 30, 22, rgb(176, 168, 156), 3, false);
    o.rect(3, 10, 26, 17, rgb(96, 66, 44));
    for (int i = 0; i < 16; ++i) {
      int x = 5 + int(Rnd(i, 0, 2512) * 22), y = 11 + int(Rnd(i, 1, 2512) * 13);
      ShadedEllipse(o, float(x), float(y), 2.6f, 2.2f, rgb(70, 150, 64), false);
    }
    for (int i = 0; i < 18; ++i) {
      int x = 4 + int(Rnd(i, 2, 2513) * 24), y = 9 + int(Rnd(i, 3, 2513) * 16);
      Col f = i % 3 == 0 ? rgb(250, 80, 100) : i % 3 == 1 ? rgb(250, 210, 70) : rgb(190, 130, 250);
      o.set(x, y, f);
      o.set(x + 1, y, shade(f, 0.8f));
      o.set(x, y - 1, shade(f, 1.3f));
    }
    Stamp(t, o);
  };
  r["fountain_tl"] = [](Image& t) { FountainQuarter(t, 0); };
  r["fountain_tr"] = [](Image& t) { FountainQuarter(t, 1); };
  r["fountain_bl"] = [](Image& t) { FountainQuarter(t, 2); };
  r["fountain_br"] = [](Image& t) { FountainQuarter(t, 3); };

  const char* redNames[] = {"tl", "t", "tr", "l", "m", "r", "bl", "b", "br", "chimney"};
  for (int i = 0; i < 10; ++i) {
    r[std::string("roof_red_") + redNames[i]] = [i](Image& t) { RoofRed(t, i); };
    r[std::string("roof_thatch_") + redNames[i]] = [i](Image& t) { RoofThatch(t, i); };
  }

  // ---- the door and the paving ----
  r["door"] = [](Image& t) {
    HouseWall(t);
    t.rect(5, 3, 22, 29, pal::timber);
    t.rect(7, 5, 18, 27, rgb(80, 48, 30));
    Planks(t, 8, 6, 16, 26, 4, true, rgb(150, 96, 52), 2601);
    t.hline(8, 23, 12, rgb(70, 60, 60));
    t.hline(8, 23, 24, rgb(70, 60, 60));
    t.rect(20, 17, 2, 3, rgb(230, 200, 80));
    t.set(20, 17, rgb(255, 240, 160));
    t.rect(4, 30, 24, 2, rgb(150, 146, 140));
  };
  r["cobbles"] = [](Image& t) { Cobbles(t, 2701); };
  r["cobbles_2"] = [](Image& t) {
    Cobbles(t, 2702);
    for (int i = 0; i < 4; ++i) {
      int x = int(Rnd(i, 0, 2703) * 30), y = int(Rnd(i, 1, 2703) * 30);
      t.set(x, y, rgb(90, 140, 70));
      t.set(x + 1, y, rgb(110, 160, 80));
    }
  };
  r["plaza"] = [](Image& t) {
    Bricks(t, 0, 0, 32, 32, 16, 16, rgb(200, 190, 170), rgb(150, 140, 126), 2704);
    t.rect(15, 15, 3, 3, rgb(180, 170, 150));
    t.set(16, 16, rgb(150, 140, 126));
  };
}
