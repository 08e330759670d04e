// Open-country tiles: water and shores, rock and mountains, trees, bushes,
// fences, and the natural floors.
#include <algorithm>
#include <cmath>

#include "art.h"
#include "tilekit.h"

namespace {

// Which sides of a water tile are land, and which corners hold only a small
// land corner (the diagonal neighbour is land, both sides beside it water).
enum Side { N = 1, S = 2, W = 4, E = 8 };
enum Corner { NW = 1, NE = 2, SW = 4, SE = 8 };
// With two land sides: the bank runs straight across between them.
constexpr int kDiagonal = 16;

// Distance outside the corner where two straight edges meet: the Euclidean
// distance past the corner, the larger edge distance elsewhere.
float CornerDistance(float a, float b) { return a > 0 && b > 0 ? std::hypot(a, b) : std::max(a, b); }

// Signed distance from the bank at a point of a water tile: positive in the
// water, negative on land. Banks run along the wobbling ShoreEdge lines; where
// two land sides meet, the water's corner is rounded with a wide radius, and
// a land corner poking in from a diagonal is rounded with a small one, so a
// lake reads as a soft shape on the stepped grid and pieces still join their
// neighbours where the straight banks cross the tile's border.
// A bank cut straight across the tile where a shore runs at a slant (the
// lake steps one cell over each row): the line joins the banks of the
// neighbouring pieces where they cross this tile's border, with a gentle
// swell between, so a slanting shore reads as one line, not as stairs.
// Returns the signed distance, positive on the water side.
// Where along the straight bank a point lies: 0 at the end meeting the
// neighbouring corner piece, 1 at the end meeting the straight side bank.
float DiagonalAlong(float x, float y, int sides) {
  const bool north = sides & N, west = sides & W;
  const float ax = west ? 32.0f : 0.0f, ay = ShoreEdge(0, north ? 0 : 1);
  const float bx = ShoreEdge(0, west ? 2 : 3), by = north ? 32.0f : 0.0f;
  const float dx = bx - ax, dy = by - ay;
  return std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
}

float DiagonalShoreDistance(float x, float y, int sides) {
  const bool north = sides & N, west = sides & W;
  // Where the neighbours' banks cross the border: one point on the side
  // toward the next corner across, one on the side below or above.
  const float ax = west ? 32.0f : 0.0f, ay = ShoreEdge(0, north ? 0 : 1);
  const float bx = ShoreEdge(0, west ? 2 : 3), by = north ? 32.0f : 0.0f;
  const float dx = bx - ax, dy = by - ay, len = std::hypot(dx, dy);
  // Normal of the line, turned toward the water's corner.
  float nx = -dy / len, ny = dx / len;
  const float wx = west ? 32.0f : 0.0f, wy = north ? 32.0f : 0.0f;
  if ((wx - ax) * nx + (wy - ay) * ny < 0) nx = -nx, ny = -ny;
  const float along = std::clamp(((x - ax) * dx + (y - ay) * dy) / (len * len), 0.0f, 1.0f);
  const float swell = std::sin(along * 3.14159f) * (1.4f * std::sin(along * 9.4f + sides) + 0.8f);
  return (x - ax) * nx + (y - ay) * ny + swell;
}

float ShoreDistance(float x, float y, int sides, int corners) {
  if (corners & kDiagonal) return DiagonalShoreDistance(x, y, sides);
  const float outer = 20, inner = 7;
  const float dn = y - ShoreEdge(x, 0), ds = ShoreEdge(x, 1) - y;
  const float dw = x - ShoreEdge(y, 2), de = ShoreEdge(y, 3) - x;
  float d = 1e9f;
  auto bank = [&](bool land, float v) {
    if (land) d = std::min(d, v);
  };
  auto round = [&](bool a, bool b, float da, float db) {
    if (a && b) d = std::min(d, outer - CornerDistance(outer - da, outer - db));
  };
  // Where two sides meet, the rounded corner lies wholly on the water side
  // of both straight banks, so taking the least of all keeps the rounding.
  round(sides & N, sides & W, dn, dw);
  round(sides & N, sides & E, dn, de);
  round(sides & S, sides & W, ds, dw);
  round(sides & S, sides & E, ds, de);
  bank(sides & N, dn);
  bank(sides & S, ds);
  bank(sides & W, dw);
  bank(sides & E, de);
  auto blob = [&](bool on, float da, float db) {
    if (on) d = std::min(d, CornerDistance(da + inner, db + inner) - inner);
  };
  blob(corners & NW, dn, dw);
  blob(corners & NE, dn, de);
  blob(corners & SW, ds, dw);
  blob(corners & SE, ds, de);
  return d;
}

// A water tile with its banks: grass on the land, a dark grass edge, an earth
// face where the bank looks toward the viewer (land above the water) with its
// shadow cast on the water, a broken line of foam where water meets land, and
// a lighter shallow band that deepens into the open water's tone.
void ShoreTile(Image& t, int sides, int corners) {
  Water(t, false);
  Image land(32, 32);
  Grass(land, 0);
  const Col edge = shade(pal::grassDark, 0.72f);
  const Col earth[3] = {rgb(156, 114, 72), rgb(124, 88, 58), rgb(90, 64, 50)};
  const Col shallow[2] = {rgb(84, 150, 212), rgb(68, 132, 204)};
  const Col waterline = mix(pal::waterLight, pal::foam, 0.5f);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      const float d = ShoreDistance(px, py, sides, corners);
      if (d > 16) continue;
      // Which way the bank faces: the distance's slope points into the water.
      float gx = ShoreDistance(px + 0.5f, py, sides, corners) - ShoreDistance(px - 0.5f, py, sides, corners);
      float gy = ShoreDistance(px, py + 0.5f, sides, corners) - ShoreDistance(px, py - 0.5f, sides, corners);
      const float len = std::max(1e-3f, std::hypot(gx, gy));
      const float north = std::clamp(gy / len, 0.0f, 1.0f), west = std::clamp(gx / len, 0.0f, 1.0f);
      // Height of the earth face seen below the grass: only where the bank
      // really faces the viewer, so side banks carry no stray earth.
      float face = 4.5f * std::clamp((north - 0.25f) / 0.5f, 0.0f, 1.0f);
      // A straight-cut bank's earth face narrows toward the end where it
      // meets a side bank, which has none, so the two join.
      if (corners & kDiagonal) face *= 1.0f - DiagonalAlong(px, py, sides);
      const float grassEnd = -0.5f * face, waterStart = 0.5f * face;
      if (d < grassEnd - 2) {
        t.set(x, y, land.get(x, y));
      } else if (d < grassEnd - 1) {
        // The lip of the turf, lit where it looks up at the light.
        t.set(x, y, north > 0.5f ? pal::grassLight : land.get(x, y));
      } else if (d < grassEnd) {
        t.set(x, y, edge);
      } else if (d < waterStart) {
        const float f = (d - grassEnd) / std::max(0.5f, waterStart - grassEnd);
        Col c = earth[f < 0.34f ? 0 : f < 0.7f ? 1 : 2];
        if (Rnd(x, y, 1500) < 0.12f) c = shade(c, 0.85f);
        t.set(x, y, c);
      } else {
        const float w = d - waterStart;
        const float jitter = (Rnd(x, y, 1501) - 0.5f) * 0.8f;
        Col c = t.get(x, y);
        if (w + jitter < 4) c = shallow[0];
        else if (w + jitter < 8) c = shallow[1];
        const float shadow = 3.5f * north + 2.0f * west;
        if (w < 1 && Rnd(x / 2, y / 2, 1502) < 0.8f) c = shadow > 1 ? mix(waterline, shallow[1], 0.5f) : waterline;
        else if (w < shadow) c = shade(c, 0.74f);
        t.set(x, y, c);
      }
    }
}

void Boulder(Image& t, float cx, float cy, float rx, float ry, Col c) {
  Shadow(t, cx + 1, cy + ry * 0.7f, rx * 1.05f, ry * 0.45f);
  Image o = Layer();
  ShadedEllipse(o, cx, cy, rx, ry, c, false);
  // A crack and a lit facet.
  o.line(int(cx - rx * 0.2f), int(cy - ry * 0.6f), int(cx + rx * 0.1f), int(cy), shade(c, 0.6f));
  Stamp(t, o);
}

// A sheer rock face: columns split by vertical fissures, each lit on its left
// edge, a few cross fractures, the light catching the top and the foot in
// shadow. Repeats every tile left-right, so a long cliff joins.
void CliffFace(Image& t, int seed) {
  const Col rock = rgb(132, 108, 86);
  const int cols[] = {0, 7, 13, 21, 26, 32};
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      int c = 0;
      while (x >= cols[c + 1]) ++c;
      float wob = std::sin(y * 0.4f + c * 1.7f) * 0.8f;
      float u = (x - cols[c] - wob) / float(cols[c + 1] - cols[c]);  // 0..1 across the column
      float n = TileFbm(float(x), float(y), 8, 32, 1400 + seed, 2);
      Col p = shade(rock, 0.9f + Rnd(c, 0, 1401 + seed) * 0.14f + (n - 0.5f) * 0.12f);
      if (u < 0.12f) p = shade(p, 1.22f);       // lit edge of the column
      else if (u > 0.88f) p = shade(p, 0.62f);  // the fissure
      else if (u > 0.7f) p = shade(p, 0.86f);   // the column turning away
      // Each column broken by two ledges at heights of its own: a dark crack
      // with the lit top of the block under it, so the face reads as rock
      // rather than as a row of boards.
      for (int k = 0; k < 2; ++k) {
        const int h = (c * 11 + 5 + k * (14 + c * 3)) % 32, r = (y - h + 32) % 32;
        if (u > 0.1f && u < 0.88f) {
          if (r == 0) p = shade(p, 0.56f);
          else if (r == 1) p = shade(p, 1.26f);
          else if (r == 2) p = shade(p, 1.1f);
        }
      }
      t.set(x, y, p);
    }
}

void Cliff(Image& t, int kind) {
  // kind: 0 face, 1 top edge (grass above)
  CliffFace(t, 0);
  if (kind == 1) {
    // The ground runs up to a ragged grass lip; under it the rock's rim
    // catches the light, then the face drops away in the rim's shadow.
    Image g(32, 32);
    Grass(g, 0);
    for (int x = 0; x < 32; ++x) {
      const float e = 9.5f + std::sin(x * 0.393f) * 1.2f + std::sin(x * 1.178f + 1) * 0.6f;
      const int tuft = Rnd(x, 0, 1410) < 0.3f ? 1 : 0;  // blades of grass hanging over
      for (int y = 0; y < 32; ++y) {
        const float d = y + 0.5f - e;
        Col c = t.get(x, y);
        if (d < 0) c = g.get(x, y);
        else if (d < 1.5f + tuft) c = d < 1 ? rgb(76, 126, 52) : rgb(52, 92, 40);         // the lip
        else if (d < 2.5f + tuft) c = rgb(58, 44, 36);                                    // its outline
        else if (d < 5.5f + tuft) c = shade(pal::rock, d < 3.5f + tuft ? 1.36f : 1.18f);  // the rim, lit
        else if (d < 6.5f + tuft) c = rgb(70, 54, 44);
        else if (d < 12) c = shade(c, 0.7f + 0.05f * (d - 6.5f));  // the rim's shadow
        t.set(x, y, c);
      }
    }
  }
}

