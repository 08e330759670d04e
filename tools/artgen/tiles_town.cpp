// Town and village tiles: house walls, shop signs, roofs, the door, street
// furniture and paving.
#include <algorithm>
#include <cmath>
#include <vector>

#include "art.h"
#include "tilekit.h"

namespace {

// Plaster between timber beams.
void HouseWall(Image& t) {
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
}

// Village walls of rough-dressed stones in uneven courses: warm greys,
// each stone lit on its upper left, the top in the shadow of the eaves and
// the foot darkened by the ground.
void StoneHouseWall(Image& t) {
  static const Col kStone[4] = {rgb(168, 160, 146), rgb(150, 146, 140), rgb(176, 166, 148), rgb(158, 150, 144)};
  static const int kCourse[5] = {7, 6, 7, 6, 6};
  const Col mortar = rgb(92, 84, 80);
  int y0 = 0;
  for (int c = 0; c < 5; ++c) {
    const int h = kCourse[c];
    int edges[8], n = 0, pos = 0;
    while (pos < 32) {
      edges[n++] = pos;
      pos += 7 + int(Rnd(n, c, 2011) * 6);
      if (32 - pos < 6) pos = 32;
    }
    edges[n] = 32;
    const int off = int(Rnd(c, 0, 2012) * 13);
    for (int x = 0; x < 32; ++x) {
      const int sx = (x + off) & 31;
      int stone = 0;
      while (edges[stone + 1] <= sx) ++stone;
      const int bx = sx - edges[stone], w = edges[stone + 1] - edges[stone];
      const Col base = kStone[int(Rnd(stone, c, 2013) * 4)];
      const float r = Rnd(stone, c, 2014);
      for (int by = 0; by < h; ++by) {
        const int y = y0 + by;
        if (bx == w - 1 || by == h - 1 || ((bx == 0 || bx == w - 2) && (by == 0 || by == h - 2))) {
          t.set(x, y, mortar);
          continue;
        }
        float f = 0.9f + r * 0.16f;
        if (by == 0 || bx == 0) f += 0.12f;
        else if (by == h - 2 || bx == w - 2) f -= 0.14f;
        // The eaves' shadow over the top, the ground's at the foot.
        if (y < 4) f -= 0.22f - y * 0.04f;
        if (y > 27) f -= 0.12f;
        t.set(x, y, shade(base, f));
      }
    }
    y0 += h;
  }
  for (int x = 0; x < 32; ++x) t.set(x, 31, rgb(70, 62, 60));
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

// ---- roofs ----
// A roof is painted as light values (0 dark .. 1 bright) turned into one of
// a few tones of its material, so every roof keeps one clean palette.
struct Tones {
  std::vector<Col> c;
  Col at(float v) const {
    const int n = int(c.size());
    return c[std::clamp(int(v * n), 0, n - 1)];
  }
};

const Tones& RedTiles() {
  static const Tones t{
      {rgb(58, 20, 32), rgb(100, 30, 40), rgb(140, 42, 42), rgb(178, 60, 46), rgb(208, 88, 56), rgb(234, 132, 86)}};
  return t;
}

const Tones& Straw() {
  static const Tones t{
      {rgb(66, 42, 26), rgb(108, 72, 36), rgb(148, 106, 50), rgb(186, 144, 70), rgb(214, 176, 96), rgb(238, 208, 136)}};
  return t;
}

// Pieces of a roof box: col 0 left gable, 1 middle, 2 right gable; row 0
// ridge, 1 slope, 2 eave.
struct RoofPiece {
  int col, row;
};
RoofPiece PieceOf(int piece) { return {piece % 3, piece / 3}; }

// Light across the slope: bright under the ridge, darker toward the eave. The
// middle rows are even, so a roof of any height joins without a step.
float SlopeLight(int row, int y) {
  if (row == 0) return 0.18f * (1.0f - y / 31.0f);
  if (row == 2) return -0.13f * y / 31.0f;
  return 0.0f;
}

// Clay pantiles in courses eight pixels high: each tile is rounded across
// (lit on its left, a dark channel between tiles), its lower lip catches the
// light and throws a shadow on the course below.
float PantileLight(int x, int y, int course, int seed) {
  static const float kAcross[8] = {0.22f, 0.46f, 0.64f, 0.60f, 0.54f, 0.48f, 0.40f, 0.30f};
  const int bx = x & 7, by = y & 7;
  float v = kAcross[bx];
  if (by == 0) v -= 0.28f;
  else if (by == 1) v -= 0.12f;
  else if (by == 7) v = (bx == 0 || bx == 7) ? 0.22f : 0.74f;
  const float r = Rnd(x >> 3, course, seed);
  v += (r - 0.5f) * 0.1f;
  if (r > 0.93f) v -= 0.1f;  // a weathered tile here and there
  return v;
}

// The rounded ridge tiles along the top of a red roof, in 16-pixel caps
// that overlap like scales: each cap swells at its left end.
constexpr int kRidge = 11;
float RidgeCapLight(int x, int y) {
  static const float kDown[kRidge] = {0.0f, 0.74f, 0.92f, 0.99f, 0.88f, 0.74f, 0.62f, 0.50f, 0.36f, 0.06f, 0.1f};
  float v = kDown[y];
  const int sx = x & 15;
  if (y > 0 && y < 9 && sx == 15) v = 0.06f;
  else if (y > 0 && y < 9 && sx < 3) v += 0.08f;
  else if (y > 0 && y < 9 && sx > 12) v -= 0.1f;
  return v;
}

// Gable edges: the verge tiles turn down over the wall, lit on the left
// gable, in shadow on the right.
bool VergeLight(int col, int x, float& v) {
  static const float kLeft[4] = {0.0f, 0.84f, 0.68f, 0.24f};
  static const float kRight[4] = {0.16f, 0.40f, 0.28f, 0.0f};
  if (col == 0 && x < 4) return v = kLeft[x], true;
  if (col == 2 && x > 27) return v = kRight[x - 28], true;
  return false;
}

void PaintValues(Image& t, const Tones& tones, const std::function<float(int, int)>& value) {
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) t.set(x, y, tones.at(value(x, y)));
}

// A brick chimney standing on the slope just below the ridge, with its cast
// shadow falling to the lower right.
void Chimney(Image& t, const Tones& roof, bool stone, const std::function<float(int, int)>& value) {
  for (int y = 6; y < 26; ++y)
    for (int x = 21; x < 26; ++x)
      if (x - 21 <= (y - 6) / 2 + 2) t.set(x, y, roof.at(value(x, y) - 0.24f));
  const Col brick = stone ? rgb(150, 144, 134) : rgb(168, 100, 78), mortar = stone ? rgb(96, 92, 88) : rgb(108, 70, 60);
  Bricks(t, 11, 5, 10, 17, 5, 3, brick, mortar, stone ? 2105 : 2102);
  t.vline(11, 5, 21, shade(brick, 1.25f));
  t.vline(20, 5, 21, shade(brick, 0.62f));
  t.vline(21, 5, 21, roof.at(0.0f));
  t.vline(10, 5, 21, roof.at(0.0f));
  // Flashing where the stack meets the tiles.
  t.hline(10, 21, 21, rgb(110, 112, 120));
  t.hline(10, 21, 22, rgb(60, 58, 70));
  // Coping stone with the dark flue.
  t.rect(9, 1, 14, 4, rgb(176, 170, 164));
  t.hline(9, 22, 1, rgb(214, 210, 202));
  t.hline(9, 22, 4, rgb(96, 90, 92));
  t.rect(12, 2, 8, 2, rgb(34, 26, 30));
  // Outlined in the roof's darkest tone, the ridge's own outline along the top.
  t.hline(9, 22, 0, roof.at(0.0f));
  t.vline(8, 1, 4, roof.at(0.0f));
  t.vline(23, 1, 4, roof.at(0.0f));
}

float RedValue(RoofPiece p, int x, int y) {
  float v;
  if (p.row == 0 && y < kRidge) v = RidgeCapLight(x, y);
  else v = PantileLight(x, y, y / 8 + p.row * 4, 2101) + SlopeLight(p.row, y);
  if (p.row == 0 && y == kRidge) v -= 0.2f;  // the ridge's shadow on the tiles
  if (p.row == 0 && y < kRidge && x > 0 && x < 31) return v;
  float verge;
  if (VergeLight(p.col, x, verge)) v = verge + SlopeLight(p.row, y) + (p.row == 0 && y == 0 ? -1.0f : 0.0f);
  return v;
}

// piece: 0 tl 1 t 2 tr 3 l 4 m 5 r 6 bl 7 b 8 br; 9 the chimney (on the ridge
// row); 10 a dormer window (on the slope).
void RoofRed(Image& t, int piece) {
  RoofPiece p = PieceOf(piece);
  if (piece == 9) p = {1, 0};
  if (piece == 10) p = {1, 1};
  auto value = [p](int x, int y) { return RedValue(p, x, y); };
  PaintValues(t, RedTiles(), value);
  if (piece == 9) Chimney(t, RedTiles(), false, value);
  if (piece == 10) {
    // A small gabled dormer: its own little tiled roof, plaster cheeks and a
    // window catching the sky; its shadow falls on the tiles to the right.
    for (int y = 6; y < 31; ++y)
      for (int x = 27; x < 31; ++x) t.set(x, y, RedTiles().at(value(x, y) - 0.24f));
    t.rect(7, 10, 19, 20, rgb(226, 212, 178));
    t.vline(7, 10, 29, rgb(246, 238, 212));
    t.vline(25, 10, 29, rgb(176, 160, 128));
    Window(t, 11, 14, 11, 10);
    t.hline(6, 26, 30, rgb(58, 20, 32));
    t.vline(6, 10, 29, rgb(58, 20, 32));
    t.vline(26, 10, 29, rgb(58, 20, 32));
    for (int y = 1; y < 14; ++y) {
      const int half = y;
      for (int dx = -half; dx <= half; ++dx) {
        // Two slopes of small tiles in courses, the left one in the light.
        float v = dx < 0 ? 0.72f : 0.46f;
        if (y % 3 == 0) v -= 0.16f;
        if (dx == 0) v = 0.9f;
        if (std::abs(dx) == half || y == 13) v = 0.0f;
        t.set(16 + dx, y, RedTiles().at(v));
      }
    }
  }
}

// A cross gable rising from the eave row of a red roof over the door: a
// triangle of plaster with its king post and a small window, under two
// verges of tiles, the left lit, the right in shade, and the gable's
// shadow on the tiles to its right.
void RoofRedGable(Image& t) {
  RoofRed(t, 7);
  auto inside = [](int x, int y, int grow) {
    const int half = (y - 2) * 15 / 29 + grow;
    return y >= 2 && std::abs(x - 16) <= half;
  };
  for (int y = 4; y < 32; ++y)
    for (int x = 17; x < 32; ++x)
      if (!inside(x, y, 3) && inside(x - 3, y - 1, 3)) t.set(x, y, RedTiles().at(0.14f));
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      if (!inside(x, y, 3)) continue;
      if (!inside(x, y, 0)) {
        // The verge tiles, two courses wide, with a dark outline outside.
        const bool left = x < 16;
        float v = left ? 0.76f : 0.34f;
        if (!inside(x, y, 2)) v = 0.0f;
        else if (((y + (left ? 0 : 3)) & 3) == 0) v -= 0.18f;
        t.set(x, y, RedTiles().at(v));
        continue;
      }
      Col c = shade(pal::plaster, 0.94f + (Rnd(x >> 1, y >> 1, 2120) - 0.5f) * 0.06f);
      if (x == 16 || x == 15) c = pal::timber;  // the king post
      if (y == 30 || y == 31) c = pal::timber;  // the tie beam
      if (y == 29) c = shade(pal::plaster, 0.78f);
      t.set(x, y, c);
    }
  // A small window on each side of the post, deep in the plaster.
  Window(t, 9, 19, 4, 7);
  Window(t, 19, 19, 4, 7);
}

