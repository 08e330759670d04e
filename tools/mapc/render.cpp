/*
 * Draws a whole map file into a bitmap. The map is decoded into its layers, and ground tiles are
 * copied from the tile sheet. Sprites are placed at the markers found in the map, overlay images
 * go on top, and optional outlines mark exits, arrivals and doors. Every picture comes from a
 * RenderArt that LoadRenderArt fills once and passes to each render. A picture that failed to load
 * is empty, so every draw from it fails, and ground and actors get a flat colour block instead.
 * Later layers overwrite earlier ones, so the drawing order is the stacking order.
 */
#include "render.h"

#include "checker.h"
#include "fmf.h"
#include "world.h"

namespace mapc {

namespace {

// An unreadable file leaves `into` empty so DrawCell refuses it, and the reader's error text is
// kept as a note for the caller to report.
void LoadOne(const std::string& path, Image& into, std::vector<std::string>& notes) {
    std::string error;
    if (!ReadBmp(path, into, error)) {
        into = Image{};
        notes.push_back(error + " (drawn in flat colours)");
    }
}

bool White(const uint8_t* p) { return p[0] == 255 && p[1] == 255 && p[2] == 255; }

// Copies a cell of a sheet laid out `per_row` cells a row; false when the
// sheet does not hold that cell.
bool DrawCell(Image& dst, int dx, int dy, const Image& sheet, int cell, int size, int per_row, bool transparent) {
    if (sheet.Empty()) return false;
    // Cells run left to right, then down: cell 35 with size 32 and 16 per row starts at (96, 64).
    const int sx = (cell % per_row) * size, sy = (cell / per_row) * size;
    // A cell lying partly past the sheet's right or bottom edge is refused rather than drawn in
    // part.
    if (sx + size > sheet.width || sy + size > sheet.height) return false;
    if (transparent) {
        // A cell the art has not drawn yet is all white: report it as missing.
        bool any = false;
        for (int y = 0; y < size && !any; ++y)
            for (int x = 0; x < size && !any; ++x) any = !White(sheet.At(sx + x, sy + y));
        if (!any) return false;
    }
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const int tx = dx + x, ty = dy + y;
            // Pixels outside the destination are clipped one by one, so a sprite hanging over the
            // map edge still draws its visible part.
            if (tx < 0 || ty < 0 || tx >= dst.width || ty >= dst.height) continue;
            const uint8_t* s = sheet.At(sx + x, sy + y);
            // White pixels are see-through in transparent cells, letting the layer underneath
            // show.
            if (transparent && White(s)) continue;
            uint8_t* d = dst.At(tx, ty);
            d[0] = s[0];
            d[1] = s[1];
            d[2] = s[2];
        }
    return true;
}

// Fills a rectangle clipped to the image; the parts outside it are skipped.
void Fill(Image& dst, int x0, int y0, int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            if (x < 0 || y < 0 || x >= dst.width || y >= dst.height) continue;
            uint8_t* d = dst.At(x, y);
            d[0] = r;
            d[1] = g;
            d[2] = b;
        }
}

void Outline(Image& dst, int x0, int y0, int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    // Four 2-pixel bands along the edges of the w by h box, all drawn inside it.
    Fill(dst, x0, y0, w, 2, r, g, b);
    Fill(dst, x0, y0 + h - 2, w, 2, r, g, b);
    Fill(dst, x0, y0, 2, h, r, g, b);
    Fill(dst, x0 + w - 2, y0, 2, h, r, g, b);
}

// Stand-in colour of a ground value while the tile sheet is missing: walls
// dark, floors light, the door brown, the hue from the sheet row.
void FlatGround(Image& dst, int x, int y, int v) {
    if (v == kDoorCode) return Fill(dst, x, y, 32, 32, 150, 90, 40);
    // The hue comes from the tile's row in a 16-wide sheet. For v = 35 that is row 2 with base
    // colour (166, 114, 122), halved to (83, 57, 61) below kPassableThreshold and raised to (226,
    // 174, 182) otherwise.
    const int row = (v / 16) % 16;
    const uint8_t r = static_cast<uint8_t>(60 + (row * 53) % 140), g = static_cast<uint8_t>(60 + (row * 97) % 140),
                  b = static_cast<uint8_t>(60 + (row * 31) % 140);
    if (v < kPassableThreshold) Fill(dst, x, y, 32, 32, r / 2, g / 2, b / 2);
    else
        Fill(dst, x, y, 32, 32, static_cast<uint8_t>(r + 60), static_cast<uint8_t>(g + 60),
             static_cast<uint8_t>(b + 60));
}

}  // namespace