void Trunk(Image& t, int kind) {
  ObjectFloor(t, [](Image& t) { Grass(t, 0); });
  Shadow(t, 16, 27, 11, 4, 80);
  Image o = Layer();
  Col bark = kind == 1 ? rgb(104, 70, 46) : pal::bark;
  // Roots and trunk.
  o.poly({{10, 29}, {13, 24}, {19, 24}, {22, 29}, {16, 27}}, bark);
  ShadedBox(o, 12.5f, 0, 7, 27, bark, 1.5f, false);
  o.vline(14, 4, 22, shade(bark, 1.25f));
  o.vline(18, 2, 24, shade(bark, 0.7f));
  o.set(15, 12, shade(bark, 0.6f));
  o.set(16, 13, shade(bark, 0.6f));
  Stamp(t, o);
  Canopy(t, kind, -32);
}

void Bush(Image& t, bool flowers) {
  ObjectFloor(t, [](Image& t) { Grass(t, 0); });
  Shadow(t, 16, 25, 13, 5);
  Image o = Layer();
  ShadedEllipse(o, 10, 18, 8, 7, pal::leaf, false);
  ShadedEllipse(o, 22, 18, 8, 7, pal::leaf, false);
  ShadedEllipse(o, 16, 13, 9, 8, shade(pal::leaf, 1.08f), true);
  for (int i = 0; i < 9; ++i) {
    int x = 6 + int(Rnd(i, 0, 41) * 20), y = 8 + int(Rnd(i, 1, 41) * 14);
    if (o.get(x, y).a) o.set(x, y, shade(pal::leaf, 1.4f));
  }
  if (flowers)
    for (int i = 0; i < 6; ++i) {
      int x = 7 + int(Rnd(i, 2, 43) * 18), y = 8 + int(Rnd(i, 3, 43) * 14);
      if (!o.get(x, y).a) continue;
      Col f = i % 2 ? rgb(250, 130, 170) : rgb(250, 240, 250);
      o.set(x, y, f);
      o.set(x + 1, y, shade(f, 0.8f));
      o.set(x, y + 1, shade(f, 0.8f));
    }
  Stamp(t, o);
}

void Fence(Image& t, int kind) {
  // kind 0 horizontal, 1 vertical, 2 post with rails right and down
  Grass(t, 0);
  Image o = Layer();
  Col w = rgb(178, 128, 76);
  if (kind == 0) {
    Shadow(t, 16, 24, 16, 2, 60);
    ShadedBox(o, 0, 12, 32, 3, w, 0.5f, false);
    ShadedBox(o, 0, 19, 32, 3, w, 0.5f, false);
    for (int px : {6, 22}) ShadedBox(o, px - 2.0f, 9, 5, 15, shade(w, 0.9f), 1, false);
  } else if (kind == 1) {
    Shadow(t, 19, 16, 3, 16, 60);
    ShadedBox(o, 14, 0, 4, 32, w, 0.5f, false);
    for (int py : {4, 20}) {
      ShadedBox(o, 13, py - 2.0f, 6, 12, shade(w, 0.9f), 1, false);
      o.hline(13, 18, py - 2, shade(w, 1.3f));
    }
  } else {
    ShadedBox(o, 16, 12, 16, 3, w, 0.5f, false);
    ShadedBox(o, 16, 19, 16, 3, w, 0.5f, false);
    ShadedBox(o, 14, 14, 4, 18, w, 0.5f, false);
    ShadedBox(o, 12.5f, 8, 7, 16, shade(w, 0.9f), 1, false);
  }
  Stamp(t, o);
}

void Flowers(Image& t, Col petal, int seed) {
  Grass(t, 0);
  for (int cy = 0; cy < 4; ++cy)
    for (int cx = 0; cx < 4; ++cx) {
      if (Rnd(cx, cy, seed) > 0.7f) continue;
      int x = cx * 8 + 1 + int(Rnd(cx, cy, seed + 1) * 5), y = cy * 8 + 1 + int(Rnd(cx, cy, seed + 2) * 5);
      t.set(x + 1, y + 3, pal::grassDark);
      t.set(x + 1, y, petal);
      t.set(x, y + 1, petal);
      t.set(x + 2, y + 1, shade(petal, 0.75f));
      t.set(x + 1, y + 2, shade(petal, 0.75f));
      t.set(x + 1, y + 1, rgb(250, 220, 80));
    }
}

// Wobbly grass border of a path along one side: how far from that side the
// dirt begins, at position u along it.
float PathBorder(float u) { return 5 + std::sin(u * 0.393f) * 1.2f + std::sin(u * 0.196f + 1) * 1.0f; }

// Distance from the grass border into the path, for side 0 n, 1 s, 2 w, 3 e.
float IntoPath(int x, int y, int side) {
  float u = (side == 0 || side == 1) ? x : y;
  float v = side == 0 ? y : side == 1 ? 31 - y : side == 2 ? x : 31 - x;
  return v - PathBorder(u);
}

// Distance from the grass into the piece along side a alone (b = -1), along
// the outer corner of sides a and b rounded with radius r, or, with inner
// set, into the inner corner where a and b meet.
float EdgeDistance(int x, int y, int a, int b, bool inner, float r) {
  const float da = IntoPath(x, y, a);
  if (b < 0) return da;
  const float db = IntoPath(x, y, b);
  if (!inner) {
    if (da < r && db < r) return r - std::hypot(r - da, r - db);
    return std::min(da, db);
  }
  if (da < 0 && db < 0 && da > -r && db > -r) return std::hypot(da + r, db + r) - r;
  return std::max(da, db);
}

// A path tile with grass along one side (b = -1), on two meeting sides a and b
// (outer corner, rounded), or, with inner set, only in the corner where the
// sides a and b meet (the path turns or branches there).
void PathPiece(Image& t, int a, int b, bool inner) {
  Dirt(t, 0);
  Image g(32, 32);
  Grass(g, 0);
  const float r = 5;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const float dist = EdgeDistance(x, y, a, b, inner, r);
      if (dist < 0) t.set(x, y, g.get(x, y));
      else if (dist < 1) t.set(x, y, pal::grassDark);
      else if (dist < 2) t.set(x, y, pal::dirtDark);
    }
}

void PathEdge(Image& t, int side) { PathPiece(t, side, -1, false); }

// A range is one mountain repeated on a staggered lattice: one summit to
// every two-by-two block, the next row of summits half a block over and a
// block lower. Each mountain is four cells high and wider than a block at
// its foot, so the row in front hides the lower half of the row behind and
// every block shows one broad massif: its summit, its lit and shaded faces,
// the flanks of its neighbours crossing in front of its foot and, between
// the summits of a row, the lower slopes of the row behind. Everything is
// computed from the lattice, so any block joins its neighbours on every side.
constexpr float kPeakHeight = 128;

// Half width of a mountain ly pixels below its summit, left or right of its
// axis: a steeper left flank with a kink and a shoulder on the right one, so
// the outline is a mountain's, not a cone's.
float PeakHalf(float ly, bool right) {
  if (right) return 0.53f * ly + 6.0f * std::exp(-(ly - 40) * (ly - 40) / 70.0f) - 1.2f * std::sin(ly * 0.27f);
  return 0.58f * ly + 1.5f * std::sin(ly * 0.31f + 1) + 2.5f * std::exp(-(ly - 22) * (ly - 22) / 40.0f);
}

// Where the lit left face turns into the shaded right one.
float PeakRidge(float ly) { return -1.0f + 1.6f * std::sin(ly * 0.12f) + ly * 0.03f; }

// A second, lower summit standing in front of the right shoulder of a
// block's own mountain, in the block's second drawing: its flanks run down
// into the mountain's own outline, so the block's border stays that of the
// first drawing, and its foot sinks into the mountain's faces.
constexpr float kSecondX = 14, kSecondY = 8, kSecondFoot = 46;
bool OnSecondSummit(float lx, float ly) {
  return ly >= kSecondY && ly < kSecondFoot && lx >= kSecondX - 0.75f * (ly - kSecondY) &&
         lx <= kSecondX + 0.4f * (ly - kSecondY);
}

// How a block's own mountain is shaped in one of the range's drawings: its
// summit dx across and h lower than the lattice's, its upper flanks k times as
// steep (k > 1 a narrower top, k < 1 a broader one), and below `settle` pixels
// under the lattice's summit it is the lattice's mountain again, so the block
// keeps the border every drawing shares.
struct PeakShape {
  float dx = 0, h = 0, k = 1, settle = 0;
  bool twin = false;  // a second summit standing on its right shoulder
  // The whole mountain leaning this far to the right inside the block (its
  // ridge, faces and outline), easing back to the lattice's place within a
  // few pixels of the block's sides and foot.
  float lean = 0;
};