// A narrow house turned with its gable to the street: a red roof whose ridge
// runs up the map between a pair of cells, the left slope in the light and
// the right in shade, its tiles in courses along the ridge, the far end's
// verge along the top row, and on the eave row the gable itself: a triangle
// of plaster and timber under the two barge boards. side: 0 left cell, 1
// right; part: 0 far end, 1 slope, 2 gable.
void GableFront(Image& t, int side, int part) {
  auto slope = [side](int x, int y) {
    const int down = side == 0 ? 31 - x : x;  // from the ridge toward the eave
    float v = PantileLight(y, down, down / 8 + side * 7, 2140) + (side == 0 ? 0.1f : -0.16f);
    if (down < 3) {
      static const float kRidge[2][3] = {{0.96f, 0.84f, 0.5f}, {0.5f, 0.34f, 0.16f}};
      v = kRidge[side][down];
    }
    if (down == 31) v = 0.0f;        // the eave's edge
    else if (down >= 29) v -= 0.2f;  // its shade
    return v;
  };
  PaintValues(t, RedTiles(), [&](int x, int y) {
    float v = slope(x, y);
    if (part == 0) {
      if (y == 0) v = 0.0f;
      else if (y < 4) v = side == 0 ? 0.78f : 0.4f;  // the far verge
      else if (y == 4) v -= 0.18f;
    }
    return v;
  });
  if (part != 2) return;
  // The gable: the barge boards from the apex at the ridge down to the
  // outer corners, plaster under them.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const int fromRidge = side == 0 ? 31 - x : x;
      const int line = fromRidge * 7 / 8;  // the board's height at this place
      if (y < line) continue;
      Col c;
      if (y < line + 3) c = y == line ? RedTiles().at(0.0f) : (side == 0 ? pal::timber : shade(pal::timber, 0.7f));
      else {
        c = shade(pal::plaster, (side == 0 ? 0.98f : 0.86f) + (Rnd(x >> 1, y >> 1, 2141) - 0.5f) * 0.05f);
        if (fromRidge < 2) c = pal::timber;                                 // the king post
        if (y == 18 || y == 19) c = pal::timber;                            // the collar beam
        if (y >= 29) c = y == 31 ? shade(pal::timber, 0.6f) : pal::timber;  // the tie beam
      }
      t.set(x, y, c);
    }
  Window(t, side == 0 ? 22 : 5, 22, 5, 5);
}

