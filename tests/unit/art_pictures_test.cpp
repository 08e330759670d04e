// The generated pictures keep the contract the game's loader and drawing rely
// on: sizes and cell counts, the 24-bit bottom-up format, white as the
// transparent colour of image lists, a tile for every catalogue value, and
// characters that really walk and face where they go.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "art_picture.h"

namespace {

using art_files::Load;
using art_files::Picture;

struct Size {
    const char* name;
    int width, min_height;
};

TEST(ArtPictures, FilesHaveTheSizesTheGameExpects) {
    const Size sizes[] = {
        {"Title_bg0", 640, 480},
        {"Home1", 640, 480},
        {"Home2", 640, 480},
        {"Home3", 640, 480},
        {"Home4", 640, 480},
        {"Home5", 640, 480},
        {"Home6", 640, 480},
        {"Home7", 640, 480},
        {"Home8", 640, 480},
        {"Equip_bg", 640, 480},
        {"bg_status", 640, 480},
        {"res/Image_frame.bmp", 640, 480},
        {"res/Image_equip.bmp", 640, 480},
        {"res/ImageList_window.bmp", 256, 96},
        // 16 icons a row; item 75 is in the fifth row.
        {"res/ImageList_equip_tip.bmp", 512, 160},
        // 12 frames a row: the hero needs frames up to 27, the others 16
        // characters = 216 frames.
        {"res/ImageList_char000.bmp", 768, 192},
        {"res/ImageList_char001.bmp", 768, 1152},
        {"res/ImageList_char002.bmp", 768, 1152},
    };
    for (const Size& s : sizes) {
        Picture p = Load(s.name);
        ASSERT_TRUE(p.ok) << p.error;
        EXPECT_EQ(p.width, s.width) << s.name;
        EXPECT_GE(p.height, s.min_height) << s.name;
        if (std::string(s.name).find("ImageList") == std::string::npos) {
            EXPECT_EQ(p.height, s.min_height) << s.name;
        }
    }
}

struct CatalogueEntry {
    bool overlay;
    int value;
    std::string name;
};

std::vector<CatalogueEntry> ReadCatalogue() {
    std::vector<CatalogueEntry> out;
    std::ifstream f(std::string(VELTRANE_SOURCE_DIR) + "/assets/tiles.txt");
    std::string line;
    while (std::getline(f, line)) {
        line = line.substr(0, line.find('#'));
        std::istringstream in(line);
        CatalogueEntry e;
        std::string layer;
        if (!(in >> layer >> e.value >> e.name)) continue;
        e.overlay = layer == "overlay";
        out.push_back(e);
    }
    return out;
}

// The ground pieces of Tile001, looked up by their catalogue names.
struct NamedTiles {
    Picture sheet = Load("Tile001");
    std::map<std::string, int> value;
    NamedTiles() {
        for (auto& e : ReadCatalogue())
            if (!e.overlay) value[e.name] = e.value;
    }
    bool has(const std::string& name) const { return value.count(name) != 0; }
    const uint8_t* at(const std::string& name, int x, int y) const {
        const int v = value.at(name);
        return sheet.at((v % 16) * 32 + x, (v / 16) * 32 + y);
    }
    uint32_t rgb(const std::string& name, int x, int y) const {
        const uint8_t* c = at(name, x, y);
        return uint32_t(c[0]) << 16 | c[1] << 8 | c[2];
    }
    int luma(const std::string& name, int x, int y) const {
        const uint8_t* c = at(name, x, y);
        return (c[0] * 30 + c[1] * 59 + c[2] * 11) / 100;
    }
    // Mean brightness of rows y0..31.
    double mean(const std::string& name, int y0 = 0) const {
        double sum = 0;
        for (int y = y0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) sum += luma(name, x, y);
        return sum / (32 * (32 - y0));
    }
    bool same(const std::string& a, const std::string& b, int x, int y) const {
        const uint8_t *p = at(a, x, y), *q = at(b, x, y);
        return p[0] == q[0] && p[1] == q[1] && p[2] == q[2];
    }
};

TEST(ArtPictures, EveryCatalogueValueHasItsSquare) {
    Picture tiles = Load("Tile001");
    Picture overlays = Load("res/ImageList_tile.bmp");
    ASSERT_TRUE(tiles.ok) << tiles.error;
    ASSERT_TRUE(overlays.ok) << overlays.error;
    ASSERT_EQ(tiles.width, 512);
    ASSERT_EQ(overlays.width, 512);
    auto entries = ReadCatalogue();
    ASSERT_GT(entries.size(), 100u);
    bool door = false, wall78 = false, floor272 = false;
    for (auto& e : entries) {
        const Picture& sheet = e.overlay ? overlays : tiles;
        EXPECT_LT((e.value / 16) * 32 + 31, sheet.height)
            << (e.overlay ? "overlay " : "ground ") << e.value << " " << e.name;
        if (!e.overlay) {
            door |= e.value == 256;
            wall78 |= e.value == 78;
            floor272 |= e.value == 272;
        }
    }
    EXPECT_TRUE(door && wall78 && floor272) << "the door and the temple door patch values must be drawn";
    // Ground tiles are opaque pictures: the door is not a hole.
    int white = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) white += tiles.white(x, 16 * 32 + y);
    EXPECT_LT(white, 32 * 32 / 4);
}

// Pieces a map picks among by position (the forest's packings of crowns, a
// range's three drawings of a bare block and its snow-capped one) must agree all along their
// outer borders, or the seams show wherever two different ones meet; and they
// must really differ inside.
TEST(ArtPictures, InterchangeableTilesShareTheirBorders) {
    Picture tiles = Load("Tile001");
    ASSERT_TRUE(tiles.ok) << tiles.error;
    std::map<std::string, int> value;
    for (auto& e : ReadCatalogue())
        if (!e.overlay) value[e.name] = e.value;
    // A piece: its tiles row by row, `wide` a row.
    struct Piece {
        std::vector<std::string> names;
        int wide;
    };
    const std::vector<std::vector<Piece>> groups = {
        {{{"forest"}, 1}, {{"forest_2"}, 1}, {{"forest_3"}, 1}, {{"forest_4"}, 1}},
        {{{"water"}, 1}, {{"water_2"}, 1}},
        {{{"mountain", "mountain_q1", "mountain_q2", "mountain_q3"}, 2},
         {{"mountain_peak", "mountain_peak_q1", "mountain_peak_q2", "mountain_peak_q3"}, 2},
         {{"mountain_twin", "mountain_twin_q1", "mountain_twin_q2", "mountain_twin_q3"}, 2},
         {{"mountain_low", "mountain_low_q1", "mountain_low_q2", "mountain_low_q3"}, 2}},
    };
    auto px = [&](const Piece& p, int x, int y) {
        const int v = value[p.names[(y / 32) * p.wide + x / 32]];
        const uint8_t* c = tiles.at((v % 16) * 32 + x % 32, (v / 16) * 32 + y % 32);
        return uint32_t(c[0]) << 16 | c[1] << 8 | c[2];
    };
    for (const auto& g : groups) {
        for (const auto& piece : g)
            for (const auto& name : piece.names) ASSERT_TRUE(value.count(name)) << name << " is not in the catalogue";
        const int size = 32 * g[0].wide;
        for (size_t k = 1; k < g.size(); ++k) {
            int borderDiffs = 0, insideDiffs = 0;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) {
                    const bool border = x == 0 || y == 0 || x == size - 1 || y == size - 1;
                    (border ? borderDiffs : insideDiffs) += px(g[0], x, y) != px(g[k], x, y);
                }
            EXPECT_EQ(borderDiffs, 0) << g[0].names[0] << " and " << g[k].names[0] << " differ on their border";
            EXPECT_GT(insideDiffs, 0) << g[0].names[0] << " and " << g[k].names[0] << " are the same picture";
        }
    }
}

// Open water against anything else: water is clearly blue, the banks'
// grass, earth and foam are not.
bool WaterPixel(const uint8_t* c) { return c[2] > c[0] + 50 && c[2] > c[1] + 15; }

