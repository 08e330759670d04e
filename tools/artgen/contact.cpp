// The contact sheet: one picture with every ground tile and overlay image
// (with its value and name), every sprite frame of the three character
// sheets, every icon and the window pieces, for reviewing the art at a glance.
#include <algorithm>

#include "art.h"
#include "text.h"

namespace {

const Col kBg = rgb(84, 86, 96);
const Col kPanel = rgb(64, 66, 76);

// 11-pixel Gothic labels, near-white unless a colour is given.
TextStyle Small(Col c = rgb(240, 240, 240)) {
  TextStyle st;
  st.face = Face::Gothic;
  st.px = 11;
  st.color = c;
  return st;
}

TextStyle Heading() {
  TextStyle st;
  st.face = Face::Gothic;
  st.px = 20;
  st.bold = true;
  st.color = rgb(255, 226, 150);
  st.shadow = rgb(0, 0, 0, 200);
  return st;
}

// Checkerboard so transparent parts of overlays and sprites are visible.
void Checker(Image& img, int x, int y, int w, int h) {
  // 8-pixel squares alternate by the parity of (i / 8 + j / 8), counted from the rectangle's
  // corner.
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) img.set(x + i, y + j, ((i / 8 + j / 8) & 1) ? rgb(120, 122, 132) : rgb(104, 106, 116));
}

// Cells are numbered row-major with perRow to a row: index 37, cell 64, perRow 12 gives the cell
// at x 64, y 192.
Image Cell(const Image& sheet, int index, int cell, int perRow) {
  return sheet.sub((index % perRow) * cell, (index / perRow) * cell, cell, cell);
}

}  // namespace

Image MakeContactSheet(const std::vector<TileEntry>& cat, const Image& tiles, const Image& overlays, const Image& hero,
                       const Image& folk, const Image& monsters, const Image& icons) {
  const int W = 1700;
  std::vector<const TileEntry*> ground, over;
  for (auto& e : cat) (e.overlay ? over : ground).push_back(&e);
  // 1700 / 80 gives 21 tiles to a row.
  const int tileCell = 80, tileRowH = 96, perRow = W / tileCell;
  // Rounding-up division: 22 ground entries make two rows.
  int groundRows = int((ground.size() + perRow - 1) / perRow), overRows = int((over.size() + perRow - 1) / perRow);
  int charRowH = 3 * 64 + 22;
  // A generous height estimate; the image is cut down to the height actually used before
  // returning.
  int H = 40 + (groundRows + overRows) * tileRowH + 80 + 17 * charRowH / 2 + 9 * charRowH + 400;
  Image img(W, H, kBg);
  int y = 8;
  DrawText(img, 12, y, "Veltrane - contact sheet of every picture the game draws from image lists and the tile sheet",
           Heading());
  y += 36;

  // Draws one titled grid and advances the shared y past it, so the two tile sections stack.
  auto tileSection = [&](const std::vector<const TileEntry*>& list, const Image& sheet, bool overlay,
                         const char* title) {
    DrawText(img, 12, y, title, Heading());
    y += 28;
    for (size_t i = 0; i < list.size(); ++i) {
      const TileEntry& e = *list[i];
      int cx = int(i % perRow) * tileCell + 8, cy = y + int(i / perRow) * tileRowH;
      // Value v sits at column v % 16, row v / 16 of 32-pixel cells: 257 gives x 32, y 512.
      Image t = sheet.sub((e.value % 16) * 32, (e.value / 16) * 32, 32, 32);
      if (overlay) Checker(img, cx, cy, 64, 64);
      img.blit(t.scaled(2), cx, cy);
      img.frame(cx - 1, cy - 1, 66, 66, rgb(30, 30, 36));
      // Ground values of 256 and up get the " floor" suffix and a green label; the others are
      // orange.
      std::string label = std::to_string(e.value) + (e.value < 256 || overlay ? "" : " floor");
      DrawText(img, cx, cy + 66, label, Small(e.value < 256 || overlay ? rgb(255, 200, 160) : rgb(170, 240, 170)));
      DrawText(img, cx, cy + 78, e.name.substr(0, 12), Small(rgb(210, 210, 220)));
    }
    y += int((list.size() + perRow - 1) / perRow) * tileRowH + 8;
  };
  tileSection(ground, tiles, false, "Tile001: ground values (below 256 block, 256 door, above 256 floor)");
  tileSection(over, overlays, true, "ImageList_tile: overlay images (drawn over characters; 0 is empty)");

  // Characters: for each, three rows of phases (0, 12, 24) by four facings.
  auto charBlock = [&](const Image& sheet, int n, int x, int yy, const std::string& label) {
    DrawText(img, x, yy, label, Small(rgb(255, 226, 150)));
    // Same frame layout as the character sheets, 12 frames of 64 pixels to a row: character 4
    // starts at 36 + 4 = 40, and phase p, facing f is base + 12 p + f.
    int base = 36 * (n / 3) + 4 * (n % 3);
    for (int p = 0; p < 3; ++p)
      for (int f = 0; f < 4; ++f) {
        int fx = x + f * 66, fy = yy + 14 + p * 66;
        Checker(img, fx, fy, 64, 64);
        img.blit(Cell(sheet, base + p * 12 + f, 64, 12), fx, fy);
      }
  };
  DrawText(img, 12, y, "Characters: rows are walking phases 0, 12, 24; columns face up, right, down, left", Heading());
  y += 28;
  charBlock(hero, 0, 12, y, "ImageList_char000: the hero");
  y += charRowH;
  // Three characters to a row, so 16 take six rows, which the y advance after the loop allows for.
  for (int n = 0; n < 16; ++n) {
    int col = n % 3;
    int yy = y + (n / 3) * charRowH;
    charBlock(folk, n, 12 + col * 276, yy, "char001 #" + std::to_string(n));
    // Monster 12 is labelled chest, 15 guardian, 13 and 14 still; the rest show their type number.
    charBlock(monsters, n, 12 + 830 + col * 276, yy,
              "char002 #" + std::to_string(n) +
                  (n == 12   ? " chest"
                   : n == 15 ? " guardian"
                   : n >= 12 ? " still"
                             : " type " + std::to_string(n)));
  }
  y += 6 * charRowH + 8;

  DrawText(img, 12, y,
           "ImageList_equip_tip: icons (weapons 0-5, shields 16-21, armour 32-37, rings 48-53, items 64-75)",
           Heading());
  y += 28;
  int k = 0;
  // 112 cells are the 16 by 7 grid of the 512x224 icon sheet; cells with no opaque pixel are
  // skipped, so k counts only the icons drawn, 20 to a row.
  for (int idx = 0; idx < 112; ++idx) {
    Image ic = Cell(icons, idx, 32, 16);
    bool any = false;
    for (auto& p : ic.px) any |= p.a > 0;
    if (!any) continue;
    int cx = 12 + (k % 20) * 80, cy = y + (k / 20) * 84;
    Checker(img, cx, cy, 64, 64);
    img.blit(ic.scaled(2), cx, cy);
    DrawText(img, cx, cy + 66, std::to_string(idx), Small());
    ++k;
  }
  y += ((k + 19) / 20) * 84 + 8;
  (void)kPanel;
  // Trims the picture to the content plus a 4-pixel margin, and resizes px to match the new
  // height.
  img.h = std::min(img.h, y + 4);
  img.px.resize(size_t(img.w) * img.h);
  return img;
}