// The upper storey of a tall house: plaster between posts and braces, a
// shuttered window, and the jetty's beam along the foot throwing a shadow
// on the storey below (which starts in its own eave shadow).
void UpperStorey(Image& t) {
  Mottle(t, pal::plaster, 8, 0.08f, 2003, 3);
  t.rect(0, 0, 32, 2, shade(pal::timber, 0.6f));
  t.rect(0, 2, 32, 2, pal::timber);
  t.rect(0, 4, 3, 22, pal::timber);
  t.vline(0, 4, 25, shade(pal::timber, 1.3f));
  // Braces from the posts toward the window.
  for (int k = 0; k < 7; ++k) {
    t.rect(3 + k, 19 - k * 2, 2, 3, pal::timber);
    t.rect(27 - k, 19 - k * 2, 2, 3, pal::timber);
  }
  Window(t, 12, 8, 9, 12);
  // Shutters, the left one lit.
  t.rect(7, 6, 3, 16, rgb(70, 110, 74));
  t.vline(7, 6, 21, rgb(104, 150, 104));
  t.rect(23, 6, 3, 16, rgb(52, 84, 58));
  t.hline(10, 22, 22, rgb(178, 170, 150));  // the sill
  // The jetty: the floor beam standing out over the ground storey.
  t.rect(0, 26, 32, 3, pal::timber);
  t.hline(0, 31, 26, shade(pal::timber, 1.35f));
  for (int x = 2; x < 32; x += 8) t.rect(x, 29, 3, 2, shade(pal::timber, 0.85f));  // joist ends
  t.rect(0, 29, 32, 3, shade(pal::plaster, 0.55f));
  for (int x = 2; x < 32; x += 8) t.rect(x, 29, 3, 2, shade(pal::timber, 0.85f));
  t.hline(0, 31, 31, shade(pal::plaster, 0.7f));
}

// Straw laid in courses: strands run down the slope, each course ends in a
// ragged row of lighter butt ends over the shadow of the next.
float ThatchLight(int x, int y, int course) {
  // Bundles four strands wide, each laid a little higher or lower.
  const int lift = int(Rnd(x >> 2, course, 2208) * 3);
  const int by = (y + lift) & 7;
  const int end = 6 + (Rnd(x >> 1, course, 2202) < 0.4f ? 1 : 0);
  float v = 0.42f + by * 0.035f + (Rnd(x, course, 2201) - 0.5f) * 0.16f;
  if (by > end) v = 0.22f;
  else if (by == end) v += 0.12f;
  if (by == 0) v -= 0.1f;
  return v;
}

// The thatch ridge: a thick rounded roll bound with crossed spars, its lower
// edge cut into points.
float ThatchRidgeLight(int x, int y, bool& inside) {
  const int k = x & 7;
  const int edge = 11 + (k < 4 ? k : 8 - k) / 2;
  inside = y <= edge;
  if (!inside) return 0;
  if (y == 0 || y == edge) return y == 0 ? 0.0f : 0.1f;
  static const float kDown[14] = {0.0f, 0.58f, 0.68f, 0.72f, 0.68f, 0.62f, 0.56f,
                                  0.5f, 0.44f, 0.38f, 0.34f, 0.3f,  0.26f, 0.24f};
  float v = kDown[std::min(y, 13)];
  // Hazel spars pinned across the roll in a diamond pattern, catching the light.
  if (y >= 2 && y <= 8 && (((x + y) & 7) == 0 || ((x - y) & 7) == 0)) v += 0.26f;
  if (y == 9) v -= 0.24f;  // the binding rod along the roll
  return v + (Rnd(x, y, 2207) - 0.5f) * 0.06f;
}

float ThatchValue(RoofPiece p, int x, int y) {
  float v = ThatchLight(x, y, y / 8 + p.row * 4) + SlopeLight(p.row, y);
  if (p.row == 0) {
    bool ridge, above1, above2;
    const float r = ThatchRidgeLight(x, y, ridge);
    ThatchRidgeLight(x, y - 1, above1);
    ThatchRidgeLight(x, y - 2, above2);
    // The roll, and its shadow on the straw below its points.
    if (ridge) v = r;
    else if (above1) v -= 0.3f;
    else if (above2) v -= 0.14f;
  }
  // The straw rolls round the gables: a thick lit bulge on the left, a
  // shaded one on the right.
  static const float kLeft[5] = {0.0f, 0.70f, 0.76f, 0.62f, 0.30f};
  static const float kRight[5] = {0.22f, 0.34f, 0.40f, 0.30f, 0.0f};
  const bool top = p.row == 0 && y == 0;
  if (p.col == 0 && x < 5) v = top ? 0.0f : kLeft[x] + SlopeLight(p.row, y) + (Rnd(x, y, 2204) - 0.5f) * 0.08f;
  if (p.col == 2 && x > 26) v = top ? 0.0f : kRight[x - 27] + SlopeLight(p.row, y) + (Rnd(x, y, 2205) - 0.5f) * 0.08f;
  return v;
}