// The ground layer of a compiled map (64 x 64 values after the 20-byte header).
std::vector<uint16_t> MapGround(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "/map%03d.fmf", number);
    std::ifstream f(std::string(VELTRANE_GAME_DIR) + name, std::ios::binary);
    std::vector<uint8_t> d((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::vector<uint16_t> g;
    if (d.size() < 20 + 64 * 64 * 2) return g;
    for (int i = 0; i < 64 * 64; ++i) g.push_back(uint16_t(d[20 + 2 * i] | d[21 + 2 * i] << 8));
    return g;
}

// Wherever two water pieces lie side by side on a map (a lake's bank turning,
// a stream stepping aside), the bank crosses their common border at the same
// place: along the border the water on one side faces water on the other, so
// no square notch of water or land shows at a tile's edge. And a piece never
// shows water along a side where the next cell is land.
TEST(ArtPictures, WaterBanksMeetAcrossEveryBorderOfTheMaps) {
    Picture tiles = Load("Tile001");
    ASSERT_TRUE(tiles.ok) << tiles.error;
    std::map<int, std::string> water;  // ground value -> name of a water piece
    std::map<int, bool> wetFloor;      // bridges: floors the water runs under
    for (auto& e : ReadCatalogue()) {
        if (e.overlay) continue;
        if (e.name.rfind("water", 0) == 0 || e.name.rfind("shore_", 0) == 0) water[e.value] = e.name;
        if (e.name.rfind("bridge", 0) == 0) wetFloor[e.value] = true;
    }
    ASSERT_GE(water.size(), 13u);
    // Pixel k (0..31) along side `side` (0 top, 1 bottom, 2 left, 3 right) of tile v.
    auto edge = [&](int v, int side, int k) {
        const int x = side == 2 ? 0 : side == 3 ? 31 : k, y = side == 0 ? 0 : side == 1 ? 31 : k;
        return WaterPixel(tiles.at((v % 16) * 32 + x, (v / 16) * 32 + y));
    };
    int pairs = 0;
    for (int m = 1; m <= 6; ++m) {
        const auto g = MapGround(m);
        if (g.empty()) GTEST_SKIP() << "the maps are not built";
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const int v = g[y * 64 + x];
                if (!water.count(v)) continue;
                const struct {
                    int dx, dy, side, facing;
                } sides[] = {{1, 0, 3, 2}, {0, 1, 1, 0}, {-1, 0, 2, 3}, {0, -1, 0, 1}};
                for (const auto& s : sides) {
                    const int nx = x + s.dx, ny = y + s.dy;
                    if (nx < 0 || ny < 0 || nx > 63 || ny > 63) continue;
                    const int n = g[ny * 64 + nx];
                    int wrong = 0;
                    if (water.count(n)) {
                        if (s.dx < 0 || s.dy < 0) continue;  // each pair once
                        ++pairs;
                        for (int k = 0; k < 32; ++k) wrong += edge(v, s.side, k) != edge(n, s.facing, k);
                        EXPECT_LE(wrong, 2) << "map " << m << ": " << water[v] << " at " << x << "," << y << " and "
                                            << water[n] << " beside it do not meet";
                    } else if (!wetFloor.count(n)) {
                        for (int k = 0; k < 32; ++k) wrong += edge(v, s.side, k);
                        EXPECT_EQ(wrong, 0) << "map " << m << ": " << water[v] << " at " << x << "," << y
                                            << " shows water against the land beside it";
                    }
                }
            }
    }
    EXPECT_GT(pairs, 100);
}

// The outer corners of a lake are rounded: where two banks meet, the water
// does not reach into the square corner the straight banks would make.
TEST(ArtPictures, LakeCornersAreRounded) {
    NamedTiles tiles;
    ASSERT_TRUE(tiles.sheet.ok) << tiles.sheet.error;
    // fx, fy flip the tile so that the corner in question is the top-left one.
    struct Case {
        const char* name;
        bool fx, fy;
    } cases[] = {
        {"shore_nw", false, false}, {"shore_ne", true, false}, {"shore_sw", false, true}, {"shore_se", true, true}};
    for (const Case& c : cases) {
        ASSERT_TRUE(tiles.has(c.name)) << c.name;
        auto wet = [&](int x, int y) { return WaterPixel(tiles.at(c.name, c.fx ? 31 - x : x, c.fy ? 31 - y : y)); };
        // Where the straight banks cross the tile's far sides: the first water
        // pixel down the far column and across the far row.
        int bankY = 0, bankX = 0;
        while (bankY < 31 && !wet(31, bankY)) ++bankY;
        while (bankX < 31 && !wet(bankX, 31)) ++bankX;
        ASSERT_GT(bankY, 2) << c.name << " has no bank";
        ASSERT_GT(bankX, 2) << c.name << " has no bank";
        ASSERT_LT(bankY, 20) << c.name << " has no water";
        ASSERT_LT(bankX, 20) << c.name << " has no water";
        EXPECT_TRUE(wet(20, 20)) << c.name;
        EXPECT_FALSE(wet(bankX + 3, bankY + 3)) << c.name << ": the water's corner is square";
    }
}

// Where a shore runs at a slant, its corner piece cuts the bank straight
// across: down the tile, the first water pixel of each row moves over by
// about one pixel a row, with no step, from the far side's bank to the near
// side's.
TEST(ArtPictures, SlantingShoresCutTheBankStraightAcross) {
    NamedTiles tiles;
    ASSERT_TRUE(tiles.sheet.ok) << tiles.sheet.error;
    // fx, fy flip the tile so that the land lies at the top and left.
    struct Case {
        const char* name;
        bool fx, fy;
    } cases[] = {{"shore_d_nw", false, false},
                 {"shore_d_ne", true, false},
                 {"shore_d_sw", false, true},
                 {"shore_d_se", true, true}};
    for (const Case& c : cases) {
        ASSERT_TRUE(tiles.has(c.name)) << c.name;
        auto wet = [&](int x, int y) { return WaterPixel(tiles.at(c.name, c.fx ? 31 - x : x, c.fy ? 31 - y : y)); };
        EXPECT_TRUE(wet(31, 31)) << c.name << ": no water in its far corner";
        EXPECT_FALSE(wet(2, 2)) << c.name << ": no land in its near corner";
        int last = -1, rows = 0;
        for (int y = 12; y < 32; ++y) {
            int x = 0;
            while (x < 31 && !wet(x, y)) ++x;
            if (last >= 0) {
                EXPECT_LE(x, last + 1) << c.name << ": the bank steps back at row " << y;
                EXPECT_GE(x, last - 3) << c.name << ": the bank jumps at row " << y;
            }
            last = x;
            ++rows;
        }
        // The bank crosses the whole tile: from near the right side at the top
        // of that range to near the left side at the bottom.
        int top = 0, bottom = 0;
        while (top < 31 && !wet(top, 12)) ++top;
        while (bottom < 31 && !wet(bottom, 31)) ++bottom;
        EXPECT_GT(top - bottom, 12) << c.name << ": the bank does not run at a slant";
    }
}

// Open ground in a forest piece: the grass at that pixel (a grass tile's own
// pixel), or a darker and cooler version of it where the wood's shadow falls.
// The canopy's greens are bluer or yellower than the grass, or brighter.
bool GroundPixel(const uint8_t* p, const uint8_t* grass) {
    if (p[1] == 0 || p[1] > grass[1] + 2 || p[1] < 0.55f * grass[1]) return false;
    const float rg = float(p[0]) / p[1] - float(grass[0]) / grass[1];
    const float bg = float(p[2]) / p[1] - float(grass[2]) / grass[1];
    return std::fabs(rg) < 0.04f && bg > -0.02f && bg < 0.1f;
}

struct ForestSheet {
    Picture tiles;
    std::map<std::string, int> value;
    std::map<int, std::string> name;
    std::vector<int> grasses;  // the meadow's grass tiles
    int grass = -1;

    ForestSheet() : tiles(Load("Tile001")) {
        for (auto& e : ReadCatalogue())
            if (!e.overlay) value[e.name] = e.value, name[e.value] = e.name;
        for (const char* g : {"grass", "grass_2", "grass_3", "grass_dark"})
            if (value.count(g)) grasses.push_back(value[g]);
        if (!grasses.empty()) grass = grasses.front();
    }
    bool Forest(int v) const { return name.count(v) && name.at(v).rfind("forest", 0) == 0; }
    const uint8_t* At(int v, int x, int y) const { return tiles.at((v % 16) * 32 + x, (v / 16) * 32 + y); }
    bool Ground(int v, int x, int y) const {
        for (int g : grasses)
            if (GroundPixel(At(v, x, y), At(g, x, y))) return true;
        return false;
    }
};