RenderArt LoadRenderArt(const std::string& game_dir) {
    RenderArt art;
    LoadOne(game_dir + "/Tile001", art.tile_sheet, art.notes);
    LoadOne(game_dir + "/res/ImageList_tile.bmp", art.overlays, art.notes);
    LoadOne(game_dir + "/res/ImageList_char000.bmp", art.hero, art.notes);
    LoadOne(game_dir + "/res/ImageList_char001.bmp", art.townspeople, art.notes);
    LoadOne(game_dir + "/res/ImageList_char002.bmp", art.monsters, art.notes);
    return art;
}

bool RenderMapFile(const std::string& map_path, int number, const RenderArt& art, bool marks,
                   const std::string& out_path, std::string& error) {
    std::vector<uint8_t> bytes;
    MapLayers map;
    if (!ReadBinaryFile(map_path, bytes)) {
        error = "cannot read the map";
        return false;
    }
    if (!DecodeFmf(bytes, map, error)) return false;
    // One 32-pixel square per cell, kMapSize cells a side.
    Image pic(kMapSize * 32, kMapSize * 32);
    for (int y = 0; y < kMapSize; ++y)
        for (int x = 0; x < kMapSize; ++x) {
            const int v = map.ground[y][x];
            // Ground values index the tile sheet directly, at 16 cells of 32 pixels per row; an
            // absent or out-of-sheet cell falls back to the flat colour.
            if (!DrawCell(pic, 32 * x, 32 * y, art.tile_sheet, v, 32, 16, false)) FlatGround(pic, 32 * x, 32 * y, v);
        }
    // Hostile maps take their actors from the monster sheet, and all other maps take them from the
    // townspeople sheet.
    const Image& sheet = RoleOfMap(number).hostile ? art.monsters : art.townspeople;
    for (const auto& m : ScanMarkers(map)) {
        int character = -1, facing = 2;
        if (m.code == 64) {
            // Sprites are 64 pixels square, drawn 16 pixels right of (32*x - 32, 32*y - 32) so
            // that their lower half covers the marker cell. A marker at (5, 7) draws from (144,
            // 192) to (208, 256), and the fallback block covers that marker's cell at (160, 224).
            const int hx = 32 * m.x - 32, hy = 32 * m.y - 32;
            if (!DrawCell(pic, hx + 16, hy, art.hero, 2, 64, 12, true))
                Fill(pic, hx + 32, hy + 32, 32, 32, 30, 60, 220);
            continue;
        }
        // The code falls into one of three bands: 0 to 14 is kept as is, 16 to 31 has 16 taken
        // off, and 32 to 46 has 32 taken off, so code 37 gives character 5. Any other code draws
        // nothing.
        if (m.code <= 14) character = m.code;
        else if (m.code >= 16 && m.code <= 31) character = m.code - 16;
        else if (m.code >= 32 && m.code <= 46) character = m.code - 32;
        if (character < 0) continue;
        // Only codes 44 to 46 get here, and they take offset 0 from the character's base sprite
        // instead of 2.
        if (m.code >= 44) facing = 0;
        const int ax = 32 * m.x - 32, ay = 32 * m.y - 32;
        // A missing sprite becomes a 24-pixel block inset 4 pixels in the marker cell; its red and
        // green depend on hostility, and its blue is 200 for codes 44 to 46 and 40 otherwise.
        if (!DrawCell(pic, ax + 16, ay, sheet, SpriteBaseOfCharacter(character) + facing, 64, 12, true))
            Fill(pic, ax + 36, ay + 36, 24, 24, RoleOfMap(number).hostile ? 220 : 240,
                 RoleOfMap(number).hostile ? 40 : 200, m.code >= 44 ? 200 : 40);
    }
    for (int y = 0; y < kMapSize; ++y)
        for (int x = 0; x < kMapSize; ++x)
            if (const int v = map.overlay[y][x]; v != 0) DrawCell(pic, 32 * x, 32 * y, art.overlays, v, 32, 16, true);
    if (marks) {
        for (const auto& e : MapExits()) {
            if (e.from == number)
                for (const auto& c : e.cells) Outline(pic, 32 * c.x, 32 * c.y, 32, 32, 230, 30, 30);
            // The arrival box is placed at arrive_x + 32, arrive_y + 32 in pixels, unscaled,
            // unlike exit cells, which are multiplied by 32.
            if (e.to == number) Outline(pic, e.arrive_x + 32, e.arrive_y + 32, 32, 32, 30, 220, 30);
        }
        for (int y = 0; y < kMapSize; ++y)
            for (int x = 0; x < kMapSize; ++x)
                if (map.ground[y][x] == kDoorCode) Outline(pic, 32 * x + 4, 32 * y + 4, 24, 24, 250, 230, 20);
    }
    if (!WriteBmp(out_path, pic)) {
        error = "cannot write " + out_path;
        return false;
    }
    return true;
}

}  // namespace mapc