void RoofThatch(Image& t, int piece) {
  RoofPiece p = PieceOf(piece);
  if (piece == 9) p = {1, 0};
  if (piece == 10) p = {1, 1};
  auto value = [p](int x, int y) { return ThatchValue(p, x, y); };
  PaintValues(t, Straw(), value);
  if (piece == 9) Chimney(t, Straw(), true, value);
  if (piece == 10) {
    // An eyebrow window: the straw swells in an arch over a small window
    // set into the slope.
    for (int y = 2; y < 28; ++y)
      for (int x = 1; x < 31; ++x) {
        const float dx = (x + 0.5f - 16) / 15.0f, dy = (y + 0.5f - 27) / 24.0f;
        const float d = dx * dx + dy * dy;
        if (d > 1.0f) continue;
        float v = ThatchLight(x, y + 4, 40) + 0.16f - dy * 0.1f - dx * 0.06f;
        if (d > 0.9f) v = y < 20 ? 0.82f : 0.5f;
        t.set(x, y, Straw().at(v));
      }
    for (int x = 2; x < 30; ++x) t.set(x, 28, Straw().at(0.12f));  // the swell's shadow
    Window(t, 10, 16, 13, 8);
    for (int x = 6; x < 27; ++x) t.set(x, 13, Straw().at(0.1f));
    for (int x = 8; x < 25; ++x) t.set(x, 14, Straw().at(0.3f));
  }
}

// ---- the town wall ----
const Tones& WallStone() {
  static const Tones t{{rgb(38, 38, 52), rgb(66, 66, 82), rgb(94, 94, 110), rgb(122, 122, 136), rgb(150, 150, 160),
                        rgb(178, 178, 186), rgb(206, 206, 210)}};
  return t;
}

// Dressed blocks in staggered courses: lit top and left edges, a shadowed
// lower edge, dark mortar.
float AshlarLight(int x, int y, int height, int width, int course, int seed, float tone) {
  const int off = (course & 1) * (width / 2);
  const int bx = (x + off) % width, by = y;
  const int block = ((x + off) & 31) / width;
  float v = tone + (Rnd(block, course, seed) - 0.5f) * 0.14f + (Rnd(x, y + course * 8, seed + 1) - 0.5f) * 0.05f;
  if (by == height - 1 || bx == width - 1) return 0.1f;
  if (by == 0 || bx == 0) v += 0.13f;
  else if (by == height - 2 || bx == width - 2) v -= 0.1f;
  return v;
}

// The face of the town wall: coping stones overhanging the top, three
// courses of blocks darkening toward the ground, a projecting footing and
// grass growing against it.
float WallFaceLight(int x, int y) {
  if (y < 4) {
    static const float kCoping[4] = {0.80f, 0.66f, 0.26f, 0.08f};
    float v = kCoping[y];
    if (y < 2 && (x & 15) == 0) v -= 0.24f;
    return v;
  }
  if (y < 25) {
    const int c = (y - 4) / 7;
    return AshlarLight(x, (y - 4) % 7, 7, 16, c, 2401, 0.48f) - (y - 4) * 0.004f;
  }
  if (y == 25) return 0.58f;
  if (y == 26) return 0.24f;
  if (y < 30) return AshlarLight(x, y - 27, 4, 32, 5, 2403, 0.34f);
  return y == 30 ? 0.16f : 0.06f;
}

void WallFootGrass(Image& t, int seed) {
  for (int i = 0; i < 9; ++i) {
    const int x = int(Rnd(i, 0, seed) * 32), h = 2 + int(Rnd(i, 1, seed) * 3);
    for (int k = 0; k < h; ++k) {
      t.set(x, 31 - k, k == h - 1 ? pal::grassLight : pal::grassDark);
      if (k < h - 1 && Rnd(i, 2, seed) < 0.5f) t.set(x + 1, 31 - k, pal::grass);
    }
  }
}

void TownWallFace(Image& t) {
  PaintValues(t, WallStone(), WallFaceLight);
  WallFootGrass(t, 2404);
}

// The walkway on top of the wall, seen from above: big worn flagstones
// that read the same whether the wall runs across or down the map.
float WallTopLight(int x, int y) {
  const int row = y >> 4, off = (row & 1) * 8;
  const int bx = (x + off) & 15, by = y & 15;
  const int slab = ((x + off) & 31) >> 4;
  float v = 0.66f + (Rnd(slab, row, 2402) - 0.5f) * 0.12f + (Rnd(x, y, 2405) < 0.06f ? -0.1f : 0.0f);
  if (bx == 15 || by == 15) return 0.2f;
  if (bx == 0 || by == 0) v += 0.12f;
  else if (bx == 14 || by == 14) v -= 0.14f;
  return v;
}

// A side wall of the town (running up and down the map) seen from above:
// the parapet's merlons along the outer side, the walkway's flagstones, the
// coping along the inner side, and the inner face of the wall dropping to
// the town's ground, lit where it looks west (the east wall) and in shade
// where it looks east (the west wall). outerLeft: the town lies to the right.
void TownWallSide(Image& t, bool outerLeft) {
  PaintValues(t, WallStone(), [outerLeft](int xx, int y) {
    const int x = outerLeft ? xx : 31 - xx;  // measured from the outer side
    if (x < 8) {
      // Merlons three-quarters of a cell long with the embrasures between,
      // their tops lit, the outer rim dark, each casting its shadow on the
      // walkway below it.
      const int m = (y + 4) & 15;
      if (x == 0) return 0.1f;
      if (m >= 11) return x < 3 ? 0.3f : 0.4f;  // the embrasure, open to the walkway
      float v = 0.76f - x * 0.02f;
      if (m == 0) v += 0.1f;
      else if (m == 10) v = 0.36f;
      if (x == 7) v = 0.3f;
      return v;
    }
    if (x < 22) {
      const float shade = (((y + 4) & 15) < 11 && x < 10) ? 0.16f : 0.0f;
      return WallTopLight((x - 8 + (outerLeft ? 0 : 3)) & 31, y) - 0.04f - shade;
    }
    if (x < 25) {
      static const float kCoping[3] = {0.84f, 0.64f, 0.18f};
      return kCoping[x - 22] - (((y + 2) & 15) == 0 ? 0.24f : 0.0f);
    }
    // The inner face, foreshortened: blocks in courses, darker toward the foot.
    const int c = y / 7, off = (c & 1) * 3;
    float v = (outerLeft ? 0.34f : 0.56f) - (x - 25) * 0.03f;
    if (y % 7 == 6) v = 0.1f;
    else if (((y + off) % 14) == 0 && x > 26) v -= 0.12f;
    if (x == 31) v -= 0.12f;
    return v;
  });
}