// Wherever a forest on the maps borders open ground (a floor beside it), the
// ground runs along the whole of that side: the crowns stand back from the
// cell's border, so the wood's outline is its crowns, never the cell's edge
// (a tongue of forest one cell wide is rounded, not a stamped square).
TEST(ArtPictures, ForestsShowTheGroundAlongEverySideFacingIt) {
    ForestSheet f;
    ASSERT_TRUE(f.tiles.ok) << f.tiles.error;
    ASSERT_GE(f.grass, 0);
    int sides = 0;
    for (int m = 1; m <= 4; ++m) {
        const auto g = MapGround(m);
        if (g.empty()) GTEST_SKIP() << "the maps are not built";
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const int v = g[y * 64 + x];
                if (!f.Forest(v)) continue;
                const struct { int dx, dy; } dirs[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
                for (const auto& d : dirs) {
                    const int nx = x + d.dx, ny = y + d.dy;
                    if (nx < 0 || ny < 0 || nx > 63 || ny > 63 || g[ny * 64 + nx] <= 256) continue;
                    ++sides;
                    int wood = 0;
                    for (int k = 0; k < 32; ++k) {
                        const int px = d.dx < 0 ? 0 : d.dx > 0 ? 31 : k, py = d.dy < 0 ? 0 : d.dy > 0 ? 31 : k;
                        wood += !f.Ground(v, px, py);
                    }
                    EXPECT_EQ(wood, 0) << "map " << m << ": " << f.name[v] << " at " << x << "," << y << " shows "
                                       << wood << " pixels of wood along its side toward the ground at " << nx << ","
                                       << ny;
                }
            }
    }
    EXPECT_GT(sides, 300);
}

// Where a forest turns (open ground at a diagonal only, forest on all four
// sides), the ground reaches into the cell's corner between the crowns of the
// pieces beside it, instead of the canopy filling a square notch.
TEST(ArtPictures, ForestsOpenTowardTheGroundAtTheirInnerCorners) {
    ForestSheet f;
    ASSERT_TRUE(f.tiles.ok) << f.tiles.error;
    ASSERT_GE(f.grass, 0);
    int corners = 0;
    for (int m = 1; m <= 4; ++m) {
        const auto g = MapGround(m);
        if (g.empty()) GTEST_SKIP() << "the maps are not built";
        auto at = [&](int x, int y) { return x < 0 || y < 0 || x > 63 || y > 63 ? -1 : int(g[y * 64 + x]); };
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const int v = at(x, y);
                if (!f.Forest(v)) continue;
                // The one neighbour of the eight that is not forest: a diagonal one, a floor.
                int open = 0, ox = 0, oy = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if ((dx || dy) && !f.Forest(at(x + dx, y + dy))) ++open, ox = dx, oy = dy;
                if (open != 1 || !ox || !oy || at(x + ox, y + oy) <= 256) continue;
                ++corners;
                const int cx = ox < 0 ? 0 : 31, cy = oy < 0 ? 0 : 31;
                EXPECT_TRUE(f.Ground(v, cx, cy))
                    << "map " << m << ": " << f.name[v] << " at " << x << "," << y
                    << " fills its corner toward the ground at " << x + ox << "," << y + oy;
            }
    }
    EXPECT_GT(corners, 40);
}

// The forest's edge pieces join the pieces the map tool lays beside them: at
// each border the ground of one meets the ground of the other (within a pixel:
// a crown on the border is drawn half on each side), so an edge runs on
// across cells and either drawing of a side fits the other.
TEST(ArtPictures, ForestEdgePiecesJoinTheirNeighbours) {
    ForestSheet f;
    ASSERT_TRUE(f.tiles.ok) << f.tiles.error;
    ASSERT_GE(f.grass, 0);
    const struct {
        const char* a;
        const char* b;
    } beside[] =
        {
            {"forest_n", "forest_n"},       {"forest_n", "forest_n_2"},         {"forest_n_2", "forest_n"},
            {"forest_nw", "forest_n"},      {"forest_n_2", "forest_ne"},        {"forest_n", "forest_in_nw"},
            {"forest_in_ne", "forest_n_2"}, {"forest_edge_s", "forest_edge_s"}, {"forest_sw", "forest_edge_s"},
            {"forest_edge_s", "forest_se"}, {"forest_edge_s", "forest_in_sw"},  {"forest_in_se", "forest_edge_s"},
            {"forest_w", "forest"},         {"forest_2", "forest_e_2"},         {"forest_in_nw", "forest_3"},
            {"forest", "forest_in_se"},
        },
      above[] = {
          {"forest_w", "forest_w_2"},  {"forest_w_2", "forest_w"},     {"forest_nw", "forest_w"},
          {"forest_w_2", "forest_sw"}, {"forest_w", "forest_in_nw"},   {"forest_in_sw", "forest_w_2"},
          {"forest_e", "forest_e_2"},  {"forest_e_2", "forest_e"},     {"forest_ne", "forest_e_2"},
          {"forest_e", "forest_se"},   {"forest_e_2", "forest_in_ne"}, {"forest_in_se", "forest_e"},
          {"forest_n", "forest"},      {"forest_2", "forest_edge_s"},  {"forest_4", "forest_in_sw"},
      };
    auto check = [&](const char* a, const char* b, bool across) {
        ASSERT_TRUE(f.value.count(a)) << a << " is not in the catalogue";
        ASSERT_TRUE(f.value.count(b)) << b << " is not in the catalogue";
        const int va = f.value[a], vb = f.value[b];
        // Pixel k along the shared border, on a's side or on b's.
        auto groundA = [&](int k) { return f.Ground(va, across ? 31 : k, across ? k : 31); };
        auto groundB = [&](int k) { return f.Ground(vb, across ? 0 : k, across ? k : 0); };
        auto near = [&](auto ground, int k) {
            return ground(k) || (k > 0 && ground(k - 1)) || (k < 31 && ground(k + 1));
        };
        int apart = 0;
        for (int k = 0; k < 32; ++k) apart += (groundA(k) && !near(groundB, k)) || (groundB(k) && !near(groundA, k));
        EXPECT_EQ(apart, 0) << a << (across ? " beside " : " above ") << b << ": the ground breaks off at " << apart
                            << " pixels of their border";
    };
    for (const auto& p : beside) check(p.a, p.b, true);
    for (const auto& p : above) check(p.a, p.b, false);
}

// The mountain pieces join what lies around them: the last row of the mine's
// hill is the range's own quarter at the top (the range above and beside runs
// on into it) and the cliff's face at the bottom (the face below runs on);
// and a crest over the upper quarters of a block lets the block's summit rise
// whole above it, with the sky (grass) on either side, instead of cutting all
// the peaks along one line.
TEST(ArtPictures, MountainPiecesJoinTheRangeTheCliffAndTheSky) {
    NamedTiles tiles;
    ASSERT_TRUE(tiles.sheet.ok) << tiles.sheet.error;
    auto px = [&](const std::string& name, int x, int y) { return tiles.rgb(name, x, y); };
    // The brow is drawn for quarter 0 (the name a map's legend gives) and for
    // the lower quarters, the row a brow stands in over the mine's cliff.
    const char* suffix[] = {"", "_q2", "_q3"};
    for (const char* q : suffix) {
        const std::string brow = std::string("mountain_brow") + q, quarter = std::string("mountain") + q;
        ASSERT_TRUE(tiles.has(brow)) << brow << " is not in the catalogue";
        int top = 0, bottom = 0;
        for (int x = 0; x < 32; ++x) {
            for (int y = 0; y < 8; ++y) top += px(brow, x, y) != px(quarter, x, y);
            for (int y = 28; y < 32; ++y) bottom += px(brow, x, y) != px("cliff_face", x, y);
        }
        EXPECT_EQ(top, 0) << brow << ": its top differs from " << quarter;
        EXPECT_EQ(bottom, 0) << brow << ": its foot differs from the cliff face";
    }
    auto grass = [&](const std::string& name, int x, int y) {
        const uint32_t c = px(name, x, y);
        return int(c >> 8 & 255) > int(c >> 16) + 20;  // green well above red
    };
    struct Case {
        const char* name;
        int x, y;
        bool sky;
    } cases[] = {
        {"mountain_n", 31, 3, false},  // the summit (block x 31), near the top
        {"mountain_n_q1", 0, 6, false}, {"mountain_n_q1", 0, 20, false},
        {"mountain_n", 2, 4, true},                                     // between two summits
        {"mountain_n_q1", 30, 4, true}, {"mountain_n", 16, 30, false},  // the body of the peak
    };
    for (const auto& c : cases) EXPECT_EQ(grass(c.name, c.x, c.y), c.sky) << c.name << " at " << c.x << "," << c.y;
}