// How much of a drawing's lean applies at block pixel (x, y): none on the
// block's left, right and lower borders, all of it a dozen pixels in.
float LeanWeight(float x, float y) {
  const float d = std::min({x, 63 - x, 63 - y});
  const float t = std::clamp((d - 2) / 12, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// Where pixel (lx, ly) below the lattice's summit lies on the reshaped
// mountain, in the lattice mountain's own terms: the upper part squeezed down
// onto the lower summit, moved over and narrowed, all of it easing back into
// the lattice's shape by `settle`. Its faces, spurs and crags come along.
void Reshape(const PeakShape& s, float& lx, float& ly) {
  if (s.settle <= 0 || ly >= s.settle) return;
  if (ly < s.h) {
    ly = -1;  // above the lower summit: the mountains behind
    return;
  }
  const float lw = (ly - s.h) * s.settle / (s.settle - s.h);
  const float t = std::clamp(lw / s.settle, 0.0f, 1.0f), ease = t * t * (3 - 2 * t);
  lx = (lx - s.dx * (1 - ease)) * (s.k + (1 - s.k) * ease);
  ly = lw;
}

// The mountain in front at block pixel (x, y): its summit and where the pixel
// lies below it (lx across, ly down, in the lattice mountain's terms); second:
// on its second summit.
struct PeakAt {
  float sx = 0, sy = -1e9f, lx = 0, ly = 0;
  bool second = false;
};
// The lower row stands in front; within a row the left one, whose shaded
// face falls across the lit foot of its neighbour.
bool InFront(float sx, float sy, const PeakAt& other) { return sy > other.sy || (sy == other.sy && sx < other.sx); }
bool FrontPeak(float x, float y, PeakAt& hit, const PeakShape& own = {}) {
  bool any = false;
  for (int j = -2; j <= 1; ++j)
    for (int i = -2; i <= 2; ++i) {
      const float sx = 32 + 64.0f * i + 32.0f * j, sy = 2 + 64.0f * j;
      float lx = x + 0.5f - sx, ly = y + 0.5f - sy;
      if (ly < 0 || ly > kPeakHeight) continue;
      const bool mine = i == 0 && j == 0;
      const bool second = mine && own.twin && OnSecondSummit(lx, ly);
      if (mine && !second) {
        if (own.lean != 0) lx -= own.lean * LeanWeight(x, y);
        Reshape(own, lx, ly);
      }
      if (ly < 0) continue;
      if (!second && (lx < -PeakHalf(ly, false) || lx > PeakHalf(ly, true))) continue;
      if (!any || InFront(sx, sy, hit)) hit = {sx, sy, lx, ly, second};
      any = true;
    }
  return any;
}

// Relief of the rock: broken crags, the same on every mountain.
float Crags(float lx, float ly) { return TileFbm(lx + 96, ly + 8, 12, 240, 1310, 2); }

// How much light a mountain's face catches at (lx, ly) below its summit: a
// lit left face and a shaded right one split by the ridge, a spur on each
// face (a lit crest with a gully on its lower side), broken crags, the lower
// slopes darker where they sink behind the row in front, lit rims.
float PeakLight(float lx, float ly, bool& lit) {
  const float ridge = PeakRidge(ly);
  lit = lx < ridge;
  float light = lit ? 0.62f : 0.3f;
  // Spurs branch off the ridge: on the lit face running down to the left
  // (lit crest, gully on its lower side), on the shaded face to the right.
  for (const float at : {24.0f, 46.0f}) {
    const float spurL = ridge - (ly - at) * 0.6f;
    if (lit && ly > at) {
      if (lx > spurL - 1.5f && lx <= spurL) light += 0.22f;
      else if (lx > spurL && lx < spurL + 6) light -= 0.2f;
    }
  }
  for (const float at : {34.0f, 58.0f}) {
    const float spurR = ridge + (ly - at) * 0.55f;
    if (!lit && ly > at) {
      if (lx >= spurR && lx < spurR + 1.5f) light += 0.14f;
      else if (lx >= spurR + 1.5f && lx < spurR + 6) light -= 0.12f;
    }
  }
  // The lower slopes, seen between the peaks of the row in front, settle
  // into two quiet tones, so the peaks in front stand out.
  const float low = std::clamp((ly - 56) / 36, 0.0f, 1.0f);
  const float c0 = Crags(lx, ly), gx = Crags(lx + 1, ly) - c0, gy = Crags(lx, ly + 1) - c0;
  light += std::clamp((-gx - gy) * 5.0f, -0.14f, 0.14f) * (1 - 0.6f * low);
  if (std::abs(c0 - 0.5f) < 0.018f) light -= 0.2f;  // cracks
  light = light * (1 - low) + ((lit ? 0.47f : 0.27f) + (light - (lit ? 0.62f : 0.3f)) * 0.4f) * low;
  if (lit && lx < -PeakHalf(ly, false) + 1.6f && ly > 3) light += 0.16f;
  if (lx >= ridge - 1.2f && lx < ridge && ly > 2) light = std::max(light, ly < 60 ? 0.86f : 0.62f);
  return light;
}

// The colour of a mountain's pixel: its light in four or five tones, a snow
// cap, and on a second summit that summit's own faces, fading at its foot
// into the mountain's.
Col PeakColour(const PeakAt& p, int x, int y, bool snow) {
  static const Col tones[] = {rgb(66, 54, 56), rgb(96, 80, 72), rgb(128, 106, 86), rgb(162, 138, 106),
                              rgb(198, 176, 138)};
  static const Col snowTones[] = {rgb(132, 142, 180), rgb(176, 188, 220), rgb(226, 232, 244), rgb(250, 251, 253)};
  const float lx = p.lx, ly = p.ly;
  bool lit;
  float light = PeakLight(lx, ly, lit);
  if (p.second) {
    bool secondLit;
    const float own = PeakLight(lx - kSecondX, ly - kSecondY + 2, secondLit);
    // Its foot fades into the main faces, broken by the crags rather than
    // along a line.
    const float t = std::clamp((ly - 26) / (kSecondFoot - 30) + (Crags(lx, ly) - 0.5f), 0.0f, 1.0f);
    light = own * (1 - t) + light * t;
    lit = t < 0.5f ? secondLit : lit;
  }
  const int tone = light < 0.14f ? 0 : light < 0.4f ? 1 : light < 0.54f ? 2 : light < 0.78f ? 3 : 4;
  Col c = tones[tone];
  if (snow) {
    // A cap on the summit, its lower edge broken by the rock showing through.
    // It stays in the upper quarters of the block: the lower ones are the
    // same as a bare block's, so a crest cut through a capped block shows no
    // stray snow.
    const float c0 = Crags(lx, ly);
    const float line = std::min(25 + 2 * std::sin(lx * 0.5f + 1) + 1.5f * std::sin(lx * 1.3f) + (c0 - 0.5f) * 8, 28.0f);
    if (ly < line) {
      int s = lit ? (light > 0.78f ? 3 : 2) : (light > 0.34f ? 1 : 0);
      if (ly > line - 4 && ((x + y) & 1)) s = std::max(0, s - 1);
      c = snowTones[s];
    }
  }
  return c;
}

// The range's drawings of a block: the lattice's mountain; its twin, with a
// second summit on the right shoulder; and a lower, narrower peak standing
// left of the lattice's place, the mountains behind showing over it. A range
// laid with all three, neighbours differing, shows no repeating grid.
enum class Drawing { kPlain, kTwin, kLow };
PeakShape ShapeOf(Drawing d) {
  switch (d) {
    case Drawing::kTwin: return {-4, 5, 1.05f, 44, true, 8};
    case Drawing::kLow: return {-9, 20, 1.2f, 56, false, -9};
    default: return {};
  }
}

// One two-by-two block of a range in drawing d, snow-capped or bare.
Image MakeMountainBlock(bool snow, Drawing d) {
  const PeakShape own = ShapeOf(d);
  Image b(64, 64);
  const Col outline = rgb(46, 36, 36);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      PeakAt p;
      FrontPeak(float(x), float(y), p, own);
      // The outline of a mountain standing in front of the one behind.
      bool edge = false;
      const int n4[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
      for (auto& dd : n4) {
        PeakAt q;
        if (!FrontPeak(float(x + dd[0]), float(y + dd[1]), q, own)) continue;
        if (InFront(p.sx, p.sy, q)) edge = true;
        // The second summit's outline over the mountain behind it, fading
        // out toward its foot.
        if (p.second && !q.second && q.sx == p.sx && q.sy == p.sy && p.ly < 24) edge = true;
      }
      if (edge) {
        b.set(x, y, outline);
        continue;
      }
      b.set(x, y, PeakColour(p, x, y, snow));
    }
  return b;
}

const Image& MountainBlock(bool snow, Drawing d = Drawing::kPlain) {
  static const Image bare = MakeMountainBlock(false, Drawing::kPlain),
                     capped = MakeMountainBlock(true, Drawing::kPlain), twin = MakeMountainBlock(false, Drawing::kTwin),
                     low = MakeMountainBlock(false, Drawing::kLow);
  return d == Drawing::kTwin ? twin : d == Drawing::kLow ? low : snow ? capped : bare;
}

Image Quarter(const Image& block, int q) {
  Image t(32, 32);
  t.copyRect(block, (q & 1) * 32, (q / 2) * 32, 32, 32, 0, 0);
  return t;
}

// The flank of a range, where it ends to the left or right: its outline
// follows the mountains at its end instead of a line. A column of flank
// cells repeats every four cells (two rows of blocks, the second one set over
// by a cell); y128 counts down that column from the row in which the cell's
// inner side holds a summit. The rock reaches `FlankReach` pixels out from
// the inner side: the outer flank of that summit's mountain running out and
// down, its foot turning back in under it, and a lower spur of rock rising in
// front of the foot, whose own foot turns in where the next summit's flank
// comes out. The notches between them are kept clear of the inner side, so
// the cell joins the range beside it.
float FlankReach(float y128, bool right, bool above = true) {
  auto mountain = [&](float y) {
    const float foot = y > 80 ? (y - 80) * (y - 80) / 40 : 0;
    return std::min(y < 2 ? -99.0f : PeakHalf(y - 2, right) + 3, 27.5f - foot);
  };
  auto spur = [&](float y) {
    const float foot = y > 128 ? (y - 128) * (y - 128) / 30 : 0;
    return std::min(y < 88 ? -99.0f : 0.6f * (y - 88) + 2, 27.5f - foot);
  };
  // Without the range going on above (a corner under the crest), the spur
  // of the rows above does not come down into the cell.
  const float reach = std::max({mountain(y128), spur(y128), above ? spur(y128 + 128) : -99.0f});
  return std::max(reach, 12.0f) + 0.8f * std::sin(y128 * 0.7f) + 0.5f * std::sin(y128 * 1.9f + 1);
}

// The row of the flank column (see FlankReach) at pixel row y of a cell in
// quarter q, on a range's left (side 2) or right (side 3) end.
float FlankRow(int y, int side, int q) {
  // The summit stands at the inner side of the right half of a block (a
  // right end) or of its left half (a left end); the rows below it come next.
  const bool innerSummit = side == 3 ? (q & 1) == 1 : (q & 1) == 0;
  return float(y + 32 * (q / 2) + (innerSummit ? 0 : 64));
}

// Distance from the grass into a range's edge piece along side 0 n, 1 s
// (the crest's and the foot's wandering lines), 2 w, 3 e (the flanks);
// crest: the range does not go on above the cell.
float IntoRange(int x, int y, int side, int q, bool crest = false) {
  if (side == 0) return IntoPath(x, y, side);
  if (side == 1) {
    // The foot: the rock comes down lowest under the mountains in front and
    // the grass reaches up between their feet. In the lower half of a block
    // its own mountain stands in front; in the upper half, those of the row
    // above, half a block over.
    const float bx = float(x + (q & 1) * 32) + 0.5f - (q < 2 ? 0.0f : 32.0f);
    const float c = std::cos(bx * 6.2831853f / 64);
    return 31 - y - std::max(3.5f, PathBorder(float(x)) + 3 - 4 * c);
  }
  const float fromOuter = side == 2 ? float(x) : float(31 - x);
  float reach = FlankReach(FlankRow(y, side, q), side == 3, !crest);
  // Under the crest the flank rounds over, rising from its end.
  if (crest) reach = std::min(reach, 10 + 0.9f * y);
  return fromOuter - (32 - reach);
}

// As EdgeDistance, with the range's own sides.
float RangeDistance(int x, int y, int a, int b, bool inner, float r, int q) {
  const float da = IntoRange(x, y, a, q);
  if (b < 0) return da;
  const float db = IntoRange(x, y, b, q, a == 0 && !inner);
  if (!inner) {
    if (da < r && db < r) return r - std::hypot(r - da, r - db);
    return std::min(da, db);
  }
  if (da < 0 && db < 0 && da > -r && db > -r) return std::hypot(da + r, db + r) - r;
  return std::max(da, db);
}

// A mountain cell on the edge of its range, with grass beyond: the crest
// (grass above), the foot (grass below) with its scree, the flanks, their
// outer corners and the inner corners where the range turns; drawn over
// quarter q of the range's peaks.
void MountainPiece(Image& t, int a, int b, bool inner, int q) {
  t = Quarter(MountainBlock(false), q);
  Image g(32, 32);
  Grass(g, 0);
  if (!inner && a == 0 && q < 2) {
    // The crest over the upper quarters of the peaks: the summits of this
    // row rise whole against the sky, and the row behind them is cut lower,
    // along a ridge line that wanders (the same in every crest piece, so a
    // crest joins); on a corner the flank beside is cut as usual.
    const float tau = 6.2831853f / 32;
    auto ridgeLine = [&](int x) { return 12 + 2.5f * std::sin(x * tau + 0.4f) + 1.5f * std::sin(x * 3 * tau + 1.9f); };
    auto open = [&](int x, int y) {
      if (y < 0) return true;
      const float db = b >= 0 ? IntoRange(std::clamp(x, 0, 31), std::clamp(y, 0, 31), b, q, true) : 99;
      if (db < 0) return true;
      PeakAt p;
      FrontPeak(float(x + (q & 1) * 32), float(y), p);
      // The ridge of the row behind rounds into the flank at a corner
      // instead of meeting it in a point, and a summit standing over the
      // flank (beyond the range's end) rounds over with it.
      const float da = y + 0.5f - ridgeLine(x), r = 6;
      if (da < r && db < r && std::hypot(r - da, r - db) > r) return true;
      return p.sy < 0 && da < 0;
    };
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        if (open(x, y)) {
          t.set(x, y, g.get(x, y));
          continue;
        }
        if (open(x - 1, y) || open(x + 1, y) || open(x, y - 1) || open(x, y + 1)) t.set(x, y, rgb(52, 40, 34));
        else if (open(x, y - 2) || open(x, y - 3)) t.set(x, y, shade(t.get(x, y), 1.2f));  // lit crest
      }
    return;
  }
  const float r = 6;
  // A crest over the lower quarters: the summit of the block's peak would
  // stand in the row above, so the crest rounds over the peak's shoulders,
  // high over its ridge and lower toward the gullies on either side (the same
  // line in every such piece, so a crest joins).
  const float tau = 6.2831853f / 32;
  auto shoulder = [&](int x, int y) {
    const float d = std::abs(x + (q & 1) * 32 + 0.5f - 32) / 32;
    return y + 0.5f - (3 + 9 * d * d + 1.2f * std::sin(x * 2 * tau + 1));
  };
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      float dist = RangeDistance(x, y, a, b, inner, r, q);
      if (!inner && a == 0 && q >= 2) {
        const float da = shoulder(x, y), db = b < 0 ? 99 : IntoRange(x, y, b, q, true);
        dist = da < r && db < r ? r - std::hypot(r - da, r - db) : std::min(da, db);
      }
      // Grass below: the foot of the slope; the rock of a right flank is in
      // shade, and where a flank's outline turns in under its rock, the rock
      // casts its shadow on the grass below it.
      const bool foot = a == 1 || b == 1;
      const bool shadedFlank = (a == 3 || b == 3) && (b < 0 || a == 3 || IntoRange(x, y, 3, q) < IntoRange(x, y, a, q));
      const bool under = (a >= 2 || b >= 2) && y > 1 && RangeDistance(x, y - 2, a, b, inner, r, q) > 0;
      if (dist < -2) t.set(x, y, under && dist > -4 ? shade(g.get(x, y), 0.72f) : g.get(x, y));
      else if (dist < 0) t.set(x, y, foot || under ? shade(g.get(x, y), 0.72f) : g.get(x, y));  // shadow at the foot
      else if (dist < 1) t.set(x, y, rgb(52, 40, 34));
      else if (dist < 3 && shadedFlank) t.set(x, y, shade(t.get(x, y), 0.78f));
      else if (dist < 3 && !foot) t.set(x, y, shade(t.get(x, y), 1.2f));  // lit crest
      else if (dist < 4 && foot) t.set(x, y, shade(t.get(x, y), 0.8f));
    }
  // Scree: a few stones spilled on the grass at the foot.
  if (a == 1 || b == 1)
    for (int i = 0; i < 5; ++i) {
      int x = 2 + int(Rnd(i, 0, 1320 + a * 4 + b) * 28), y = 27 + int(Rnd(i, 1, 1320 + a * 4 + b) * 4);
      if (IntoRange(x, y, 1, q) < -1 && (b < 0 || inner || IntoRange(x, y, b, q) > 0)) {
        t.set(x, y, rgb(150, 136, 116));
        t.set(x + 1, y, rgb(100, 86, 70));
      }
    }
}