// A tower flanking the gate: a pier of big quoins standing out of the wall,
// lit on its left side, with a torch on an iron bracket.
void GateTower(Image& t) {
  PaintValues(t, WallStone(), [](int x, int y) {
    float v;
    if (y < 5) {
      static const float kCap[5] = {0.92f, 0.80f, 0.66f, 0.24f, 0.08f};
      v = kCap[y];
    } else if (y < 26) {
      const int c = (y - 5) / 7, width = (c & 1) ? 20 : 32;
      const int bx = (c & 1) ? (x + 6) % 32 : x;
      v = AshlarLight(bx % width, (y - 5) % 7, 7, width, c, 2406, 0.62f);
      if ((c & 1) && bx >= 20) v = AshlarLight(bx - 20, (y - 5) % 7, 7, 12, c + 10, 2406, 0.62f);
    } else {
      v = WallFaceLight(x, y - 1);
    }
    if (y >= 3) {
      if (x == 0 || x == 31) v = 0.04f;
      else if (x < 4) v += 0.2f;
      else if (x > 26) v -= 0.26f;
    }
    return v;
  });
  WallFootGrass(t, 2407);
  // Torch: bracket, pitch-black head and its flame, and the glow on the stone.
  // In the flicker's frames the flame leaps and sinks and the glow with it.
  static const float kGlow[kAnimFrames] = {1.0f, 1.2f, 0.82f, 1.1f};
  static const float kLean[kAnimFrames] = {0, 0.7f, -0.5f, -0.9f}, kRise[kAnimFrames] = {0, -1, 1, 0};
  const int f = anim_frame % kAnimFrames;
  for (int y = 4; y < 22; ++y)
    for (int x = 6; x < 26; ++x) {
      const float d = std::hypot(x - 15.5f, (y - 10.0f) * 1.3f);
      if (d < 10) t.blend(x, y, rgb(255, 200, 110, int(70 * kGlow[f] * (1 - d / 10))));
    }
  t.rect(14, 16, 4, 2, rgb(40, 36, 40));
  t.rect(15, 18, 2, 4, rgb(54, 50, 56));
  t.rect(13, 12, 6, 4, rgb(96, 62, 36));
  t.hline(13, 18, 12, rgb(130, 90, 52));
  const float rise = kRise[f], lean = kLean[f];
  ShadedEllipse(t, 16 + lean, 9 + rise * 0.5f, 3.2f, 4.2f - rise * 0.5f, rgb(250, 150, 40), false);
  t.ellipse(16 + lean * 0.5f, 10 + rise * 0.3f, 1.6f, 2.4f, rgb(255, 236, 150));
  t.set(16 + int(lean * 1.5f), 4 + int(rise), rgb(250, 150, 40));
}

// ---- cobbled streets ----
// Setts in courses eight pixels high, each course set at its own offset.
// Only the colours of stones inside the tile depend on the variant, so any
// two variants join without a seam.
void Cobbles(Image& t, int seed) {
  static const Col kStone[4] = {rgb(160, 154, 144), rgb(168, 158, 142), rgb(150, 148, 146), rgb(158, 150, 146)};
  const Col joint = rgb(78, 72, 74);
  for (int c = 0; c < 4; ++c) {
    // Stones of 6 to 10 pixels across, the course turned by its own offset.
    int edges[8], n = 0, pos = 0;
    while (pos < 32) {
      edges[n++] = pos;
      pos += 6 + int(Rnd(n, c, 2704) * 5);
      if (32 - pos < 5) pos = 32;
    }
    edges[n] = 32;
    const int off = int(Rnd(c, 0, 2700) * 11);
    for (int x = 0; x < 32; ++x) {
      const int sx = (x + off) & 31;
      int stone = 0;
      while (edges[stone + 1] <= sx) ++stone;
      const int bx = sx - edges[stone], w = edges[stone + 1] - edges[stone];
      // The stone cut by the tile's sides looks the same in every variant.
      const bool cut = x - bx < 0 || x + (w - 1 - bx) > 31;
      const int stoneSeed = cut ? 2700 : seed;
      const float r = Rnd(stone, c, stoneSeed);
      const Col base = kStone[int(Rnd(stone, c + 9, stoneSeed) * 4)];
      for (int by = 0; by < 8; ++by) {
        const int y = c * 8 + by;
        const bool corner = (bx == 0 || bx == w - 2) && (by == 0 || by == 6);
        if (bx == w - 1 || by == 7 || corner) {
          t.set(x, y, joint);
          continue;
        }
        float f = 0.9f + r * 0.16f;
        if (by == 0 || bx == 0) f += 0.12f;
        else if (by == 6 || bx == w - 2) f -= 0.16f;
        else if (by == 1 && bx < w / 2) f += 0.05f;
        t.set(x, y, shade(base, f));
      }
    }
  }
}

void CobblesWorn(Image& t) {
  Cobbles(t, 2702);
  // Moss in a few joints and a darker, smoothed stone or two.
  for (int i = 0; i < 5; ++i) {
    const int c = int(Rnd(i, 0, 2703) * 4), x = 2 + int(Rnd(i, 1, 2703) * 28);
    const int y = c * 8 + 7;
    t.set(x, y, rgb(84, 128, 64));
    t.set(x + 1, y, rgb(104, 150, 72));
  }
}