// A basin of the temple is laid of nine pieces: each shows the stone coping
// along the sides where the basin ends and open water right up to the sides
// where it goes on, so pieces join into one pool with a rim all round.
// The white tower is lit from the upper left: its left corner is the
// brightest part of the shaft, the face is even, and the right corner falls
// into shade toward the tower's right side. The pieces set in the face (the
// windows and the gate) keep the face's light beside them, so they join it.
TEST(ArtPictures, TheWhiteTowerIsLitFromTheLeftAndItsFacePiecesJoin) {
    NamedTiles tiles;
    ASSERT_TRUE(tiles.sheet.ok) << tiles.sheet.error;
    for (const char* name :
         {"white_tower_wall_l", "white_tower_wall", "white_tower_wall_r", "white_tower_window", "white_tower_gate"})
        ASSERT_TRUE(tiles.has(name)) << name << " is not in the catalogue";
    auto lum = [&](const std::string& name, int x, int y) {
        const uint8_t* c = tiles.at(name, x, y);
        return 0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2];
    };
    auto mean = [&](const std::string& name, int x0, int x1) {
        double sum = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = x0; x < x1; ++x) sum += lum(name, x, y);
        return sum / (32 * (x1 - x0));
    };
    const double left = mean("white_tower_wall_l", 0, 32), face = mean("white_tower_wall", 0, 32),
                 right = mean("white_tower_wall_r", 0, 32);
    EXPECT_GT(left, face + 3) << "the left corner is not lit above the face";
    EXPECT_GT(face, right + 12) << "the right corner is not in shade";
    EXPECT_GT(mean("white_tower_wall_r", 0, 8), mean("white_tower_wall_r", 24, 32) + 25)
        << "the right corner does not darken toward the tower's side";
    // Where a corner meets the face its courses and light are the face's own.
    EXPECT_LT(std::abs(mean("white_tower_wall_l", 28, 32) - mean("white_tower_wall", 28, 32)), 4)
        << "the left corner's light jumps where it meets the face";
    EXPECT_LT(std::abs(mean("white_tower_wall_r", 0, 4) - mean("white_tower_wall", 0, 4)), 4)
        << "the right corner's light jumps where it meets the face";
    // Beside the windows and the gate the face is the face itself.
    struct Case {
        const char* piece;
        int x0, x1;
    } cases[] = {{"white_tower_window", 0, 5},
                 {"white_tower_window", 27, 32},
                 {"white_tower_gate", 0, 1},
                 {"white_tower_gate", 31, 32}};
    for (const Case& c : cases)
        for (int y = 0; y < 28; ++y)
            for (int x = c.x0; x < c.x1; ++x)
                EXPECT_EQ(lum(c.piece, x, y), lum("white_tower_wall", x, y))
                    << c.piece << " at (" << x << ", " << y << ")";
}

// The hideout's mouth is cut into the same rock as the cliff face beside it,
// so the face runs on across it; the cliff's top runs on into the face below.
TEST(ArtPictures, TheHideoutAndTheCliffTopJoinTheCliffFace) {
    NamedTiles tiles;
    ASSERT_TRUE(tiles.sheet.ok) << tiles.sheet.error;
    auto px = [&](const std::string& name, int x, int y) { return tiles.rgb(name, x, y); };
    struct Case {
        const char* piece;
        int x0, x1, y0, y1;
    } cases[] = {
        {"hideout_entrance", 0, 2, 10, 29},    // its left side, beside the face
        {"hideout_entrance", 30, 32, 10, 29},  // its right side
        {"cliff_top", 0, 32, 26, 32},          // the top's foot, over the face
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(tiles.has(c.piece)) << c.piece;
        int differ = 0;
        for (int y = c.y0; y < c.y1; ++y)
            for (int x = c.x0; x < c.x1; ++x) differ += px(c.piece, x, y) != px("cliff_face", x, y);
        EXPECT_EQ(differ, 0) << c.piece << " does not join the cliff face";
    }
    // And the cliff's top begins in grass, like the ground above it.
    int green = 0;
    for (int x = 0; x < 32; ++x) {
        const uint32_t c = px("cliff_top", x, 2);
        green += int(c >> 8 & 255) > int(c >> 16) + 20;
    }
    EXPECT_EQ(green, 32) << "the cliff's top does not begin in grass";
}

TEST(ArtPictures, TempleBasinPiecesHaveCopingOutsideAndWaterWithin) {
    NamedTiles tiles;
    ASSERT_TRUE(tiles.sheet.ok) << tiles.sheet.error;
    struct Piece {
        const char* name;
        bool rim[4];  // n, s, w, e
    } pieces[] = {
        {"temple_pool_tl", {true, false, true, false}},  {"temple_pool_t", {true, false, false, false}},
        {"temple_pool_tr", {true, false, false, true}},  {"temple_pool_l", {false, false, true, false}},
        {"temple_pool_m", {false, false, false, false}}, {"temple_pool_r", {false, false, false, true}},
        {"temple_pool_bl", {false, true, true, false}},  {"temple_pool_b", {false, true, false, false}},
        {"temple_pool_br", {false, true, false, true}},
    };
    for (const Piece& p : pieces) {
        ASSERT_TRUE(tiles.has(p.name)) << p.name << " is not in the catalogue";
        for (int side = 0; side < 4; ++side) {
            // The line two pixels in from that side, over the middle of the piece.
            int water = 0, samples = 0;
            for (int k = 8; k < 24; ++k, ++samples) {
                const int x = side == 2 ? 2 : side == 3 ? 29 : k, y = side == 0 ? 2 : side == 1 ? 29 : k;
                const uint8_t* c = tiles.at(p.name, x, y);
                water += c[2] > c[0] + 60;
            }
            const char* names[] = {"north", "south", "west", "east"};
            if (p.rim[side])
                EXPECT_EQ(water, 0) << p.name << ": water where the coping should run along the " << names[side];
            else EXPECT_EQ(water, samples) << p.name << ": the water stops short of the " << names[side] << " side";
        }
    }
}

// A range's ends and its foot: a column of flank pieces, stacked as a map
// stacks them (quarters 1, 3, 0, 2 down a column, over and over), and a row
// of foot pieces have an outline that follows the mountains - it swings in
// and out by more than a cut line's wobble - yet joins at every seam, never
// lets the grass reach the side that meets the range, nor the rock the side
// that meets the grass. The hill's cliff ends in its own
// piece: it carries on the flank above it and the cliff face beside it, and
// rounds down to the grass instead of ending in a square corner.
TEST(ArtPictures, RangeFlanksFollowTheMountainsAndTheCliffEndsRound) {
    NamedTiles tiles;
    ASSERT_TRUE(tiles.sheet.ok) << tiles.sheet.error;
    auto px = [&](const std::string& name, int x, int y) { return tiles.at(name, x, y); };
    auto grass = [&](const std::string& name, int x, int y) {
        const uint8_t* c = px(name, x, y);
        return int(c[1]) > int(c[0]) + 20;  // green well above red
    };
    // How far the rock reaches into row y from the inner side (the left for a
    // right flank): the pixels before the first grass.
    auto reach = [&](const std::string& name, int y, bool rightFlank) {
        int n = 0;
        while (n < 32 && !grass(name, rightFlank ? n : 31 - n, y)) ++n;
        return n;
    };
    // How far the rock of a foot piece reaches down column x from the top.
    auto down = [&](const std::string& name, int x) {
        int n = 0;
        while (n < 32 && !grass(name, x, n)) ++n;
        return n;
    };
    // A run of edge pieces as a map lays them, repeating: down a flank column,
    // or along a foot row (the lower or the upper half of the blocks).
    struct Run {
        const char* what;
        std::vector<std::string> pieces;
        int side;   // 3 a right flank, 2 a left one, 1 a foot
        int swing;  // the least the outline swings in and out along the run
    } runs[] = {
        {"right flank", {"mountain_e_q1", "mountain_e_q3", "mountain_e", "mountain_e_q2"}, 3, 10},
        {"left flank", {"mountain_w_q1", "mountain_w_q3", "mountain_w", "mountain_w_q2"}, 2, 10},
        {"foot under the lower halves", {"mountain_s_q2", "mountain_s_q3"}, 1, 7},
        {"foot under the upper halves", {"mountain_s", "mountain_s_q1"}, 1, 7},
    };
    for (const auto& run : runs) {
        std::vector<int> line;
        for (const auto& name : run.pieces) {
            ASSERT_TRUE(tiles.has(name)) << name << " is not in the catalogue";
            for (int k = 0; k < 32; ++k) line.push_back(run.side == 1 ? down(name, k) : reach(name, k, run.side == 3));
        }
        const auto [lo, hi] = std::minmax_element(line.begin(), line.end());
        EXPECT_GE(*hi - *lo, run.swing) << run.what << ": the outline runs along a line";
        EXPECT_GE(*lo, 8) << run.what << ": the grass reaches the range's side of the pieces";
        EXPECT_LE(*hi, 30) << run.what << ": the rock reaches the grass's side of the pieces";
        const size_t n = run.pieces.size();
        for (size_t k = 0; k < n; ++k) {
            const int before = line[k * 32 + 31], after = line[((k + 1) % n) * 32];
            EXPECT_LE(std::abs(before - after), 2)
                << run.what << ": " << run.pieces[k] << " then " << run.pieces[(k + 1) % n]
                << ": the outline breaks at the seam (" << before << " / " << after << ")";
        }
    }
    // The hill's left end over its cliff: the brow's flank piece runs on from
    // the range's left flank above and into the cliff's end below.
    for (const char* name : {"mountain_brow_w_q3", "cliff_face_w"})
        ASSERT_TRUE(tiles.has(name)) << name << " is not in the catalogue";
    for (int y = 0; y < 8; ++y)
        EXPECT_LE(std::abs(reach("mountain_brow_w_q3", y, false) - reach("mountain_w_q3", y, false)), 1)
            << "the hill's left end leaves the flank above at row " << y;
    EXPECT_LE(std::abs(reach("mountain_brow_w_q3", 31, false) - reach("cliff_face_w", 0, false)), 2)
        << "the cliff's end does not carry on the hill's flank";
    EXPECT_LE(reach("cliff_face_w", 31, false) + 4, reach("cliff_face_w", 0, false))
        << "the cliff's end does not round down to the ground";
    for (int y = 0; y < 32; ++y) {
        EXPECT_TRUE(grass("cliff_face_w", 0, y)) << "the cliff's end is square at row " << y;
        const uint8_t *a = px("cliff_face_w", 31, y), *b = px("cliff_face", 31, y);
        EXPECT_TRUE(a[0] == b[0] && a[1] == b[1] && a[2] == b[2])
            << "the cliff's end leaves the face beside it at row " << y;
    }
}