// The range's last row over a cliff (the town's mine hill): quarter q of the
// peaks down to a lip that wanders (and repeats every tile across, so a row
// of them joins), the rock rolling over it lit on top, and below it the
// cliff's face in the shadow of the lip, running on into the face below.
void MountainBrow(Image& t, int q) {
  t = Quarter(MountainBlock(false), q);
  Image face(32, 32);
  CliffFace(face, 0);
  const float tau = 6.2831853f / 32;
  for (int x = 0; x < 32; ++x) {
    const float lip = 17 + 3.0f * std::sin(x * tau + 0.6f) + 1.6f * std::sin(x * 3 * tau + 2.1f);
    for (int y = 0; y < 32; ++y) {
      const float d = y + 0.5f - lip;
      if (d < -3) continue;
      if (d < -1.5f) t.set(x, y, shade(t.get(x, y), 1.18f));                     // the rounded top, lit
      else if (d < 0) t.set(x, y, shade(t.get(x, y), 0.8f));                     // turning under
      else if (d < 1) t.set(x, y, rgb(46, 36, 36));                              // the lip's outline
      else if (d < 6) t.set(x, y, shade(face.get(x, y), d < 4 ? 0.62f : 0.8f));  // the face in the lip's shadow
      else t.set(x, y, face.get(x, y));
    }
  }
}

// One tree crown of the forest seen from above.
struct Crown {
  float x, y, r;
  Col leaf;
  int seed;
};

const Col kForestGreens[] = {rgb(50, 118, 56), rgb(40, 104, 64), rgb(68, 128, 50), rgb(42, 96, 48), rgb(58, 124, 68)};

// The crowns of one packing of the canopy: first the crowns over the tile's
// borders (the same in every packing; nBorder of them), then the packing's own,
// which keep two pixels clear of every border.
std::vector<Crown> CanopyCrowns(int variant, size_t& nBorder) {
  const Col* greens = kForestGreens;
  std::vector<Crown> crowns = {
      {7, 0, 8.5f, greens[0], 1}, {23, 1, 8.5f, greens[2], 2}, {0, 14, 8, greens[1], 3},
      {0, 27, 7, greens[3], 4},   {31, 31, 3, greens[0], 5},
  };
  nBorder = crowns.size();
  for (int i = 0; i < 60 && crowns.size() < nBorder + 5; ++i) {
    const int s = 1500 + variant * 97;
    float r = 5.5f + Rnd(i, 0, s) * 3.5f;
    float reach = r * 1.16f + 2.5f;
    float x = reach + Rnd(i, 1, s) * (32 - 2 * reach), y = reach + Rnd(i, 2, s) * (32 - 2 * reach);
    bool ok = true;
    for (const Crown& c : crowns)
      for (int oy = -32; oy <= 32; oy += 32)
        for (int ox = -32; ox <= 32; ox += 32)
          if (std::hypot(c.x + ox - x, c.y + oy - y) < 0.72f * (c.r + r)) ok = false;
    if (ok) crowns.push_back({x, y, r, greens[int(Rnd(i, 3, s) * 5)], 10 + variant * 8 + i});
  }
  return crowns;
}

// A crown's outline wobbles a little, so no crown is a perfect disc: the
// radius toward angle a, as a fraction of r.
float CrownLobe(const Crown& c, float a) {
  return 1 + 0.1f * std::sin(5 * a + c.seed) + 0.06f * std::sin(9 * a + 2 * c.seed);
}

// Whether crown c covers the pixel (x, y), and where in it ((u, v) from -1 to 1).
bool CrownCovers(const Crown& c, int x, int y, float& u, float& v) {
  const float dx = x + 0.5f - c.x, dy = y + 0.5f - c.y;
  const float lobe = CrownLobe(c, std::atan2(dy, dx));
  if (std::hypot(dx, dy) >= c.r * lobe) return false;
  u = dx / (c.r * lobe);
  v = dy / (c.r * lobe);
  return true;
}

// The colour of a crown at pixel (x, y), at (u, v) inside it: made of small
// leaf clumps lit from the upper left. The clumps sit on a jittered 4-pixel
// grid that repeats with the tile, so a crown over a border is the same on
// both sides of it.
Col CrownPixel(const Crown& c, int x, int y, float u, float v) {
  const float lx = -0.55f, ly = -0.62f, lz = 0.56f;
  auto at = [](int v) { return ((v % 32) + 32) % 32; };
  float w = std::sqrt(std::max(0.0f, 1 - u * u - v * v));
  float body = u * lx + v * ly + w * lz;
  float best = 99, cu = 0, cv = 0;
  for (int gy = y / 4 - 1; gy <= y / 4 + 1; ++gy)
    for (int gx = x / 4 - 1; gx <= x / 4 + 1; ++gx) {
      float px = gx * 4 + 0.5f + Rnd(at(gx * 4) / 4, at(gy * 4) / 4, 1480 + c.seed) * 3;
      float py = gy * 4 + 0.5f + Rnd(at(gy * 4) / 4, at(gx * 4) / 4, 1470 + c.seed) * 3;
      float d = std::hypot(x + 0.5f - px, y + 0.5f - py);
      if (d < best) best = d, cu = (x + 0.5f - px) / 2.8f, cv = (y + 0.5f - py) / 2.8f;
    }
  float cw = std::sqrt(std::max(0.0f, 1 - cu * cu - cv * cv));
  float clump = best < 2.8f ? cu * lx + cv * ly + cw * lz : -0.4f;
  float light = 0.58f * body + 0.42f * clump + (Rnd(x, y, 1460 + c.seed) - 0.5f) * 0.12f;
  return light < -0.15f  ? shade(c.leaf, 0.52f)
         : light < 0.2f  ? shade(c.leaf, 0.74f)
         : light < 0.47f ? c.leaf
         : light < 0.7f  ? shade(c.leaf, 1.2f)
                         : mix(shade(c.leaf, 1.42f), rgb(200, 220, 120), 0.18f);
}

