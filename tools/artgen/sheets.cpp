// Assembles the tile sheet, the overlay list and the sprite sheets.
#include <algorithm>
#include <cstdio>

#include "art.h"
#include "text.h"

// A 4-pixel checker of magenta and dark purple with a yellow frame and the name's first six
// characters; for overlays the dark squares stay transparent.
Image Placeholder(const std::string& name, bool overlay) {
  Image t(32, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      bool on = ((x / 4) + (y / 4)) & 1;
      if (overlay && !on) continue;
      t.set(x, y, on ? rgb(255, 0, 200) : rgb(20, 0, 30));
    }
  t.frame(0, 0, 32, 32, rgb(255, 255, 0));
  TextStyle st;
  st.px = 9;
  st.color = rgb(255, 255, 0);
  st.outline = rgb(0, 0, 0);
  DrawText(t, 2, 11, name.substr(0, 6), st);
  return t;
}

Image MakeTileSheet(const std::vector<TileEntry>& cat, int& missing) {
  // Starting at 256 keeps at least 17 rows of 16 tiles, 544 pixels, even for a short catalogue.
  int maxv = 256;
  for (auto& e : cat)
    if (!e.overlay) maxv = std::max(maxv, e.value);
  int rows = maxv / 16 + 1;
  Image sheet(512, rows * 32, rgb(0, 0, 0));
  for (auto& e : cat) {
    if (e.overlay) continue;
    Image t(32, 32, rgb(0, 0, 0));
    if (!PaintGround(e.name, t)) {
      std::fprintf(stderr, "artgen: warning: no art for ground %d '%s', drawing a placeholder\n", e.value,
                   e.name.c_str());
      t = Placeholder(e.name, false);
      ++missing;
    }
    // Forces every ground pixel opaque, whatever the painter left.
    for (auto& p : t.px) p.a = 255;
    // Sixteen 32-pixel tiles per row: value 37 goes to column 5, row 2, at (160, 64).
    sheet.copyRect(t, 0, 0, 32, 32, (e.value % 16) * 32, (e.value / 16) * 32);
  }
  return sheet;
}

Image MakeOverlaySheet(const std::vector<TileEntry>& cat, int& missing) {
  int maxv = 0;
  for (auto& e : cat)
    if (e.overlay) maxv = std::max(maxv, e.value);
  int rows = maxv / 16 + 1;
  Image sheet(512, rows * 32);
  for (auto& e : cat) {
    if (!e.overlay || e.value == 0) continue;  // image 0 stays empty
    Image t(32, 32);
    if (!PaintOverlay(e.name, t)) {
      std::fprintf(stderr, "artgen: warning: no art for overlay %d '%s', drawing a placeholder\n", e.value,
                   e.name.c_str());
      t = Placeholder(e.name, true);
      ++missing;
    }
    sheet.copyRect(t, 0, 0, 32, 32, (e.value % 16) * 32, (e.value / 16) * 32);
  }
  return sheet;
}

void PutFrame(Image& sheet, int n, int phase, int facing, const Image& frame) {
  // Characters come in groups of three, 36 frames to a group and 4 apart within it, with 12 frames
  // of 64 pixels per row: n 4 with phase and facing 0 is frame 40, at (256, 192).
  int index = 36 * (n / 3) + 4 * (n % 3) + phase + facing;
  sheet.copyRect(frame, 0, 0, 64, 64, (index % 12) * 64, (index / 12) * 64);
}