TEST(ArtPictures, EmptyOverlayDrawsNothing) {
    Picture overlays = Load("res/ImageList_tile.bmp");
    ASSERT_TRUE(overlays.ok) << overlays.error;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) ASSERT_TRUE(overlays.white(x, y)) << "overlay image 0 at " << x << "," << y;
}

TEST(ArtPictures, WindowPiecesAreOpaqueInsideAndPointerAnimates) {
    Picture w = Load("res/ImageList_window.bmp");
    ASSERT_TRUE(w.ok) << w.error;
    // The fill piece (9) must cover everything it is drawn over.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) ASSERT_FALSE(w.white(32 + x, 32 + y));
    // Four pointer phases: each has transparent surroundings and a visible
    // arrow, and not all four are the same picture.
    std::vector<std::vector<uint8_t>> phases;
    for (int i = 3; i <= 6; ++i) {
        std::vector<uint8_t> cell;
        int visible = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const uint8_t* p = w.at(i * 32 + x, y);
                cell.insert(cell.end(), p, p + 3);
                visible += !w.white(i * 32 + x, y);
            }
        EXPECT_GT(visible, 40) << "pointer phase " << i - 3;
        EXPECT_TRUE(w.white(i * 32 + 31, 31));
        phases.push_back(cell);
    }
    EXPECT_TRUE(phases[0] != phases[1] || phases[1] != phases[2] || phases[2] != phases[3]);
}

std::vector<uint8_t> Frame(const Picture& sheet, int index) {
    std::vector<uint8_t> out;
    int fx = (index % 12) * 64, fy = (index / 12) * 64;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const uint8_t* p = sheet.at(fx + x, fy + y);
            out.insert(out.end(), p, p + 3);
        }
    return out;
}

int Opaque(const std::vector<uint8_t>& f) {
    int n = 0;
    for (size_t i = 0; i < f.size(); i += 3) n += !(f[i] == 255 && f[i + 1] == 255 && f[i + 2] == 255);
    return n;
}

TEST(ArtPictures, CharactersWalkInFourFacings) {
    struct Sheet {
        const char* file;
        int characters;
    } sheets[] = {
        {"res/ImageList_char000.bmp", 1}, {"res/ImageList_char001.bmp", 16}, {"res/ImageList_char002.bmp", 16}};
    for (const Sheet& s : sheets) {
        Picture p = Load(s.file);
        ASSERT_TRUE(p.ok) << p.error;
        for (int n = 0; n < s.characters; ++n) {
            int base = 36 * (n / 3) + 4 * (n % 3);
            for (int facing = 0; facing < 4; ++facing) {
                auto a = Frame(p, base + facing), b = Frame(p, base + 12 + facing), c = Frame(p, base + 24 + facing);
                EXPECT_GT(Opaque(a), 150) << s.file << " character " << n << " facing " << facing << " is nearly empty";
                // The body stands in the lower middle 32x32 of the frame.
                int body = 0;
                for (int y = 32; y < 64; ++y)
                    for (int x = 16; x < 48; ++x) {
                        size_t i = (size_t(y) * 64 + x) * 3;
                        body += !(a[i] == 255 && a[i + 1] == 255 && a[i + 2] == 255);
                    }
                EXPECT_GT(body, 100) << s.file << " character " << n << " has no body in its body box";
                EXPECT_NE(a, b) << s.file << " character " << n << " facing " << facing << ": phase 12 equals phase 0";
                EXPECT_NE(b, c) << s.file << " character " << n << " facing " << facing << ": phase 24 equals phase 12";
            }
        }
    }
}

TEST(ArtPictures, HeroFacesTheWayHeWalks) {
    Picture p = Load("res/ImageList_char000.bmp");
    ASSERT_TRUE(p.ok) << p.error;
    // The face is the skin-coloured part of the head: it must lie to the right
    // of the head's middle when facing right, and to the left facing left.
    auto skinSides = [&](int index, int& left, int& right) {
        left = right = 0;
        int fx = (index % 12) * 64, fy = (index / 12) * 64;
        for (int y = 16; y < 40; ++y)
            for (int x = 0; x < 64; ++x) {
                const uint8_t* c = p.at(fx + x, fy + y);
                bool skin =
                    c[0] > 200 && c[1] > 150 && c[1] < 225 && c[2] > 110 && c[2] < 190 && c[0] > c[1] && c[1] > c[2];
                if (skin) (x < 32 ? left : right)++;
            }
    };
    for (int phase : {0, 12, 24}) {
        int l, r;
        skinSides(phase + 1, l, r);
        EXPECT_GT(r, l) << "facing right, phase " << phase;
        skinSides(phase + 3, l, r);
        EXPECT_GT(l, r) << "facing left, phase " << phase;
        skinSides(phase + 0, l, r);
        int back = l + r;
        skinSides(phase + 2, l, r);
        EXPECT_GT(l + r, back) << "the face shows facing down, not facing up, phase " << phase;
    }
}

// The hero's kite shield stays on his left arm in both profiles. Walking
// right it is on the far arm, held out before his chest at an angle: its
// gold cross still shows past the sword arm. Walking left it is on the arm
// nearest the viewer, its face turned out, so more of the cross shows than
// walking right (a mirrored right-facing frame would show the same amount,
// with the shield moved to his right arm).
TEST(ArtPictures, HeroKeepsHisShieldOnHisLeftArmInBothProfiles) {
    Picture p = Load("res/ImageList_char000.bmp");
    ASSERT_TRUE(p.ok) << p.error;
    auto cross = [&](int index) {
        int fx = (index % 12) * 64, fy = (index / 12) * 64, n = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const uint8_t* c = p.at(fx + x, fy + y);
                n += std::abs(c[0] - 226) <= 3 && std::abs(c[1] - 184) <= 3 && std::abs(c[2] - 72) <= 3;
            }
        return n;
    };
    for (int phase : {0, 12, 24}) {
        int right = cross(phase + 1), left = cross(phase + 3);
        EXPECT_GE(right, 5) << "walking right, phase " << phase << ": the shield's cross is hidden";
        EXPECT_GE(left, right + 3) << "walking left, phase " << phase << ": cross pixels " << left << " against "
                                   << right << " walking right";
    }
}

bool Dark(const uint8_t* c) { return c[0] + c[1] + c[2] < 240; }