// The forest canopy: crowns of different sizes and greens packed together,
// each made of small leaf clumps lit from the upper left, lower crowns in
// front of higher ones, the dark undergrowth showing in the gaps. The crowns
// over the tile's borders are the same in every variant and no other crown
// reaches the two outermost pixels, so any variant joins any other on every
// side; each variant packs its own crowns inside, and a wood laid with mixed
// variants shows no repeating pattern.
void ForestCanopy(Image& t, int variant) {
  size_t nBorder = 0;
  const std::vector<Crown> crowns = CanopyCrowns(variant, nBorder);
  // Which crown shows at each pixel (the lowest one in front) and where in it.
  int id[32][32];
  float z[32][32], nx[32][32], ny[32][32];
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      id[y][x] = -1;
      z[y][x] = -1e9f;
      for (size_t k = 0; k < crowns.size(); ++k) {
        const int copies = k < nBorder ? 32 : 0;
        for (int oy = -copies; oy <= copies; oy += 32)
          for (int ox = -copies; ox <= copies; ox += 32) {
            Crown c = crowns[k];
            c.x += ox;
            c.y += oy;
            float u, v;
            if (!CrownCovers(c, x, y, u, v)) continue;
            float zz = c.y + c.r * 0.01f;
            if (zz > z[y][x]) {
              z[y][x] = zz;
              id[y][x] = int(k);
              nx[y][x] = u;
              ny[y][x] = v;
            }
          }
      }
    }
  auto at = [](int v) { return (v + 32) % 32; };
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const int k = id[y][x];
      const int n4[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
      if (k < 0) {
        // The dark floor of the wood between crowns, edged by the crowns' shadow.
        bool edge = false;
        for (auto& n : n4) edge |= id[at(n[1])][at(n[0])] >= 0;
        Col c = Rnd(x, y, 1490) < 0.2f ? rgb(30, 62, 36) : rgb(20, 46, 28);
        t.set(x, y, edge ? rgb(12, 30, 18) : c);
        continue;
      }
      const Crown& c = crowns[k];
      Col p = CrownPixel(c, x, y, nx[y][x], ny[y][x]);
      // A crown in front throws a dark rim on the one behind it.
      for (auto& n : n4) {
        int o = id[at(n[1])][at(n[0])];
        if (o >= 0 && o != k && z[at(n[1])][at(n[0])] > z[y][x]) p = shade(c.leaf, 0.4f);
      }
      t.set(x, y, p);
    }
}

// The forest's edge toward open ground. Along each open side (N, S, W, E) a
// run of crowns of different sizes stands out from the canopy over the grass;
// the ground begins where the outermost of them ends, pixel by pixel, so the
// wood's outline is a line of crowns, not the cell's border. Each run shares
// the crown standing on the tile's corner with the pieces beside it (the
// crown at 0 is the one at 32 of the piece to its left or above), so runs of
// either drawing join into one line. Where two open sides meet, a crown on
// the corner rounds the wood; an inner corner (open ground at a diagonal
// only) keeps the two corner crowns of the runs beside it and shows the
// ground between them. Along the southern side, the crowns stand on trunks
// over the grass and throw their shadow on it.
struct RunCrown {
  float u, d, r;  // along the side, the centre's depth from the open side, radius
  bool trunk = false;
};

// The runs along a side between its shared corner crowns, in two drawings: a
// big crown reaching out to the cell's border, smaller ones set back, with
// the ground running in between them.
std::vector<RunCrown> ForestRun(int side, int drawing) {
  const std::vector<RunCrown> a = {{9, 15, 6}, {21, 12.5f, 8.5f}};
  const std::vector<RunCrown> b = {{8, 10.5f, 7}, {18, 15, 5}, {26.5f, 11, 5}};
  if (side == S) return {{9, 24, 5.5f}, {19.5f, 22, 8.5f, true}, {27.5f, 25, 5}};
  if (side == N) return drawing ? b : a;
  if (side == W) return drawing ? a : b;
  std::vector<RunCrown> e = drawing ? b : a;  // the east runs: mirrored
  for (RunCrown& c : e) c.u = 32 - c.u;
  return e;
}
const RunCrown kSharedCrown = {0, 12, 7}, kSharedSouthCrown = {0, 23, 7.5f, true};

void ForestEdge(Image& t, int sides, int corners, int drawing) {
  struct EdgeCrown {
    Crown c;
    int env;     // the open sides whose outline it makes
    bool trunk;  // stands on a trunk over the grass
  };
  // The edge's crowns stand in front of the canopy's.
  const float kFront = 64;
  std::vector<EdgeCrown> edge;
  auto place = [](int side, const RunCrown& rc, float& x, float& y) {
    x = side == N || side == S ? rc.u : side == W ? rc.d : 32 - rc.d;
    y = side == W || side == E ? rc.u : side == N ? rc.d : 32 - rc.d;
  };
  auto add = [&](int side, const RunCrown& rc, int env, int seed) {
    float x, y;
    place(side, rc, x, y);
    edge.push_back({{x, y, rc.r, kForestGreens[seed % 5], seed}, env, rc.trunk});
  };
  // A side's shared crown at end 0 (u = 0) or 1 (u = 32), the same crown in
  // every piece (its seed and green depend on the side only).
  auto shared = [&](int side, int end, int env) {
    RunCrown rc = side == S ? kSharedSouthCrown : kSharedCrown;
    rc.u = end ? 32.0f : 0.0f;
    add(side, rc, env, side == S ? 60 : side == N ? 61 : side == W ? 62 : 63);
  };
  const int sideList[4] = {N, S, W, E};
  for (int side : sideList) {
    if (!(sides & side)) continue;
    // The sides meeting this one at its two ends.
    const int end0 = side == N || side == S ? W : N, end1 = side == N || side == S ? E : S;
    if (!(sides & end0)) shared(side, 0, side);
    if (!(sides & end1)) shared(side, 1, side);
    int k = 0;
    for (const RunCrown& rc : ForestRun(side, drawing)) {
      ++k;
      // Near a corner of the wood, the corner's crown stands instead (on the
      // southern side, with its trunk, a little further along).
      const float clear = side == S ? 9 : 0;
      if (((sides & end0) && rc.u < 12 + clear) || ((sides & end1) && rc.u > 20 - clear)) continue;
      add(side, rc, side, 70 + side * 8 + drawing * 4 + k);
    }
  }
  // Outer corners: one crown rounds the wood.
  struct Corner4 {
    int a, b;
    float x, y, r;
  } outer[] = {{N, W, 12, 12, 8.5f}, {N, E, 20, 12, 8.5f}, {S, W, 12, 10, 7.5f}, {S, E, 20, 10, 7.5f}};
  for (const auto& o : outer)
    if ((sides & o.a) && (sides & o.b))
      edge.push_back({{o.x, o.y, o.r, kForestGreens[int(o.x + o.y) % 5], 90 + o.a + o.b}, o.a | o.b, (o.a & S) != 0});
  // Inner corners: the corner crowns of the runs on the two pieces beside.
  if (corners & NW) shared(N, 0, N), shared(W, 0, W);
  if (corners & NE) shared(N, 1, N), shared(E, 0, E);
  if (corners & SW) {
    shared(S, 0, S), shared(W, 1, W);
    edge.push_back({{9, 21, 6, kForestGreens[3], 97}, W, false});
  }
  if (corners & SE) {
    shared(S, 1, S), shared(E, 1, E);
    edge.push_back({{23, 21, 6, kForestGreens[1], 98}, E, false});
  }

  // The outline of each side: for each column (N, S) or row (W, E) from -2 to
  // 33, the outermost pixel its crowns cover; -99 where none does.
  const int kLo = -2, kN = 36;
  int outer_px[4][kN];
  auto sideIndex = [](int side) { return side == N ? 0 : side == S ? 1 : side == W ? 2 : 3; };
  for (int side : sideList) {
    int* o = outer_px[sideIndex(side)];
    for (int i = 0; i < kN; ++i) {
      o[i] = -99;
      const int u = kLo + i;
      for (const EdgeCrown& ec : edge) {
        if (!(ec.env & side)) continue;
        for (int v = kLo; v < 34; ++v) {
          // v counts inward from the open side.
          const int x = side == N || side == S ? u : side == W ? v : 31 - v;
          const int y = side == W || side == E ? u : side == N ? v : 31 - v;
          float cu, cv;
          if (CrownCovers(ec.c, x, y, cu, cv)) {
            if (o[i] == -99 || v < o[i]) o[i] = v;
            break;
          }
        }
      }
    }
  }
  // Open ground: beyond the outline of an open side (where a run leaves a
  // column uncovered, all of it); at an inner corner, beyond both outlines,
  // and only where the corner's crowns reach.
  auto beyond = [&](int side, int x, int y, bool open) {
    const int u = side == N || side == S ? x : y;
    const int v = side == N ? y : side == S ? 31 - y : side == W ? x : 31 - x;
    if (u < kLo || u >= kLo + kN) return open;
    const int o = outer_px[sideIndex(side)][u - kLo];
    if (o == -99) return open;
    return v < o;
  };
  auto ground = [&](int x, int y) {
    for (int side : sideList)
      if ((sides & side) && beyond(side, x, y, true)) return true;
    if ((corners & NW) && beyond(N, x, y, false) && beyond(W, x, y, false)) return true;
    if ((corners & NE) && beyond(N, x, y, false) && beyond(E, x, y, false)) return true;
    if ((corners & SW) && beyond(S, x, y, false) && beyond(W, x, y, false) && x < 12) return true;
    if ((corners & SE) && beyond(S, x, y, false) && beyond(E, x, y, false) && x > 19) return true;
    return false;
  };

  // Every crown: the canopy's (those over the borders with their copies),
  // then the edge's; the lowest in front.
  size_t nBorder = 0;
  std::vector<Crown> all;
  {
    const std::vector<Crown> canopy = CanopyCrowns(drawing + 2 * ((sides | corners) % 2), nBorder);
    for (size_t k = 0; k < canopy.size(); ++k) {
      const int copies = k < nBorder ? 32 : 0;
      for (int oy = -copies; oy <= copies; oy += 32)
        for (int ox = -copies; ox <= copies; ox += 32) {
          Crown c = canopy[k];
          c.x += ox;
          c.y += oy;
          all.push_back(c);
        }
    }
    for (const EdgeCrown& ec : edge) all.push_back(ec.c);
  }
  const size_t firstEdge = all.size() - edge.size();
  // Trunks under the southern crowns: from the crown's middle down to a foot
  // a little below its edge, each its own height.
  struct TrunkBox {
    float x0, x1;
    int top, foot;
  };
  std::vector<TrunkBox> trunks;
  for (const EdgeCrown& ec : edge)
    if (ec.trunk) {
      const float w = ec.c.r > 8 ? 6 : 5;
      const int foot = std::min(29, int(ec.c.y + ec.c.r) + 7 + int(Rnd(ec.c.seed, 1, 1520) * 4));
      trunks.push_back({ec.c.x - w / 2, ec.c.x + w / 2, int(ec.c.y), foot});
    }
  auto trunkAt = [&](int x, int y) -> const TrunkBox* {
    for (const TrunkBox& b : trunks)
      if (x + 0.5f > b.x0 && x + 0.5f < b.x1 && y >= b.top && y <= b.foot) return &b;
    return nullptr;
  };

  const int E0 = -2, EN = 36;  // the pixels from -2 to 33: the neighbours' edges too
  std::vector<int> id(EN * EN, -1);
  std::vector<float> z(EN * EN, -1e9f), nu(EN * EN), nv(EN * EN);
  std::vector<char> open(EN * EN);
  for (int y = E0; y < E0 + EN; ++y)
    for (int x = E0; x < E0 + EN; ++x) {
      const int i = (y - E0) * EN + (x - E0);
      open[i] = ground(x, y);
      for (size_t k = 0; k < all.size(); ++k) {
        float u, v;
        if (!CrownCovers(all[k], x, y, u, v)) continue;
        const float zz = all[k].y + all[k].r * 0.01f + (k >= firstEdge ? kFront : 0);
        if (zz > z[i]) z[i] = zz, id[i] = int(k), nu[i] = u, nv[i] = v;
      }
    }
  auto idx = [&](int x, int y) { return (y - E0) * EN + (x - E0); };
  // Solid over the ground: the wood and the trunks (they cast the shadows and
  // take the outline).
  auto solid = [&](int x, int y) {
    if (x < E0 || y < E0 || x >= E0 + EN || y >= E0 + EN) return false;
    return !open[idx(x, y)] || trunkAt(x, y) != nullptr;
  };
  Image g(32, 32);
  Grass(g, 0);
  const Col bark = pal::bark;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const int i = idx(x, y);
      const int n4[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
      if (open[i]) {
        if (const TrunkBox* b = trunkAt(x, y)) {
          // Bark: lit on the left, shaded on the right, a little grain.
          const float f = (x + 0.5f - b->x0) / (b->x1 - b->x0);
          Col c = f < 0.3f ? shade(bark, 1.28f) : f > 0.72f ? shade(bark, 0.62f) : bark;
          if (Rnd(x, y / 2, 1530) < 0.2f) c = shade(c, 0.85f);
          if (y >= b->foot - 1) c = shade(c, 0.8f);  // the foot in the grass
          t.set(x, y, c);
          continue;
        }
        Col c = g.get(x, y);
        bool edgePx = false;
        for (auto& n : n4) edgePx |= solid(n[0], n[1]);
        if (edgePx) {
          t.set(x, y, rgb(18, 40, 24));
          continue;
        }
        // The wood's shadow, thrown down and to the right.
        if (solid(x - 1, y - 2) || solid(x - 2, y - 3)) c = shade(c, 0.7f);
        else if (solid(x - 2, y - 5)) c = shade(c, 0.84f);
        // A trunk's own shadow to the right of its foot.
        for (const TrunkBox& b : trunks)
          if (y >= b.foot - 1 && y <= b.foot + 1 && x + 0.5f >= b.x1 && x + 0.5f < b.x1 + 4) c = shade(c, 0.7f);
        t.set(x, y, c);
        continue;
      }
      const int k = id[i];
      if (k < 0) {
        bool edgePx = false;
        for (auto& n : n4) edgePx |= id[idx(n[0], n[1])] >= 0;
        Col c = Rnd(x, y, 1490) < 0.2f ? rgb(30, 62, 36) : rgb(20, 46, 28);
        t.set(x, y, edgePx ? rgb(12, 30, 18) : c);
        continue;
      }
      const Crown& c = all[k];
      Col p = CrownPixel(c, x, y, nu[i], nv[i]);
      for (auto& n : n4) {
        const int j = idx(n[0], n[1]);
        if (id[j] >= 0 && id[j] != k && z[j] > z[i] && !open[j]) p = shade(c.leaf, 0.4f);
      }
      t.set(x, y, p);
    }
}