// A kerb of long dressed stones along the sides of a street where it meets
// grass: a lit top face, a dark gutter toward the setts and the setts' own
// shadow under it. sides: bit 0 north, 1 south, 2 west, 3 east.
void Kerb(Image& t, int sides) {
  const Col kerb = rgb(182, 176, 166);
  // Light across the kerb from its outer edge inward: outer edge, top face,
  // inner face, gutter.
  static const float kAcross[5] = {0.62f, 1.12f, 1.02f, 0.84f, 0.5f};
  auto put = [&](int x, int y, int across, int along) {
    float f = kAcross[across];
    if ((along & 15) == 15 && across > 0 && across < 4) f = 0.6f;
    else if ((along & 15) == 0 && across > 0 && across < 4) f += 0.06f;
    f += (Rnd(along >> 4, across + sides * 8, 2710) - 0.5f) * 0.06f;
    t.set(x, y, across == 4 ? rgb(60, 56, 60) : shade(kerb, f));
  };
  for (int i = 0; i < 32; ++i)
    for (int k = 0; k < 7; ++k) {
      // The setts next to the gutter lie in the kerb's shadow.
      if (k >= 5) continue;
      if (sides & 1) put(i, k, k, i);
      if (sides & 2) put(i, 31 - k, k, i);
      if (sides & 4) put(k, i, k, i);
      if (sides & 8) put(31 - k, i, k, i);
    }
  auto dim = [&](int x, int y) {
    Col c = t.get(x, y);
    t.set(x, y, shade(c, 0.8f));
  };
  for (int i = 0; i < 32; ++i) {
    if ((sides & 1) && i >= ((sides & 4) ? 5 : 0) && i < ((sides & 8) ? 27 : 32)) dim(i, 5);
    if ((sides & 4) && i >= ((sides & 1) ? 6 : 0) && i < ((sides & 2) ? 27 : 32)) dim(5, i);
  }
  // Where two kerbs meet, one square corner stone.
  auto corner = [&](int x0, int y0) {
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 5; ++x) {
        float f = 1.08f;
        if (x == 0 || y == 0) f = 1.2f;
        if (x == 4 || y == 4) f = 0.76f;
        t.set(x0 + x, y0 + y, shade(kerb, f));
      }
  };
  if ((sides & 5) == 5) corner(0, 0);
  if ((sides & 9) == 9) corner(27, 0);
  if ((sides & 6) == 6) corner(0, 27);
  if ((sides & 10) == 10) corner(27, 27);
}

// Where two streets cross or meet, the kerbs of the two streets turn round
// the corner of the grass between them: one small corner stone in that corner
// of the crossing cell, its gutter curving from one street's kerb into the
// other's. corner: 0 north-west, 1 north-east, 2 south-west, 3 south-east.
void KerbInnerCorner(Image& t, int corner) {
  const Col kerb = rgb(182, 176, 166);
  static const float kAcross[5] = {0.62f, 1.12f, 1.02f, 0.84f, 0.5f};
  const bool east = corner & 1, south = corner & 2;
  for (int dy = 0; dy < 8; ++dy)
    for (int dx = 0; dx < 8; ++dx) {
      const int x = east ? 31 - dx : dx, y = south ? 31 - dy : dy;
      const float d = std::hypot(dx + 0.5f, dy + 0.5f) - 0.5f;
      if (d < 4.5f) {
        const int across = std::min(4, int(d + 0.5f));
        float f = kAcross[across];
        // The stone's own joints where it meets the two kerbs running on.
        if (across > 0 && across < 4 && (dx == 0 || dy == 0)) f += 0.06f;
        t.set(x, y, across == 4 ? rgb(60, 56, 60) : shade(kerb, f));
      } else if (d < 5.5f) {
        // The setts under a kerb on the north or west lie in its shadow, as
        // beside the kerbs along the streets.
        const bool underNorth = !south && dy >= dx, underWest = !east && dx >= dy;
        if (underNorth || underWest) t.set(x, y, shade(t.get(x, y), 0.8f));
      }
    }
}

// An iron drain grate let into the street.
void CobblesDrain(Image& t) {
  Cobbles(t, 2720);
  t.rect(8, 10, 17, 12, rgb(130, 126, 120));
  t.hline(8, 24, 10, rgb(178, 174, 166));
  t.vline(8, 10, 21, rgb(170, 166, 158));
  t.hline(8, 24, 21, rgb(84, 80, 80));
  t.vline(24, 10, 21, rgb(90, 86, 86));
  t.rect(10, 12, 13, 8, rgb(30, 28, 34));
  for (int x = 11; x < 23; x += 2) t.vline(x, 12, 19, rgb(92, 94, 104));
  t.hline(10, 22, 12, rgb(70, 72, 82));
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
        // Rings spread from the spout: in the running frames they move a
        // quarter of their spacing outward each frame.
        const int ring = anim_frame ? int(std::floor(r * 10 - anim_frame * 0.75f)) : int(r * 10);
        if ((ring % 3 + 3) % 3 == 0) c = shade(c, 1.15f);
        big.set(x, y, c);
      }
    }
  // Central column and spout.
  ShadedEllipse(big, 32, 34, 7, 5, rgb(180, 176, 168), false);
  ShadedBox(big, 28.5f, 18, 7, 16, rgb(200, 196, 186), 2, false);
  ShadedEllipse(big, 32, 18, 6, 3.5f, rgb(210, 206, 196), false);
  // The jet: it bubbles up a little higher or lower each frame, and the
  // drops falling round the column turn with the frames.
  static const float kJet[kAnimFrames] = {0, 0.8f, 0.3f, -0.4f};
  const float jet = kJet[anim_frame % kAnimFrames];
  big.ellipse(32, 15 - jet, 2.5f, 3.5f + jet, rgb(200, 230, 250));
  if (anim_frame) big.set(32 + (anim_frame & 1 ? 1 : -1), int(11 - jet), pal::foam);
  for (int i = 0; i < 6; ++i) {
    float a = anim_frame ? i * 1.047f + anim_frame * 0.2618f : i * 1.047f;
    big.set(int(32 + std::cos(a) * 9), int(24 + std::sin(a) * 5), pal::foam);
  }
  big.outline(0.3f);
  t.blit(big, ox, oy);
}

}  // namespace

// The lower rim of a roof hanging over the top of the wall row (an overlay,
// so it covers a hero standing at the door): the last course of tiles or
// the straw's fringe. end: 1 left end, 2 right end, 0 middle.
void RoofEave(Image& t, bool thatch, int end) {
  Image o = Layer();
  const Tones& tones = thatch ? Straw() : RedTiles();
  for (int x = 0; x < 32; ++x) {
    const int fromEnd = end == 1 ? x : end == 2 ? 31 - x : 99;
    if (fromEnd < 5) {
      // The verge turns down at a gable end, its corner rounded off.
      static const float kLeft[5] = {0.0f, 0.72f, 0.58f, 0.30f, 0.30f};
      static const float kRight[5] = {0.0f, 0.18f, 0.32f, 0.24f, 0.30f};
      const int bottom = (thatch ? 7 : 5) - (fromEnd == 0 ? 2 : fromEnd == 1 ? 1 : 0);
      const float v = fromEnd == 0 ? 0.0f : (end == 1 ? kLeft : kRight)[fromEnd] - 0.1f;
      for (int y = 0; y < bottom; ++y) o.set(x, y, tones.at(v));
      o.set(x, bottom, tones.at(0.0f));
    } else if (!thatch) {
      // The tiles' rounded lips.
      static const int kBy[5] = {0, 1, 4, 5, 7};
      for (int y = 0; y < 5; ++y) o.set(x, y, tones.at(PantileLight(x, kBy[y], 90, 2101) - 0.16f));
      if ((x & 7) != 0 && (x & 7) != 7) o.set(x, 5, tones.at(0.0f));
    } else {
      // Ragged butt ends of the straw catching the light.
      const int bottom = 5 + int(Rnd(x >> 1, 7, 4001) * 3);
      for (int y = 0; y < bottom; ++y) {
        const float v = y == bottom - 1 ? 0.62f : 0.2f + y * 0.05f + (Rnd(x, 90, 2201) - 0.5f) * 0.16f;
        o.set(x, y, tones.at(v));
      }
      o.set(x, bottom, tones.at(0.0f));
    }
  }
  t.blit(o, 0, 0);
}