// Every actor stands out from any ground: the pixels on the edge of its
// figure are dark, and a checkered shadow lies on the ground beside its feet
// (dark pixels with the ground showing left and right of them).
TEST(ArtPictures, ActorsHaveADarkOutlineAndAShadow) {
    struct Sheet {
        const char* file;
        int characters;
    } sheets[] = {
        {"res/ImageList_char000.bmp", 1}, {"res/ImageList_char001.bmp", 16}, {"res/ImageList_char002.bmp", 16}};
    for (const Sheet& s : sheets) {
        Picture p = Load(s.file);
        ASSERT_TRUE(p.ok) << p.error;
        for (int n = 0; n < s.characters; ++n) {
            int base = 36 * (n / 3) + 4 * (n % 3);
            for (int phase : {0, 12, 24})
                for (int facing = 0; facing < 4; ++facing) {
                    int index = base + phase + facing, fx = (index % 12) * 64, fy = (index / 12) * 64;
                    auto clear = [&](int x, int y) {
                        return x < 0 || y < 0 || x > 63 || y > 63 || p.white(fx + x, fy + y);
                    };
                    int edge = 0, darkEdge = 0, shadow = 0;
                    for (int y = 0; y < 64; ++y)
                        for (int x = 0; x < 64; ++x) {
                            if (clear(x, y)) continue;
                            if (clear(x - 1, y) || clear(x + 1, y) || clear(x, y - 1) || clear(x, y + 1)) {
                                ++edge;
                                darkEdge += Dark(p.at(fx + x, fy + y));
                            }
                            if (y >= 57 && clear(x - 1, y) && clear(x + 1, y) && Dark(p.at(fx + x, fy + y))) ++shadow;
                        }
                    EXPECT_GE(darkEdge * 100, edge * 95) << s.file << " character " << n << " frame " << index;
                    EXPECT_GE(shadow, 6) << s.file << " character " << n << " frame " << index << " casts no shadow";
                }
        }
    }
}

// First row of a frame holding at least five figure pixels: the top of the
// head or hat (a lone plume or feather tip does not count).
int FigureTop(const Picture& sheet, int index) {
    int fx = (index % 12) * 64, fy = (index / 12) * 64;
    for (int y = 0; y < 64; ++y) {
        int n = 0;
        for (int x = 0; x < 64; ++x) n += !sheet.white(fx + x, fy + y);
        if (n >= 5) return y;
    }
    return 64;
}

// Grown people and the man-shaped monsters stand at a grown man's height;
// the two children of the town (the boy and the girl) are a head shorter.
// Each townsperson is drawn as the maps place it (the who-is-who table of the
// map tool's README), so a child drawn in a grown-up's slot shows here.
TEST(ArtPictures, GrownFiguresStandTallAndChildrenAHeadShorter) {
    struct Case {
        const char* file;
        int character;
        bool child;
        const char* who;
    } cases[] = {
        {"res/ImageList_char000.bmp", 0, false, "hero"},
        {"res/ImageList_char001.bmp", 0, false, "townswoman"},
        {"res/ImageList_char001.bmp", 1, false, "townsman"},
        {"res/ImageList_char001.bmp", 2, false, "old man"},
        {"res/ImageList_char001.bmp", 3, false, "doctor"},
        {"res/ImageList_char001.bmp", 4, false, "minstrel"},
        {"res/ImageList_char001.bmp", 5, false, "warrior"},
        {"res/ImageList_char001.bmp", 6, true, "boy"},
        {"res/ImageList_char001.bmp", 7, true, "girl"},
        {"res/ImageList_char001.bmp", 8, false, "cloaked traveller"},
        {"res/ImageList_char001.bmp", 9, false, "old woman"},
        {"res/ImageList_char001.bmp", 10, false, "mother"},
        {"res/ImageList_char001.bmp", 11, false, "miner"},
        {"res/ImageList_char001.bmp", 12, false, "lady"},
        {"res/ImageList_char001.bmp", 13, false, "market woman"},
        {"res/ImageList_char001.bmp", 14, false, "farmer"},
        {"res/ImageList_char002.bmp", 3, false, "goblin"},
        {"res/ImageList_char002.bmp", 5, false, "skeleton"},
        {"res/ImageList_char002.bmp", 6, false, "orc"},
        {"res/ImageList_char002.bmp", 9, false, "dark knight"},
        {"res/ImageList_char002.bmp", 10, false, "demon"},
    };
    std::map<std::string, Picture> sheets;
    for (const Case& c : cases) {
        if (!sheets.count(c.file)) sheets[c.file] = Load(c.file);
        const Picture& p = sheets[c.file];
        ASSERT_TRUE(p.ok) << p.error;
        int base = 36 * (c.character / 3) + 4 * (c.character % 3);
        for (int phase : {0, 12, 24})
            for (int facing = 0; facing < 4; ++facing) {
                int top = FigureTop(p, base + phase + facing);
                if (c.child)
                    EXPECT_GE(top, 24) << c.file << " character " << c.character << " (" << c.who << ") frame "
                                       << base + phase + facing << " is as tall as a grown-up";
                else
                    EXPECT_LE(top, 22) << c.file << " character " << c.character << " (" << c.who << ") frame "
                                       << base + phase + facing << " is a child's height";
            }
    }
}

// Every walking person seen from the front shows two eyes: a dark pixel with
// bare skin beside it on the same row, one on each side of the face's middle.
// A cap, kerchief or helmet pulled down over the brow hides them.
TEST(ArtPictures, FacesShowTwoEyesUnderEveryHat) {
    struct Case {
        const char* file;
        int character;
        const char* who;
    } cases[] = {
        {"res/ImageList_char000.bmp", 0, "hero"},          {"res/ImageList_char001.bmp", 0, "townswoman"},
        {"res/ImageList_char001.bmp", 1, "townsman"},      {"res/ImageList_char001.bmp", 2, "old man"},
        {"res/ImageList_char001.bmp", 3, "doctor"},        {"res/ImageList_char001.bmp", 4, "minstrel"},
        {"res/ImageList_char001.bmp", 5, "warrior"},       {"res/ImageList_char001.bmp", 6, "boy"},
        {"res/ImageList_char001.bmp", 7, "girl"},          {"res/ImageList_char001.bmp", 8, "cloaked traveller"},
        {"res/ImageList_char001.bmp", 9, "old woman"},     {"res/ImageList_char001.bmp", 10, "mother"},
        {"res/ImageList_char001.bmp", 11, "miner"},        {"res/ImageList_char001.bmp", 12, "lady"},
        {"res/ImageList_char001.bmp", 13, "market woman"}, {"res/ImageList_char001.bmp", 14, "farmer"},
    };
    auto skin = [](const uint8_t* c) { return c[0] > 200 && c[0] > c[1] + 15 && c[1] > c[2] + 15 && c[2] > 100; };
    std::map<std::string, Picture> sheets;
    for (const Case& c : cases) {
        if (!sheets.count(c.file)) sheets[c.file] = Load(c.file);
        const Picture& p = sheets[c.file];
        ASSERT_TRUE(p.ok) << p.error;
        int base = 36 * (c.character / 3) + 4 * (c.character % 3);
        for (int phase : {0, 12, 24}) {
            int index = base + phase + 2, fx = (index % 12) * 64, fy = (index / 12) * 64;
            auto skinNear = [&](int x, int y, int dir) {
                for (int k = 1; k <= 2; ++k)
                    if (x + dir * k >= 0 && x + dir * k < 64 && skin(p.at(fx + x + dir * k, fy + y))) return true;
                return false;
            };
            int left = 0, right = 0;
            for (int y = 14; y < 44; ++y)
                for (int x = 2; x < 62; ++x)
                    if (Dark(p.at(fx + x, fy + y)) && skinNear(x, y, -1) && skinNear(x, y, 1))
                        (x < 32 ? left : right)++;
            EXPECT_TRUE(left > 0 && right > 0) << c.file << " character " << c.character << " (" << c.who << ") frame "
                                               << index << ": eyes left " << left << ", right " << right;
        }
    }
}