// A wooden bridge running left-right, two cells wide: the northern row
// (rail along its top) and the southern row (rail along its bottom and the
// deck's edge beam). Planks run across the bridge and
// fill the cell from side to side, so the deck joins the road at both banks
// and the river runs on under it.
void Bridge(Image& t, bool south) {
  const Col w = rgb(170, 122, 72);
  // Deck: planks four pixels wide, each its own tone, a dark gap between
  // them and a lit left edge; a little grain and the odd knot.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const int plank = x / 4, pa = x % 4;
      Col c = shade(w, 0.9f + Rnd(plank, 0, 1600) * 0.16f);
      if (pa == 3) c = shade(w, 0.58f);
      else if (pa == 0) c = shade(c, 1.1f);
      else if (Rnd(x, y / 3, 1601) < 0.1f) c = shade(c, 0.88f);
      if (pa == 1 && Rnd(plank, y, 1602) < 0.03f) c = shade(w, 0.66f);  // knot
      t.set(x, y, c);
    }
  // Nail heads where the planks rest on the beam under the deck's middle.
  for (int x = 1; x < 32; x += 4) t.set(x, south ? 4 : 27, shade(w, 0.5f));
  // The rail: a beam on posts, lit on top, with its shadow on the deck.
  const Col rail = rgb(128, 86, 50);
  const int top = south ? 22 : 1;
  for (int x = 0; x < 32; ++x) {
    t.set(x, top + 5, mix(t.get(x, top + 5), rgb(40, 24, 16), 0.45f));
    t.set(x, top + 6, mix(t.get(x, top + 6), rgb(40, 24, 16), 0.25f));
  }
  t.rect(0, top, 32, 5, rail);
  t.hline(0, 31, top, shade(rail, 1.35f));
  t.hline(0, 31, top + 1, shade(rail, 1.15f));
  t.hline(0, 31, top + 4, shade(rail, 0.55f));
  for (int px : {5, 21}) {
    t.rect(px, top - 1, 4, 8, shade(rail, 0.9f));
    t.vline(px, top - 1, top + 6, shade(rail, 1.2f));
    t.vline(px + 3, top - 1, top + 6, shade(rail, 0.5f));
    t.hline(px, px + 3, top - 1, shade(rail, 1.4f));
    t.hline(px, px + 3, top + 6, shade(rail, 0.45f));
  }
  if (south) {
    // The deck's edge beam seen from the side, dark underneath.
    t.rect(0, 28, 32, 4, rgb(104, 70, 44));
    t.hline(0, 31, 28, rgb(132, 92, 56));
    t.hline(0, 31, 31, rgb(58, 38, 30));
  }
}

}  // namespace

float ShoreEdge(float u, int side) {
  // Three waves that repeat every 32 pixels, so a long bank does not show a
  // regular ripple at each tile.
  float wob = std::sin(u * 0.19635f * 2 + side) * 0.7f + std::sin(u * 0.19635f + side * 2) * 1.1f +
              std::sin(u * 0.19635f * 3 + side * 3) * 0.5f;
  switch (side) {
    case 0: return 8 + wob;        // north land: water starts here
    case 1: return 31 - 8 + wob;   // south land: water ends here
    case 2: return 8 + wob;        // west
    default: return 31 - 8 + wob;  // east
  }
}

void Canopy(Image& t, int kind, int dy) {
  Image o(32, 64);
  if (kind == 0 || kind == 2) {
    Col leaf = kind == 2 ? rgb(74, 146, 60) : pal::leaf;
    ShadedEllipse(o, 16, 22, 14.5f, 13.5f, shade(leaf, 0.9f), false);
    ShadedEllipse(o, 11, 18, 8, 7.5f, leaf, true);
    ShadedEllipse(o, 21, 16, 8, 7.5f, leaf, true);
    ShadedEllipse(o, 15, 10, 8, 6.5f, shade(leaf, 1.06f), true);
    // Leaf clusters: small highlight strokes.
    for (int i = 0; i < 16; ++i) {
      int x = 5 + int(Rnd(i, 0, 51 + kind) * 22), y = 5 + int(Rnd(i, 1, 51 + kind) * 24);
      if (o.get(x, y).a && o.get(x, y).g > leaf.g) {
        o.set(x, y, shade(leaf, 1.45f));
        o.set(x + 1, y, shade(leaf, 1.2f));
      } else if (o.get(x, y).a) {
        o.set(x, y, shade(leaf, 0.65f));
      }
    }
    if (kind == 2) {
      int fx[] = {8, 20, 14, 23, 10, 17};
      int fy[] = {14, 12, 22, 24, 26, 8};
      for (int i = 0; i < 6; ++i) {
        o.ellipse(fx[i] + 0.5f, fy[i] + 0.5f, 2.2f, 2.2f, rgb(214, 40, 40));
        o.set(fx[i] - 1, fy[i] - 1, rgb(255, 170, 150));
        o.set(fx[i], fy[i] + 1, rgb(150, 20, 30));
      }
    }
    // The underside reaches a little below the overlay cell.
    ShadedEllipse(o, 16, 31, 10, 5, shade(leaf, 0.7f), false);
  } else if (kind == 1) {
    Col n = rgb(46, 112, 70);
    for (int k = 0; k < 4; ++k) {
      float top = 1 + k * 7.0f, bot = top + 12, half = 5 + k * 3.2f;
      std::vector<Pt> tri{{16 - half, bot}, {16, top}, {16 + half, bot}};
      ShadedPoly(o, tri, shade(n, 1.0f - k * 0.04f), true);
    }
    std::vector<Pt> skirt{{2.5f, 35}, {16, 29}, {29.5f, 35}, {16, 37}};
    ShadedPoly(o, skirt, shade(n, 0.8f), true);
  } else {
    // kind 3: the forest's canopy, which has no outline of its own.
    ForestCanopy(t, 0);
    return;
  }
  o.outline(0.3f);
  // Copy the band of the crown that falls into this cell.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      Col c = o.get(x, y - dy);
      if (c.a) t.blend(x, y, c);
    }
}

