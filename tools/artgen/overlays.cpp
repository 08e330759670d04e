// Overlay images (ImageList_tile): drawn over the characters, white is
// transparent. Also the name lookup for ground tiles and overlays.
#include <cmath>

#include "art.h"
#include "tilekit.h"

// The roof eaves are painted with the roofs (tiles_town.cpp), in their tones.
void RoofEave(Image& t, bool thatch, int end);
void Porch(Image& t, int end);
// The arch over the town gate, in the stones of the town wall (tiles_town.cpp).
void GateArch(Image& t, int part);
// The well's little tiled roof, in the town roofs' tones (tiles_town.cpp).
void WellRoof(Image& t);
// The upper halves of the temple's columns and goddess (tiles_temple.cpp).
void TallObjectTop(Image& t, int which);
// The white tower's roof and its shadow (tiles_temple.cpp).
void TowerRoof(Image& t, int part);
void TowerShadow(Image& t);

// A function-local static built on first call from the nature, town and temple registrations, in
// that order.
static TileRegistry& Ground() {
  static TileRegistry r = [] {
    TileRegistry x;
    RegisterNatureTiles(x);
    RegisterTownTiles(x);
    RegisterTempleTiles(x);
    return x;
  }();
  return r;
}

// Filled only by RegisterOverlays and read only by PaintOverlay.
static TileRegistry& Overlays() {
  static TileRegistry r = [] {
    TileRegistry x;
    RegisterOverlays(x);
    return x;
  }();
  return r;
}

// Returns false and paints nothing when the name is neither a registered ground tile nor
// OBJECT_on_FLOOR with both halves registered.
bool PaintGround(const std::string& name, Image& t) {
  auto it = Ground().find(name);
  if (it != Ground().end()) {
    it->second(t);
    return true;
  }
  // OBJECT_on_FLOOR: the object drawn over the floor it stands on in a map,
  // so no square of another ground shows around it.
  const auto on = name.find("_on_");
  // find takes the first "_on_", so "a_on_b_on_c" splits into "a" and "b_on_c", and that floor
  // half must itself be a registered name.
  if (on == std::string::npos) return false;
  auto object = Ground().find(name.substr(0, on)), floor = Ground().find(name.substr(on + 4));
  if (object == Ground().end() || floor == Ground().end()) return false;
  // The floor's painter is set only around the object's paint and reset to null right after, so
  // later paints do not see it.
  SetObjectFloor(&floor->second);
  object->second(t);
  SetObjectFloor(nullptr);
  return true;
}

bool PaintOverlay(const std::string& name, Image& t) {
  auto it = Overlays().find(name);
  if (it == Overlays().end()) return false;
  it->second(t);
  return true;
}