// A hooded face sits on cloth in the light: in the rows just under the chin
// no pixel is much darker than the cloak further down the chest, so the
// hood's shadow does not read as a beard. Cases: the hooded traveller in
// each walking phase, seen from the front.
TEST(ArtPictures, NoDarkBandUnderAHoodedChin) {
    Picture p = Load("res/ImageList_char001.bmp");
    ASSERT_TRUE(p.ok) << p.error;
    auto lum = [](const uint8_t* c) { return 0.3f * c[0] + 0.59f * c[1] + 0.11f * c[2]; };
    auto skin = [](const uint8_t* c) { return c[0] > 200 && c[0] > c[1] + 15 && c[1] > c[2] + 15 && c[2] > 100; };
    const int traveller = 8, base = 36 * (traveller / 3) + 4 * (traveller % 3);
    for (int phase : {0, 12, 24}) {
        int index = base + phase + 2, fx = (index % 12) * 64, fy = (index / 12) * 64;
        // The chin: the last row of the face's first run of skin-coloured rows.
        auto skinRow = [&](int y) {
            for (int x = 29; x <= 34; ++x)
                if (skin(p.at(fx + x, fy + y))) return true;
            return false;
        };
        int chin = -1, y = 14;
        while (y < 48 && !skinRow(y)) ++y;
        while (y < 48 && skinRow(y)) chin = y++;
        ASSERT_GT(chin, 0) << "frame " << index << " shows no face";
        std::vector<float> chest;
        for (int y = chin + 6; y <= chin + 12; ++y)
            for (int x = 29; x <= 34; ++x) chest.push_back(lum(p.at(fx + x, fy + y)));
        std::sort(chest.begin(), chest.end());
        float cloth = chest[chest.size() / 2], darkest = 255;
        for (int y = chin + 1; y <= chin + 3; ++y)
            for (int x = 29; x <= 34; ++x) darkest = std::min(darkest, lum(p.at(fx + x, fy + y)));
        EXPECT_GE(darkest, 0.6f * cloth) << "frame " << index << ": under the chin (row " << chin << ") brightness "
                                         << darkest << " against the cloak's " << cloth;
    }
}

// No monster is a flat silhouette: inside its outline the brightness steps
// between neighbouring pixels (shading bands, folds, fur, eyes, armour) in
// every facing and phase, at least once per four pixels of the figure.
TEST(ArtPictures, MonstersAreShadedInsideTheirOutline) {
    Picture p = Load("res/ImageList_char002.bmp");
    ASSERT_TRUE(p.ok) << p.error;
    auto lum = [](const uint8_t* c) { return 0.3f * c[0] + 0.59f * c[1] + 0.11f * c[2]; };
    for (int n = 0; n < 12; ++n) {
        int base = 36 * (n / 3) + 4 * (n % 3);
        for (int phase : {0, 12, 24})
            for (int facing = 0; facing < 4; ++facing) {
                int index = base + phase + facing, fx = (index % 12) * 64, fy = (index / 12) * 64;
                // Inside: a figure pixel whose four neighbours are figure pixels too.
                auto inside = [&](int x, int y) {
                    if (x < 1 || y < 1 || x > 62 || y > 62) return false;
                    return !p.white(fx + x, fy + y) && !p.white(fx + x - 1, fy + y) && !p.white(fx + x + 1, fy + y) &&
                           !p.white(fx + x, fy + y - 1) && !p.white(fx + x, fy + y + 1);
                };
                int pixels = 0, steps = 0;
                for (int y = 1; y < 63; ++y)
                    for (int x = 1; x < 63; ++x) {
                        if (!inside(x, y)) continue;
                        ++pixels;
                        float l = lum(p.at(fx + x, fy + y));
                        if (inside(x + 1, y) && std::fabs(l - lum(p.at(fx + x + 1, fy + y))) >= 16) ++steps;
                        if (inside(x, y + 1) && std::fabs(l - lum(p.at(fx + x, fy + y + 1))) >= 16) ++steps;
                    }
                EXPECT_GT(pixels, 200) << "monster " << n << " frame " << index;
                EXPECT_GE(steps * 4, pixels) << "monster " << n << " frame " << index << " is flat inside: " << steps
                                             << " brightness steps over " << pixels << " pixels";
            }
    }
}

// The hero's portrait on the status page stays inside its gold ring: the
// ring is whole all the way round.
TEST(ArtPictures, StatusPortraitStaysInsideItsRing) {
    Picture p = Load("bg_status");
    ASSERT_TRUE(p.ok) << p.error;
    const int cx = 530, cy = 200;
    int ring = 0, broken = 0;
    for (int y = cy - 80; y <= cy + 80; ++y)
        for (int x = cx - 80; x <= cx + 80; ++x) {
            float d = std::hypot(float(x - cx), float(y - cy));
            if (d < 73.8f || d > 75.6f) continue;
            const uint8_t* c = p.at(x, y);
            ++ring;
            broken += !(c[0] == 120 && c[1] == 70 && c[2] == 30);
        }
    EXPECT_GT(ring, 500);
    EXPECT_EQ(broken, 0) << "pixels of the ring covered by the portrait";
}

// The gauges fill one pixel per hit point inside their boxes (rows y+1 to
// y+14); marks every 50 pixels are cut into the outline above and below,
// where the fill never covers them.
TEST(ArtPictures, GaugeOutlinesCarryMarksEveryFiftyPixels) {
    Picture p = Load("res/Image_frame.bmp");
    ASSERT_TRUE(p.ok) << p.error;
    for (int y : {424, 448})
        for (int x = 162; x < 624; x += 50)
            for (int row : {y, y + 15}) {
                const uint8_t* mark = p.at(x, row);
                const uint8_t* line = p.at(x + 3, row);
                EXPECT_TRUE(mark[0] != line[0] || mark[1] != line[1] || mark[2] != line[2])
                    << "no mark at x " << x << " in the outline row " << row;
            }
}

TEST(ArtPictures, EveryCatalogueIconIsDrawn) {
    Picture p = Load("res/ImageList_equip_tip.bmp");
    ASSERT_TRUE(p.ok) << p.error;
    std::vector<int> rows;
    for (int band : {0, 16, 32, 48})
        for (int r = 1; r <= 5; ++r) rows.push_back(band + r);
    for (int r = 1; r <= 11; ++r) rows.push_back(64 + r);
    for (int index : rows) {
        int visible = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) visible += !p.white((index % 16) * 32 + x, (index / 16) * 32 + y);
        EXPECT_GT(visible, 60) << "icon " << index;
    }
}

// A roof reads as a slope lit from above and the upper left: below the
// ridge the tiles or the straw darken row by row toward the eave, and the
// left gable is brighter than the right. (The lower half of each piece is
// compared, so the ridge itself may be of any tone.)
TEST(ArtPictures, RoofsDarkenFromTheRidgeToTheEave) {
    NamedTiles t;
    ASSERT_TRUE(t.sheet.ok) << t.sheet.error;
    const std::pair<const char*, const char*> brighterThan[] = {
        {"_t", "_m"}, {"_m", "_b"}, {"_tl", "_bl"}, {"_tr", "_br"}, {"_l", "_r"}};
    for (const std::string roof : {"roof_red", "roof_thatch"})
        for (const auto& [light, dark] : brighterThan) {
            ASSERT_TRUE(t.has(roof + light) && t.has(roof + dark)) << roof;
            EXPECT_GT(t.mean(roof + light, 16), t.mean(roof + dark, 16) + 3)
                << roof + light << " against " << roof + dark;
        }
}

// A chimney stands on the ridge row and a dormer on the slope, each in
// place of the plain piece: all round its border it must be that piece, or
// the ridge and the courses break at its sides; inside it must differ.
TEST(ArtPictures, ChimneysAndDormersJoinTheRoofAroundThem) {
    NamedTiles t;
    ASSERT_TRUE(t.sheet.ok) << t.sheet.error;
    const std::pair<const char*, const char*> standIns[] = {{"roof_red_chimney", "roof_red_t"},
                                                            {"roof_red_dormer", "roof_red_m"},
                                                            {"roof_thatch_chimney", "roof_thatch_t"},
                                                            {"roof_thatch_dormer", "roof_thatch_m"}};
    for (const auto& [piece, plain] : standIns) {
        ASSERT_TRUE(t.has(piece) && t.has(plain)) << piece;
        int borderDiffs = 0, insideDiffs = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const bool border = x == 0 || y == 0 || x == 31 || y == 31;
                (border ? borderDiffs : insideDiffs) += !t.same(piece, plain, x, y);
            }
        EXPECT_EQ(borderDiffs, 0) << piece << " breaks the roof at its border";
        EXPECT_GT(insideDiffs, 100) << piece << " hardly differs from " << plain;
    }
}

// Street pieces: the kerb runs along exactly the sides the name gives,
// brighter than the setts; along every other side the piece is the plain
// street, so it joins the street next to it.
TEST(ArtPictures, StreetKerbsRunAlongTheirNamedSides) {
    NamedTiles t;
    ASSERT_TRUE(t.sheet.ok) << t.sheet.error;
    const std::string plain = "cobbles";
    // A band three pixels deep along a side, leaving out the corners.
    auto band = [](char side, int i, int d) {
        switch (side) {
            case 'n': return std::pair<int, int>{i, d};
            case 's': return std::pair<int, int>{i, 31 - d};
            case 'w': return std::pair<int, int>{d, i};
            default: return std::pair<int, int>{31 - d, i};
        }
    };
    for (const char* sides : {"n", "s", "w", "e", "nw", "ne", "sw", "se"}) {
        const std::string piece = plain + "_" + sides;
        ASSERT_TRUE(t.has(piece)) << piece;
        for (char side : std::string("nswe")) {
            const bool kerb = std::string(sides).find(side) != std::string::npos;
            double light = 0, street = 0;
            int differ = 0;
            for (int i = 7; i < 25; ++i)
                for (int d = 0; d < 3; ++d) {
                    const auto [x, y] = band(side, i, d);
                    light += t.luma(piece, x, y);
                    street += t.luma(plain, x, y);
                    differ += !t.same(piece, plain, x, y);
                }
            if (kerb) EXPECT_GT(light / 54, street / 54 + 12) << piece << ": no kerb along side " << side;
            else EXPECT_EQ(differ, 0) << piece << ": side " << side << " is not the plain street";
        }
    }
}