void RegisterNatureTiles(TileRegistry& r) {
  r["void"] = [](Image& t) { t.fill(rgb(0, 0, 0)); };
  r["water"] = [](Image& t) { Water(t, false); };
  r["water_2"] = [](Image& t) { Water(t, false, 1); };
  r["shore_n"] = [](Image& t) { ShoreTile(t, N, 0); };
  r["shore_s"] = [](Image& t) { ShoreTile(t, S, 0); };
  r["shore_w"] = [](Image& t) { ShoreTile(t, W, 0); };
  r["shore_e"] = [](Image& t) { ShoreTile(t, E, 0); };
  r["shore_nw"] = [](Image& t) { ShoreTile(t, N | W, 0); };
  r["shore_ne"] = [](Image& t) { ShoreTile(t, N | E, 0); };
  r["shore_sw"] = [](Image& t) { ShoreTile(t, S | W, 0); };
  r["shore_se"] = [](Image& t) { ShoreTile(t, S | E, 0); };
  r["shore_d_nw"] = [](Image& t) { ShoreTile(t, N | W, kDiagonal); };
  r["shore_d_ne"] = [](Image& t) { ShoreTile(t, N | E, kDiagonal); };
  r["shore_d_sw"] = [](Image& t) { ShoreTile(t, S | W, kDiagonal); };
  r["shore_d_se"] = [](Image& t) { ShoreTile(t, S | E, kDiagonal); };
  r["shore_in_nw"] = [](Image& t) { ShoreTile(t, 0, NW); };
  r["shore_in_ne"] = [](Image& t) { ShoreTile(t, 0, NE); };
  r["shore_in_sw"] = [](Image& t) { ShoreTile(t, 0, SW); };
  r["shore_in_se"] = [](Image& t) { ShoreTile(t, 0, SE); };
  // A stream two cells wide that steps aside: a bank along one side and the
  // far bank's corner across the cell.
  r["shore_w_in_ne"] = [](Image& t) { ShoreTile(t, W, NE); };
  r["shore_w_in_se"] = [](Image& t) { ShoreTile(t, W, SE); };
  r["shore_e_in_nw"] = [](Image& t) { ShoreTile(t, E, NW); };
  r["shore_e_in_sw"] = [](Image& t) { ShoreTile(t, E, SW); };

  r["rock"] = [](Image& t) {
    ObjectFloor(t, [](Image& t) { Grass(t, 0); });
    Boulder(t, 16, 17, 11, 9, pal::stone);
  };
  r["rocks"] = [](Image& t) {
    ObjectFloor(t, [](Image& t) { Grass(t, 1); });
    Boulder(t, 10, 12, 6, 5, pal::stone);
    Boulder(t, 22, 16, 6, 5, shade(pal::stone, 0.95f));
    Boulder(t, 13, 24, 7, 5, shade(pal::stone, 1.05f));
  };
  // Mountain ranges in quarters of two-by-two peaks: NAME is quarter 0 (top
  // left), NAME_q1 .. NAME_q3 the others.
  auto quarters = [&r](const std::string& name, const std::function<void(Image&, int)>& paint) {
    for (int q = 0; q < 4; ++q) r[q ? name + "_q" + std::to_string(q) : name] = [paint, q](Image& t) { paint(t, q); };
  };
  quarters("mountain", [](Image& t, int q) { t = Quarter(MountainBlock(false), q); });
  quarters("mountain_peak", [](Image& t, int q) { t = Quarter(MountainBlock(true), q); });
  quarters("mountain_twin", [](Image& t, int q) { t = Quarter(MountainBlock(false, Drawing::kTwin), q); });
  quarters("mountain_low", [](Image& t, int q) { t = Quarter(MountainBlock(false, Drawing::kLow), q); });
  {
    const char* sides[] = {"_n", "_s", "_w", "_e"};
    for (int a = 0; a < 4; ++a)
      quarters(std::string("mountain") + sides[a], [a](Image& t, int q) { MountainPiece(t, a, -1, false, q); });
    const char* corners[] = {"nw", "ne", "sw", "se"};
    for (int k = 0; k < 4; ++k) {
      int a = k / 2, b = 2 + k % 2;
      quarters(std::string("mountain_") + corners[k], [a, b](Image& t, int q) { MountainPiece(t, a, b, false, q); });
      quarters(std::string("mountain_in_") + corners[k], [a, b](Image& t, int q) { MountainPiece(t, a, b, true, q); });
    }
  }
  quarters("mountain_brow", [](Image& t, int q) { MountainBrow(t, q); });
  // The hill's last row over its cliff at the hill's left end: the brow
  // with the range's left flank, down into the end of the cliff below.
  r["mountain_brow_w_q3"] = [](Image& t) {
    MountainBrow(t, 3);
    Image g(32, 32);
    Grass(g, 0);
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        const float d = IntoRange(x, y, 2, 3);
        if (d < -2) t.set(x, y, g.get(x, y));
        else if (d < 0) t.set(x, y, y > 16 ? shade(g.get(x, y), 0.72f) : g.get(x, y));
        else if (d < 1) t.set(x, y, rgb(52, 40, 34));
        else if (d < 3) t.set(x, y, shade(t.get(x, y), 1.2f));
      }
  };
  r["cliff_face"] = [](Image& t) { Cliff(t, 0); };
  r["cliff_top"] = [](Image& t) { Cliff(t, 1); };
  // The left end of a cliff face: under the range's flank above it (the
  // left flank's foot, which ends 6 to 7 pixels in) the face turns away and
  // rounds down to the ground, its end lit, the grass in its shadow and a
  // few stones fallen at its foot.
  r["cliff_face_w"] = [](Image& t) {
    CliffFace(t, 0);
    Image g(32, 32);
    Grass(g, 0);
    for (int y = 0; y < 32; ++y) {
      const float f = y / 31.0f;
      const float end = 6.6f + 9.0f * f * f + 0.7f * std::sin(y * 0.9f);
      for (int x = 0; x < 32; ++x) {
        const float d = x + 0.5f - end;
        if (d < -2.5f) t.set(x, y, g.get(x, y));
        else if (d < 0) t.set(x, y, shade(g.get(x, y), 0.72f));              // its shadow on the grass
        else if (d < 1) t.set(x, y, rgb(52, 40, 34));                        // the end's outline
        else if (d < 3) t.set(x, y, shade(t.get(x, y), 1.2f));               // the end, lit
        else if (d < 7) t.set(x, y, shade(t.get(x, y), 0.9f + 0.025f * d));  // turning to the face
      }
    }
    for (int i = 0; i < 4; ++i) {
      const int x = 2 + int(Rnd(i, 0, 1330) * 10), y = 26 + int(Rnd(i, 1, 1330) * 5);
      t.set(x, y, rgb(150, 136, 116));
      t.set(x + 1, y, rgb(100, 86, 70));
    }
  };
  // The gold mine: a timber-framed tunnel mouth cut into the cliff, boarded
  // up; the frame's head beam and the rock above it sit in the cell above.
  r["mine_lintel"] = [](Image& t) {
    // The hill's rock rolling over the cliff the mine is dug into (the
    // quarter of the peaks the town lays in that cell), with the dark tunnel
    // under the beam.
    MountainBrow(t, 3);
    for (int y = 26; y < 32; ++y)
      for (int x = 7; x < 25; ++x) t.set(x, y, mix(rgb(8, 6, 8), rgb(20, 16, 16), (y - 26) / 6.0f));
    Image o = Layer();
    ShadedBox(o, 0, 20, 32, 7, rgb(124, 82, 46), 1, false);  // head beam
    o.hline(1, 30, 21, rgb(170, 120, 72));
    for (int x : {3, 28}) o.rect(x, 23, 2, 2, rgb(70, 64, 70));  // bolts
    ShadedBox(o, 2, 27, 6, 5, rgb(110, 72, 42), 0.5f, false);    // tops of the posts
    ShadedBox(o, 24, 27, 6, 5, rgb(110, 72, 42), 0.5f, false);
    // A small sign on the beam: crossed picks.
    ShadedBox(o, 11, 11, 10, 8, rgb(180, 140, 90), 0.5f, false);
    o.line(12, 17, 19, 12, rgb(70, 60, 60));
    o.line(12, 12, 19, 17, rgb(70, 60, 60));
    Stamp(t, o);
  };
  r["mine_closed"] = [](Image& t) {
    CliffFace(t, 1);
    // The dark tunnel beyond the boards, deepest at the top.
    for (int y = 0; y < 32; ++y)
      for (int x = 7; x < 25; ++x) t.set(x, y, mix(rgb(8, 6, 8), rgb(34, 26, 24), y / 32.0f));
    Image o = Layer();
    ShadedBox(o, 2, 0, 6, 32, rgb(120, 80, 46), 0.5f, false);  // posts
    ShadedBox(o, 24, 0, 6, 32, rgb(120, 80, 46), 0.5f, false);
    for (int y : {5, 14, 23}) ShadedBox(o, 6, float(y), 20, 5, rgb(156, 108, 62), 0.5f, false);  // boards
    o.thickLine(8, 7, 24, 26, 1.5f, rgb(132, 90, 52));
    for (int y : {7, 16, 25}) {
      o.set(8, y, rgb(60, 60, 70));
      o.set(23, y, rgb(60, 60, 70));
    }
    Stamp(t, o);
    // Rails run out of the tunnel.
    for (int y = 29; y < 32; ++y) {
      t.set(11, y, rgb(150, 150, 160));
      t.set(20, y, rgb(150, 150, 160));
    }
  };

  r["tree_trunk"] = [](Image& t) { Trunk(t, 0); };
  r["pine_trunk"] = [](Image& t) { Trunk(t, 1); };
  r["fruit_tree_trunk"] = [](Image& t) { Trunk(t, 2); };
  r["forest"] = [](Image& t) { ForestCanopy(t, 0); };
  r["forest_2"] = [](Image& t) { ForestCanopy(t, 1); };
  r["forest_3"] = [](Image& t) { ForestCanopy(t, 2); };
  r["forest_4"] = [](Image& t) { ForestCanopy(t, 3); };
  // The forest's edges toward open ground: sides, outer and inner corners,
  // the rounded ends of tongues one cell wide, and second drawings of the
  // long sides (the same ends, other crowns between).
  {
    struct Piece {
      const char* name;
      int sides, corners, drawing;
    } pieces[] = {
        {"forest_n", N, 0, 0},
        {"forest_n_2", N, 0, 1},
        {"forest_w", W, 0, 0},
        {"forest_w_2", W, 0, 1},
        {"forest_e", E, 0, 0},
        {"forest_e_2", E, 0, 1},
        {"forest_edge_s", S, 0, 0},
        {"forest_nw", N | W, 0, 0},
        {"forest_ne", N | E, 0, 0},
        {"forest_sw", S | W, 0, 0},
        {"forest_se", S | E, 0, 0},
        {"forest_in_nw", 0, NW, 0},
        {"forest_in_ne", 0, NE, 0},
        {"forest_in_sw", 0, SW, 0},
        {"forest_in_se", 0, SE, 0},
        {"forest_end_n", N | W | E, 0, 0},
        {"forest_end_s", S | W | E, 0, 0},
        {"forest_end_w", W | N | S, 0, 0},
        {"forest_end_e", E | N | S, 0, 0},
    };
    for (const Piece& p : pieces) r[p.name] = [p](Image& t) { ForestEdge(t, p.sides, p.corners, p.drawing); };
  }
  r["bush"] = [](Image& t) { Bush(t, false); };
  r["bush_flowers"] = [](Image& t) { Bush(t, true); };
  r["hedge"] = [](Image& t) {
    // A clipped hedge: a lit, bumpy top over a shaded front of packed leaf
    // clusters; the bumps and clusters repeat every 32 pixels, so a run of
    // hedge joins without seams.
    Grass(t, 0);
    Shadow(t, 16, 28, 18, 3);
    const Col tones[5] = {rgb(28, 70, 36), rgb(44, 100, 46), rgb(62, 130, 56), rgb(88, 158, 70), rgb(126, 188, 92)};
    auto top = [](int x) {
      return 5 + int(1.4f * std::abs(std::sin((x + 2) * 3.14159f / 8)) +
                     1.2f * std::abs(std::sin((x + 9) * 3.14159f / 16)));
    };
    for (int x = 0; x < 32; ++x)
      for (int y = top(x); y < 27; ++y) {
        int k = y < 13 ? 3 : y < 22 ? 2 : 1;  // top face, front, its foot in shade
        if (y == top(x)) k = 4;
        if (y == 26) k = 0;
        t.set(x, y, tones[k]);
      }
    for (int row = 0; row < 5; ++row)
      for (int i = 0; i < 7; ++i) {
        const int cx = i * 5 + (row & 1) * 2 + int(Rnd(i, row, 82) * 2), cy = 8 + row * 4 + int(Rnd(i, row, 83) * 2);
        const int base = cy < 13 ? 3 : 2;
        auto put = [&](int dx, int dy, int k) {
          const int x = (cx + dx) & 31, y = cy + dy;
          if (y >= top(x) + 1 && y < 26) t.set(x, y, tones[std::clamp(k, 0, 4)]);
        };
        put(-1, -1, base + 1);
        put(0, -1, base + 1);
        put(0, 0, base + 1);
        put(-1, 0, base);
        put(1, 0, base);
        put(0, 1, base - 1);
        put(1, 1, base - 2);
        put(2, 1, base - 2);
      }
    for (int x = 0; x < 32; ++x) t.set(x, top(x) - 1, tones[0]);
  };
  r["fence_h"] = [](Image& t) { Fence(t, 0); };
  r["fence_v"] = [](Image& t) { Fence(t, 1); };
  r["fence_corner"] = [](Image& t) { Fence(t, 2); };
  r["stump"] = [](Image& t) {
    ObjectFloor(t, [](Image& t) { Grass(t, 0); });
    Shadow(t, 17, 24, 11, 4);
    Image o = Layer();
    ShadedBox(o, 8, 13, 16, 11, pal::bark, 2, false);
    o.ellipse(16, 13, 8, 3.5f, rgb(214, 176, 120));
    o.ellipseRing(16, 13, 5, 2, rgb(170, 130, 86));
    o.poly({{6, 24}, {9, 19}, {10, 24}}, pal::bark);
    o.poly({{26, 24}, {23, 19}, {22, 24}}, pal::bark);
    Stamp(t, o);
  };
  r["log_pile"] = [](Image& t) {
    ObjectFloor(t, [](Image& t) { Grass(t, 1); });
    Shadow(t, 16, 27, 15, 4);
    Image o = Layer();
    float xs[] = {8, 16, 24, 12, 20, 16};
    float ys[] = {23, 23, 23, 16, 16, 9};
    for (int i = 0; i < 6; ++i) {
      o.ellipse(xs[i], ys[i], 4.5f, 4.5f, pal::bark);
      o.ellipse(xs[i], ys[i], 3.5f, 3.5f, rgb(212, 170, 112));
      o.set(int(xs[i]), int(ys[i]), rgb(160, 120, 80));
    }
    Stamp(t, o);
  };
  r["hay_bale"] = [](Image& t) {
    ObjectFloor(t, [](Image& t) { Grass(t, 1); });
    Shadow(t, 16, 26, 14, 4);
    Image o = Layer();
    ShadedBox(o, 4, 9, 24, 17, pal::thatch, 3, false);
    for (int i = 0; i < 20; ++i) {
      int x = 5 + int(Rnd(i, 0, 91) * 22), y = 10 + int(Rnd(i, 1, 91) * 14);
      o.hline(x, x + 2, y, i % 2 ? rgb(236, 206, 120) : rgb(170, 130, 60));
    }
    o.vline(11, 9, 25, rgb(140, 90, 50));
    o.vline(21, 9, 25, rgb(140, 90, 50));
    Stamp(t, o);
  };
  r["dead_tree"] = [](Image& t) {
    ObjectFloor(t, [](Image& t) { Grass(t, 3); });
    Shadow(t, 16, 28, 9, 3);
    Image o = Layer();
    Col b = rgb(112, 96, 84);
    o.thickLine(16, 29, 16, 8, 2.2f, b);
    o.thickLine(16, 16, 8, 6, 1.4f, b);
    o.thickLine(16, 12, 25, 3, 1.4f, b);
    o.thickLine(9, 7, 5, 8, 0.8f, b);
    o.thickLine(22, 6, 25, 9, 0.8f, b);
    o.vline(15, 10, 27, shade(b, 1.3f));
    Stamp(t, o);
  };
  r["signpost"] = [](Image& t) {
    ObjectFloor(t, [](Image& t) { Grass(t, 0); });
    Shadow(t, 16, 28, 6, 2);
    Image o = Layer();
    ShadedBox(o, 14, 8, 4, 21, pal::wood, 0.5f, false);
    o.poly({{4, 7}, {24, 7}, {28, 11}, {24, 15}, {4, 15}}, rgb(196, 146, 90));
    o.hline(7, 22, 10, rgb(110, 70, 40));
    o.hline(7, 18, 12, rgb(110, 70, 40));
    o.poly({{27, 16}, {8, 16}, {4, 20}, {8, 24}, {27, 24}}, rgb(180, 132, 80));
    o.hline(10, 24, 20, rgb(110, 70, 40));
    Stamp(t, o);
  };

  // ---- natural floors ----
  r["grass"] = [](Image& t) { Grass(t, 0); };
  r["grass_2"] = [](Image& t) { Grass(t, 1); };
  r["grass_3"] = [](Image& t) { Grass(t, 2); };
  r["grass_dark"] = [](Image& t) { Grass(t, 3); };
  r["flowers_red"] = [](Image& t) { Flowers(t, rgb(230, 60, 70), 1001); };
  r["flowers_yellow"] = [](Image& t) { Flowers(t, rgb(250, 214, 60), 1002); };
  r["flowers_white"] = [](Image& t) { Flowers(t, rgb(246, 244, 236), 1003); };
  r["tall_grass"] = [](Image& t) {
    // Clumps of long blades over the same meadow as the grass around.
    Grass(t, 1);
    for (int i = 0; i < 9; ++i) {
      int x = 2 + int(Rnd(i, 0, 1010) * 27), y = 7 + int(Rnd(i, 1, 1010) * 24);
      for (int k = -2; k <= 2; ++k) {
        int h = 4 + int(Rnd(i, k + 5, 1011) * 4) - std::abs(k);
        int lean = k < 0 ? -1 : k > 0 ? 1 : 0;
        for (int j = 0; j < h; ++j) {
          int bx = x + k + (j > h / 2 ? lean : 0);
          t.set(bx, y - j, j == h - 1 ? pal::grassTip : j < 2 ? shade(pal::grass, 0.72f) : pal::grassLight);
        }
      }
    }
  };
  r["path"] = [](Image& t) { Dirt(t, 0); };
  r["path_2"] = [](Image& t) { Dirt(t, 1); };
  r["path_n"] = [](Image& t) { PathEdge(t, 0); };
  r["path_s"] = [](Image& t) { PathEdge(t, 1); };
  r["path_w"] = [](Image& t) { PathEdge(t, 2); };
  r["path_e"] = [](Image& t) { PathEdge(t, 3); };
  r["path_nw"] = [](Image& t) { PathPiece(t, 0, 2, false); };
  r["path_ne"] = [](Image& t) { PathPiece(t, 0, 3, false); };
  r["path_sw"] = [](Image& t) { PathPiece(t, 1, 2, false); };
  r["path_se"] = [](Image& t) { PathPiece(t, 1, 3, false); };
  r["path_in_nw"] = [](Image& t) { PathPiece(t, 0, 2, true); };
  r["path_in_ne"] = [](Image& t) { PathPiece(t, 0, 3, true); };
  r["path_in_sw"] = [](Image& t) { PathPiece(t, 1, 2, true); };
  r["path_in_se"] = [](Image& t) { PathPiece(t, 1, 3, true); };
  r["path_pebbles"] = [](Image& t) {
    Dirt(t, 0);
    for (int i = 0; i < 9; ++i) {
      int x = 2 + int(Rnd(i, 0, 1020) * 27), y = 2 + int(Rnd(i, 1, 1020) * 27);
      t.rect(x, y, 3, 2, rgb(170, 164, 160));
      t.set(x, y, rgb(214, 210, 200));
      t.hline(x, x + 2, y + 2, pal::dirtDark);
    }
  };
  r["bridge_h"] = [](Image& t) { Bridge(t, false); };
  r["bridge_h_s"] = [](Image& t) { Bridge(t, true); };
  r["field"] = [](Image& t) {
    // Ridged furrows lit along their tops, with rows of young cabbages on
    // the ridges, each ridge's plants set half a step from the last.
    static const Col kSoil[8] = {rgb(84, 56, 38),   rgb(108, 74, 48), rgb(172, 128, 86), rgb(152, 110, 72),
                                 rgb(142, 102, 66), rgb(128, 88, 56), rgb(118, 80, 52),  rgb(98, 66, 44)};
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        Col c = kSoil[y & 7];
        const float r = Rnd(x, y, 1040);
        if (r < 0.08f) c = shade(c, 0.88f);
        else if (r > 0.94f) c = shade(c, 1.1f);
        t.set(x, y, c);
      }
    const Col leaf[4] = {rgb(40, 96, 44), rgb(70, 140, 60), rgb(108, 176, 76), rgb(160, 208, 110)};
    for (int row = 0; row < 4; ++row)
      for (int k = 0; k < 4; ++k) {
        const int cx = k * 8 + (row & 1) * 4 + int(Rnd(k, row, 1041) * 2), cy = row * 8 + 3;
        auto put = [&](int dx, int dy, Col c) { t.set((cx + dx) & 31, cy + dy, c); };
        put(1, 2, kSoil[0]);  // the plant's shadow on the ridge
        put(2, 1, kSoil[0]);
        put(-1, 0, leaf[1]);
        put(1, 0, leaf[1]);
        put(0, -1, leaf[2]);
        put(-1, -1, leaf[3]);
        put(0, 0, leaf[2]);
        put(0, 1, leaf[0]);
        put(1, 1, leaf[0]);
        put(-1, 1, leaf[1]);
      }
  };
  r["mine_floor"] = [](Image& t) {
    // Trodden ground before the mine: the road's earth with ore dust and
    // spilled lumps, so it joins the road it leads to.
    Dirt(t, 2);
    for (int i = 0; i < 10; ++i) {
      int x = 1 + int(Rnd(i, 0, 1061) * 29), y = 1 + int(Rnd(i, 1, 1061) * 29);
      t.set(x, y, rgb(70, 62, 60));
      t.set(x + 1, y, rgb(96, 86, 80));
      if (i % 4 == 0) t.set(x, y - 1, rgb(230, 200, 90));  // a glint of gold
    }
  };
}