// A porch over a door (overlays on the wall row, drawn over the hero at the
// door): the roof's eave, and under it a lean-to of tiles on two posts
// standing forward of the wall, with its shade on the wall behind. end: 1
// left end (a post), 2 right end (a post), 0 middle.
void Porch(Image& t, int end) {
  RoofEave(t, false, 0);
  Image o = Layer();
  for (int y = 6; y < 14; ++y)
    for (int x = 0; x < 32; ++x) {
      const int fromEnd = end == 1 ? x : end == 2 ? 31 - x : 99;
      if (fromEnd < 2) continue;
      float v = PantileLight(x + 3, y - 6, 70, 2130) - 0.06f - (y - 6) * 0.02f;
      if (y == 13) v = 0.0f;
      else if (y == 12) v = (x & 7) == 0 ? 0.1f : 0.7f;  // the tiles' lips along the front
      if (fromEnd == 2) v = 0.0f;
      o.set(x, y, RedTiles().at(v));
    }
  // The porch's shade on the wall behind, as a dither a keyed overlay can show.
  for (int y = 14; y < 19; ++y)
    for (int x = 0; x < 32; ++x)
      if (((x + y) & 1) == 0 && (end == 0 || (end == 1 ? x > 3 : x < 28))) o.set(x, y, rgb(40, 26, 22));
  if (end != 0) {
    const int px = end == 1 ? 3 : 25;
    ShadedBox(o, float(px), 13, 4, 19, pal::timber, 0.5f, false);
    o.rect(px - 1, 13, 6, 2, shade(pal::timber, 0.7f));  // the post's head
    o.rect(px - 1, 30, 6, 2, rgb(150, 146, 140));        // its stone pad
  }
  t.blit(o, 0, 0);
}