// Where two streets meet, the crossing cell's corner toward the grass holds a
// corner stone: bright like the kerb, its gutter meeting the gutters of the
// two kerbs that run into it (the street beside it, kerbed on the grass's
// side, and the street above or below, kerbed on the same side as the
// grass), and the rest of the cell is the plain street.
TEST(ArtPictures, StreetInnerCornersTurnTheKerbs) {
    NamedTiles t;
    ASSERT_TRUE(t.sheet.ok) << t.sheet.error;
    const std::string plain = "cobbles";
    struct Case {
        const char* corner;
        bool east, south;
        const char* across;  // kerbed street beside it, left or right
        const char* along;   // kerbed street above or below it
    };
    const Case cases[] = {{"nw", false, false, "_n", "_w"},
                          {"ne", true, false, "_n", "_e"},
                          {"sw", false, true, "_s", "_w"},
                          {"se", true, true, "_s", "_e"}};
    for (const Case& c : cases) {
        const std::string piece = plain + "_in_" + c.corner;
        ASSERT_TRUE(t.has(piece)) << piece;
        auto px = [&](int dx, int dy) { return std::pair<int, int>{c.east ? 31 - dx : dx, c.south ? 31 - dy : dy}; };
        // The kerb's faces run on from the street beside it into the corner stone
        // (compared one pixel short of the joint between the two stones).
        for (int dy = 1; dy <= 2; ++dy) {
            const auto [x, y] = px(0, dy);
            EXPECT_NEAR(t.luma(piece, x, y), t.luma(plain + c.across, c.east ? 1 : 30, y), 20)
                << piece << ": no kerb stone in its corner";
        }
        // The gutter four pixels in from the grass, on the border with each
        // neighbouring kerb, is that kerb's gutter.
        const auto [gx, gy] = px(0, 4);
        EXPECT_EQ(t.luma(piece, gx, gy), t.luma(plain + c.across, c.east ? 0 : 31, gy))
            << piece << ": its gutter does not meet the kerb of the street beside it";
        EXPECT_LT(t.luma(piece, gx, gy), 80) << piece << ": no gutter round the corner stone";
        const auto [hx, hy] = px(4, 0);
        EXPECT_EQ(t.luma(piece, hx, hy), t.luma(plain + c.along, hx, c.south ? 0 : 31))
            << piece << ": its gutter does not meet the kerb of the street " << (c.south ? "below" : "above");
        EXPECT_LT(t.luma(piece, hx, hy), 80) << piece << ": no gutter round the corner stone";
        int differ = 0;
        for (int dy = 0; dy < 32; ++dy)
            for (int dx = 0; dx < 32; ++dx) {
                if (dx < 8 && dy < 8) continue;
                const auto [x, y] = px(dx, dy);
                differ += !t.same(piece, plain, x, y);
            }
        EXPECT_EQ(differ, 0) << piece << ": beyond its corner it is not the plain street";
    }
}

// In the town, a kerb along the grass never stops short at a border between
// two street cells. Each street piece has kerb stone at some of its four
// corners (a side piece at both ends of its side, an inner corner at its one
// corner). Where grass lies beyond both cells (a kerb running on), or beyond
// one of them with the street going on beyond the other (a crossing), the
// corners facing each other agree: at a crossing without its corner stone the
// kerb would end in the open setts.
TEST(ArtPictures, TownKerbsRunOnAcrossEveryStreetBorder) {
    // Corners: bit 0 top left, 1 top right, 2 bottom left, 3 bottom right.
    const std::map<std::string, int> kerbCorners = {{"cobbles", 0},
                                                    {"cobbles_2", 0},
                                                    {"cobbles_drain", 0},
                                                    {"plaza", 0},
                                                    {"cobbles_n", 1 | 2},
                                                    {"cobbles_s", 4 | 8},
                                                    {"cobbles_w", 1 | 4},
                                                    {"cobbles_e", 2 | 8},
                                                    {"cobbles_nw", 1 | 2 | 4},
                                                    {"cobbles_ne", 1 | 2 | 8},
                                                    {"cobbles_sw", 1 | 4 | 8},
                                                    {"cobbles_se", 2 | 4 | 8},
                                                    {"cobbles_in_nw", 1},
                                                    {"cobbles_in_ne", 2},
                                                    {"cobbles_in_sw", 4},
                                                    {"cobbles_in_se", 8}};
    std::map<int, int> corners;  // ground value -> its kerb corners
    std::map<int, std::string> names;
    std::map<int, bool> grass;
    for (auto& e : ReadCatalogue()) {
        if (e.overlay) continue;
        names[e.value] = e.name;
        if (kerbCorners.count(e.name)) corners[e.value] = kerbCorners.at(e.name);
        for (const char* g : {"grass", "flowers_", "tall_grass"})
            if (e.name.rfind(g, 0) == 0) grass[e.value] = true;
    }
    const auto g = MapGround(1);
    if (g.empty()) GTEST_SKIP() << "the maps are not built";
    // 0 anything else, 1 grass, 2 street.
    auto kind = [&](int x, int y) {
        if (x < 0 || y < 0 || x > 63 || y > 63) return 0;
        const int v = g[y * 64 + x];
        return corners.count(v) ? 2 : grass.count(v) ? 1 : 0;
    };
    auto joins = [&](int beyondA, int beyondB) {
        return (beyondA == 1 && beyondB != 0) || (beyondB == 1 && beyondA != 0);
    };
    int checked = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const int v = g[y * 64 + x];
            if (!corners.count(v)) continue;
            const int a = corners[v];
            // The border with the cell on the right: its top end, then its bottom end.
            if (kind(x + 1, y) == 2) {
                const int n = g[y * 64 + x + 1], b = corners[n];
                const struct { int dy, bitA, bitB; } ends[] = {{-1, 2, 1}, {1, 8, 4}};
                for (const auto& e : ends)
                    if (joins(kind(x, y + e.dy), kind(x + 1, y + e.dy))) {
                        ++checked;
                        EXPECT_EQ(bool(a & e.bitA), bool(b & e.bitB))
                            << "town: the kerb stops between " << names[v] << " at " << x << "," << y << " and "
                            << names[n] << " on its right (" << (e.dy < 0 ? "top" : "bottom") << ")";
                    }
            }
            // The border with the cell below: its left end, then its right end.
            if (kind(x, y + 1) == 2) {
                const int n = g[(y + 1) * 64 + x], b = corners[n];
                const struct { int dx, bitA, bitB; } ends[] = {{-1, 4, 1}, {1, 8, 2}};
                for (const auto& e : ends)
                    if (joins(kind(x + e.dx, y), kind(x + e.dx, y + 1))) {
                        ++checked;
                        EXPECT_EQ(bool(a & e.bitA), bool(b & e.bitB))
                            << "town: the kerb stops between " << names[v] << " at " << x << "," << y << " and "
                            << names[n] << " below it (" << (e.dx < 0 ? "left" : "right") << ")";
                    }
            }
        }
    EXPECT_GT(checked, 100) << "the town's streets are missing";
}

// Variants of the street lie side by side in any order: the setts cut by a
// tile's left and right sides are the same stones in each.
TEST(ArtPictures, StreetVariantsJoinSideBySide) {
    NamedTiles t;
    ASSERT_TRUE(t.sheet.ok) << t.sheet.error;
    for (const char* variant : {"cobbles_2", "cobbles_drain"}) {
        ASSERT_TRUE(t.has(variant)) << variant;
        int sideDiffs = 0, insideDiffs = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                (x == 0 || x == 31 ? sideDiffs : insideDiffs) += !t.same(variant, "cobbles", x, y);
        EXPECT_EQ(sideDiffs, 0) << variant << " leaves a seam beside the plain street";
        EXPECT_GT(insideDiffs, 0) << variant << " is the plain street";
    }
}

}  // namespace