// The _l, _m, _r suffixes map to ends 1, 0, 2 for eaves and porches, but to parts 0, 1, 2 for
// arches and tower roofs.
void RegisterOverlays(TileRegistry& r) {
  r["tree_top"] = [](Image& t) { Canopy(t, 0, 0); };
  r["pine_top"] = [](Image& t) { Canopy(t, 1, 0); };
  r["fruit_tree_top"] = [](Image& t) { Canopy(t, 2, 0); };
  r["forest_top"] = [](Image& t) {
    Image o = Layer();
    Col leaf = rgb(48, 116, 54);
    // Centres at x = 0, 16 and 32 with radius 11 and y -2, so the canopy runs off both side edges
    // and the top.
    for (int x = -8; x < 40; x += 16) ShadedEllipse(o, float(x + 8), -2, 11, 10, leaf, true);
    o.outline(0.3f);
    t.blit(o, 0, 0);
  };
  r["eave_red_l"] = [](Image& t) { RoofEave(t, false, 1); };
  r["eave_red_m"] = [](Image& t) { RoofEave(t, false, 0); };
  r["eave_red_r"] = [](Image& t) { RoofEave(t, false, 2); };
  r["eave_thatch_l"] = [](Image& t) { RoofEave(t, true, 1); };
  r["eave_thatch_m"] = [](Image& t) { RoofEave(t, true, 0); };
  r["eave_thatch_r"] = [](Image& t) { RoofEave(t, true, 2); };
  r["porch_l"] = [](Image& t) { Porch(t, 1); };
  r["porch_m"] = [](Image& t) { Porch(t, 0); };
  r["porch_r"] = [](Image& t) { Porch(t, 2); };
  r["arch_l"] = [](Image& t) { GateArch(t, 0); };
  r["arch_m"] = [](Image& t) { GateArch(t, 1); };
  r["arch_r"] = [](Image& t) { GateArch(t, 2); };
  r["lamp_top"] = [](Image& t) {
    Image o = Layer();
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        // A glow whose alpha falls linearly from 70 at (16, 20) to 0 at radius 13; e.g. d = 6.5
        // gives alpha 35.
        float d = std::hypot(x - 16.0f, y - 20.0f);
        if (d < 13) o.set(x, y, rgb(255, 230, 150, int(70 * (1 - d / 13))));
      }
    Image l = Layer();
    ShadedBox(l, 14, 27, 4, 5, rgb(60, 62, 72), 1, false);
    l.poly({{10, 14}, {22, 14}, {20, 27}, {12, 27}}, rgb(255, 226, 130));
    l.rect(13, 17, 6, 8, rgb(255, 250, 210));
    l.poly({{8, 14}, {16, 7}, {24, 14}}, rgb(50, 52, 62));
    l.rect(10, 26, 12, 2, rgb(50, 52, 62));
    l.vline(16, 14, 26, rgb(50, 52, 62));
    l.set(16, 6, rgb(50, 52, 62));
    l.outline(0.3f);
    // The lamp is outlined on its own layer before it goes over the glow, so the glow gets no
    // outline.
    o.blit(l, 0, 0);
    t.blit(o, 0, 0);
  };
  r["temple_lintel"] = [](Image& t) {
    Image o = Layer();
    ShadedBox(o, 0, 18, 32, 10, rgb(226, 218, 196), 1, false);
    o.hline(0, 31, 20, rgb(180, 170, 150));
    for (int x = 2; x < 32; x += 6) o.rect(x, 23, 3, 3, rgb(180, 170, 150));
    o.outline(0.3f);
    t.blit(o, 0, 0);
  };
  r["vines"] = [](Image& t) {
    Image o = Layer();
    for (int k = 0; k < 5; ++k) {
      // Five vines about 6 pixels apart, each shifted 0 to 2 pixels and 8 to 27 pixels long, all
      // from seeded Rnd, so every run draws the same vines.
      int x = 2 + k * 6 + int(Rnd(k, 0, 4201) * 3);
      int len = 8 + int(Rnd(k, 1, 4201) * 20);
      for (int y = 0; y < len; ++y) {
        // The sine sway truncates to -1, 0 or 1 pixel; every third row adds a lit pixel to the
        // right.
        int xx = x + int(std::sin(y * 0.5f + k) * 1.5f);
        o.set(xx, y, rgb(56, 116, 48));
        if (y % 3 == 0) o.set(xx + 1, y, rgb(96, 170, 70));
      }
    }
    o.outline(0.3f);
    t.blit(o, 0, 0);
  };
  r["cliff_overhang"] = [](Image& t) {
    Image o = Layer();
    for (int x = 0; x < 32; ++x) {
      // Depth e per column is 6 plus a sine ripple and a noise step held for 4 columns (x / 4),
      // which keeps it between about 4 and 10.
      int e = 6 + int(std::sin(x * 0.4f) * 2 + Rnd(x / 4, 0, 4301) * 3);
      for (int y = 0; y < e; ++y) o.set(x, y, shade(pal::rock, y == e - 1 ? 0.55f : 0.8f));
      // A translucent black pixel just under the edge casts its shadow; this overlay is not
      // outlined.
      o.blend(x, e, rgb(0, 0, 0, 80));
    }
    t.blit(o, 0, 0);
  };
  r["banner"] = [](Image& t) {
    Image o = Layer();
    o.hline(4, 27, 1, rgb(90, 80, 70));
    o.poly({{7, 2}, {25, 2}, {25, 26}, {16, 21}, {7, 26}}, rgb(40, 80, 170));
    o.vline(8, 2, 24, rgb(80, 120, 210));
    o.ellipse(16, 10, 4, 4, rgb(240, 210, 100));
    // The smaller disc in the banner's blue, set up and to the right, cuts the gold disc to a
    // crescent.
    o.ellipse(18, 9, 3.2f, 3.2f, rgb(40, 80, 170));
    o.outline(0.3f);
    t.blit(o, 0, 0);
  };
  r["branch"] = [](Image& t) {
    Image o = Layer();
    o.thickLine(0, 6, 20, 12, 1.5f, pal::bark);
    ShadedEllipse(o, 10, 8, 9, 6, pal::leaf, false);
    ShadedEllipse(o, 22, 12, 8, 6, shade(pal::leaf, 1.05f), true);
    o.outline(0.3f);
    t.blit(o, 0, 0);
  };
  r["ruin_arch"] = [](Image& t) {
    Image o = Layer();
    Col s = rgb(170, 160, 140);
    Bricks(o, 0, 4, 22, 8, 7, 4, s, shade(s, 0.7f), 4401);
    // Column x loses its top x - 15 rows, from 1 row at x = 16 to 6 rows at x = 21, so the wall's
    // top right corner steps down.
    for (int x = 16; x < 22; ++x)
      for (int y = 4; y < 4 + (x - 15); ++y) o.set(x, y, kClear);
    o.outline(0.3f);
    t.blit(o, 0, 0);
  };
  r["well_roof"] = [](Image& t) { WellRoof(t); };
  r["temple_pillar_top"] = [](Image& t) { TallObjectTop(t, 0); };
  r["closing_pillar_top"] = [](Image& t) { TallObjectTop(t, 1); };
  r["temple_goddess_top"] = [](Image& t) { TallObjectTop(t, 2); };
  r["tower_roof_l"] = [](Image& t) { TowerRoof(t, 0); };
  r["tower_roof_m"] = [](Image& t) { TowerRoof(t, 1); };
  r["tower_roof_r"] = [](Image& t) { TowerRoof(t, 2); };
  r["tower_shadow"] = [](Image& t) { TowerShadow(t); };
}