// The gate through the town wall (overlays over the street in the wall's
// top row): the walkway runs on over the gate, and under its coping a ring
// of wedge stones spans the opening, springing from the wall at the gate's
// two ends. part: 0 left end, 1 middle (repeated), 2 right end.
void GateArch(Image& t, int part) {
  Image o = Layer();
  // The ends: the opening and the ring's outer edge are quarter ellipses
  // round the gate's middle; the middle pieces are straight.
  constexpr float kOpenX = 27, kOpenY = 15, kRingX = 35, kRingY = 23;
  auto ellipse = [](float x, float y, float rx, float ry) {
    const float dx = (x + 0.5f - 32.0f) / rx, dy = (y + 0.5f - 32.0f) / ry;
    return dx * dx + dy * dy;
  };
  constexpr float kQuarter = 1.5707963f;
  for (int y = 0; y < 32; ++y)
    for (int xx = 0; xx < 32; ++xx) {
      const int x = part == 2 ? 31 - xx : xx;  // the right end mirrors the left
      const bool open = part == 1 ? y >= 17 : ellipse(x, y, kOpenX, kOpenY) < 1.0f;
      if (open) continue;
      const bool ring = part == 1 ? y >= 9 : ellipse(x, y, kRingX, kRingY) < 1.0f;
      float v;
      if (y < 6) {
        v = WallTopLight(xx, y);
      } else if (y < 9) {
        static const float kCoping[3] = {0.84f, 0.60f, 0.1f};
        v = kCoping[y - 6] - ((y < 8 && (xx & 15) == 0) ? 0.24f : 0.0f);
      } else if (ring) {
        // Wedge stones, lit along the ring's outer edge.
        int stone;
        float depth;
        if (part == 1) {
          stone = xx / 8;
          depth = (y - 9) / 8.0f;
          const int bx = xx & 7;
          v = 0.64f - depth * 0.18f + (bx == 0 ? 0.1f : bx == 6 ? -0.1f : 0.0f);
          if (bx == 7) v = 0.1f;
        } else {
          const float a = std::atan2((32.0f - y) / kOpenY, (32.0f - x) / kOpenX);
          stone = int(a / kQuarter * 5);
          const float inner = std::sqrt(ellipse(x, y, kOpenX, kOpenY)),
                      outer = std::sqrt(ellipse(x, y, kRingX, kRingY));
          depth = std::clamp((outer - 0.72f) / 0.28f, 0.0f, 1.0f);
          v = 0.7f - depth * 0.2f - (inner < 1.12f ? 0.12f : 0.0f);
        }
        v += (Rnd(stone, part, 4103) - 0.5f) * 0.1f;
      } else {
        v = AshlarLight(xx, (y - 9) % 7, 7, 16, (y - 9) / 7, 4102, 0.46f);
      }
      o.set(xx, y, WallStone().at(v));
    }
  // Joints between the wedge stones of the ends, drawn as clean lines.
  if (part != 1)
    for (int k = 1; k < 5; ++k) {
      const float a = kQuarter * k / 5;
      const float ux = -std::cos(a), uy = -std::sin(a);
      for (float r = 0.98f; r <= 1.6f; r += 0.02f) {
        const int x = int(32.0f + ux * kOpenX * r), y = int(32.0f + uy * kOpenY * r);
        if (ellipse(x, y, kRingX, kRingY) >= 1.0f || y < 9) break;
        o.set(part == 2 ? 31 - x : x, y, WallStone().at(0.12f));
      }
    }
  // A dark rim along the opening, and the shade of the passage under it in
  // the dither a keyed overlay can show.
  Image rim = Layer();
  for (int y = 1; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if (o.get(x, y).a == 0 && o.get(x, y - 1).a != 0) {
        rim.set(x, y, WallStone().at(0.0f));
        if (y + 1 < 32) rim.set(x, y + 1, ((x + y) & 1) ? WallStone().at(0.0f) : kClear);
      }
  o.blit(rim, 0, 0);
  t.blit(o, 0, 0);
}

// The well's roof (an overlay over the cell above the well): a small gable
// of the town's pantiles on two posts, lit on its left slope.
void WellRoof(Image& t) {
  Image o = Layer();
  for (int y = 10; y < 27; ++y) {
    const int half = (y - 10) * 15 / 16 + 1;
    for (int dx = -half; dx <= half; ++dx) {
      const int x = 16 + dx;
      float v = PantileLight(x + 1, y - 10, 0, 2109) + (dx < 0 ? 0.1f : -0.12f) - (y - 10) * 0.008f;
      if (std::abs(dx) == half) v = 0.0f;
      else if (y == 26) v = 0.0f;
      else if (dx == 0 || dx == -1) v = 0.86f;  // the ridge tile
      o.set(x, y, RedTiles().at(v));
    }
  }
  for (int x : {4, 26}) ShadedBox(o, float(x), 27, 3, 5, pal::timber, 0.5f, false);
  o.outline(0.3f);
  t.blit(o, 0, 0);
}

void RegisterTownTiles(TileRegistry& r) {
  r["house_wall"] = [](Image& t) { HouseWall(t); };
  r["house_wall_window"] = [](Image& t) {
    HouseWall(t);
    Window(t, 10, 8, 13, 11);
  };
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
  r["town_wall"] = [](Image& t) { TownWallFace(t); };
  r["town_wall_top"] = [](Image& t) { PaintValues(t, WallStone(), WallTopLight); };
  r["town_wall_tower"] = [](Image& t) { GateTower(t); };
  r["roof_red_gable"] = [](Image& t) { RoofRedGable(t); };
  const char* gableParts[] = {"top", "slope", "end"};
  for (int part = 0; part < 3; ++part)
    for (int side = 0; side < 2; ++side)
      r[std::string("gable_red_") + gableParts[part] + (side ? "_r" : "_l")] = [side, part](Image& t) {
        GableFront(t, side, part);
      };
  r["house_wall_upper"] = [](Image& t) { UpperStorey(t); };
  r["town_wall_side_w"] = [](Image& t) { TownWallSide(t, true); };
  r["town_wall_side_e"] = [](Image& t) { TownWallSide(t, false); };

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
    // A market stall: a striped awning with a scalloped valance on two
    // posts, over a plank counter with baskets of produce.
    ObjectFloor(t, [](Image& t) { Cobbles(t, 2507); });
    Shadow(t, 16, 28, 15, 3, 80);
    Image o = Layer();
    for (int x : {3, 26}) ShadedBox(o, float(x), 6, 3, 24, pal::timber, 0.5f, false);
    // Counter.
    Planks(o, 2, 19, 28, 9, 3, false, rgb(172, 118, 66), 2508);
    o.rect(1, 17, 30, 3, rgb(196, 146, 88));
    o.hline(1, 30, 17, rgb(224, 184, 122));
    o.hline(1, 30, 20, rgb(104, 66, 38));
    // Baskets of produce on the counter.
    const Col goods[4] = {rgb(214, 50, 46), rgb(240, 160, 40), rgb(110, 178, 62), rgb(150, 70, 160)};
    for (int i = 0; i < 4; ++i) {
      const float cx = 6.5f + i * 6.5f;
      for (int k = 0; k < 3; ++k)
        ShadedEllipse(o, cx - 1.8f + k * 1.8f, 13.5f + (k == 1 ? -1 : 0), 1.9f, 1.9f, goods[i], false);
      ShadedBox(o, cx - 3, 14, 6, 4, rgb(150, 104, 58), 1, false);
    }
    // Awning: stripes five pixels wide, lit at the top, with a scalloped
    // lower edge.
    const Col red = rgb(204, 56, 52), cream = rgb(244, 236, 216);
    for (int x = 1; x < 31; ++x)
      for (int y = 0; y < 8; ++y) {
        const Col c = ((x - 1) / 5) & 1 ? cream : red;
        o.set(x, y, shade(c, y < 2 ? 1.12f : y > 5 ? 0.86f : 1.0f));
      }
    for (int s = 0; s < 6; ++s) {
      const Col c = s & 1 ? cream : red;
      o.ellipse(3.5f + s * 5, 8.0f, 2.5f, 2.0f, shade(c, 0.8f));
    }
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

  const char* redNames[] = {"tl", "t", "tr", "l", "m", "r", "bl", "b", "br", "chimney", "dormer"};
  for (int i = 0; i < 11; ++i) {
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
  r["cobbles_2"] = [](Image& t) { CobblesWorn(t); };
  r["cobbles_drain"] = [](Image& t) { CobblesDrain(t); };
  const std::pair<const char*, int> kerbs[] = {{"n", 1},  {"s", 2},  {"w", 4},  {"e", 8},
                                               {"nw", 5}, {"ne", 9}, {"sw", 6}, {"se", 10}};
  for (const auto& [side, bits] : kerbs)
    r[std::string("cobbles_") + side] = [bits = bits](Image& t) {
      Cobbles(t, 2701);
      Kerb(t, bits);
    };
  const char* inner[] = {"nw", "ne", "sw", "se"};
  for (int i = 0; i < 4; ++i)
    r[std::string("cobbles_in_") + inner[i]] = [i](Image& t) {
      Cobbles(t, 2701);
      KerbInnerCorner(t, i);
    };
  // At the square's corners where it meets a street, a planter stands on a
  // dressed slab of the kerb's stone, so the kerbs of the street and of the
  // square end against it rather than in a gap.
  r["planter_on_plaza"] = [planter = r.at("planter")](Image& t) {
    static const TilePainter slab = [](Image& t) {
      const Col kerb = rgb(182, 176, 166);
      for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
          const int edge = std::min({x, y, 31 - x, 31 - y});
          float f = 1.0f + (Rnd(x >> 2, y >> 2, 2730) - 0.5f) * 0.05f;
          if (edge == 0) f = 0.62f;
          else if (x == 1 || y == 1) f = 1.14f;
          else if (x == 30 || y == 30) f = 0.82f;
          t.set(x, y, shade(kerb, f));
        }
    };
    SetObjectFloor(&slab);
    planter(t);
    SetObjectFloor(nullptr);
  };
  r["plaza"] = [](Image& t) {
    Bricks(t, 0, 0, 32, 32, 16, 16, rgb(200, 190, 170), rgb(150, 140, 126), 2704);
    t.rect(15, 15, 3, 3, rgb(180, 170, 150));
    t.set(16, 16, rgb(150, 140, 126));
  };
}
