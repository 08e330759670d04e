// The map tool: walking rules, the source compiler, the file layout and the
// checker's ability to catch broken maps.
#include <gtest/gtest.h>
#include <map>

#include <string>
#include <utility>
#include <vector>

#include "catalogue.h"
#include "checker.h"
#include "fmf.h"
#include "map_source.h"
#include "walk.h"

using namespace mapc;

namespace {

constexpr uint16_t kWall = 16, kGrass = 257;

Layer OpenField() {
    Layer g{};
    for (auto& row : g) row.fill(kGrass);
    return g;
}

TEST(MapWalk, StepsSlidesAndBounds) {
    Layer g = OpenField();
    g[5][6] = kWall;  // a single wall cell at x 192..223, y 160..191
    struct Case {
        const char* what;
        Position from;
        Facing f;
        Position to;
    } cases[] = {
        {"free step up", {320, 320}, kUp, {320, 304}},
        {"free step left", {320, 320}, kLeft, {304, 320}},
        // Hero at x 160: body 192..223, both up-probes hit the wall cell.
        {"both points blocked: no move", {160, 160}, kUp, {160, 160}},
        // At x 144 the left probe (176) is free and the right one (192) blocks: slide left.
        {"right point blocked slides left", {144, 160}, kUp, {128, 160}},
        // At x 176 the left probe (208) blocks and the right one (224) is free: slide right.
        {"left point blocked slides right", {176, 160}, kUp, {192, 160}},
        {"upper point blocked slides down", {128, 144}, kRight, {128, 160}},
        {"top bound: y 32 may still step", {320, 32}, kUp, {320, 16}},
        {"top bound: y 16 stops", {320, 16}, kUp, {320, 16}},
        {"left bound: x 16 stops", {16, 320}, kLeft, {16, 320}},
    };
    for (const auto& c : cases) {
        const Position got = StepHero(g, c.from, c.f);
        EXPECT_EQ(got, c.to) << c.what << ": got " << got.x << "," << got.y;
    }
}

TEST(MapWalk, ReachabilityStopsAtWallsAndRecordsFacing) {
    Layer g = OpenField();
    for (int y = 0; y < kMapSize; ++y) g[y][20] = kWall;  // a wall from top to bottom
    Reachability r(g, {320, 320}, [](Position) { return false; });
    EXPECT_TRUE(r.Reached({320, 320}));
    EXPECT_TRUE(r.Reached({576, 320}));   // body 608..639, right next to the wall
    EXPECT_FALSE(r.Reached({592, 320}));  // would overlap column 20
    EXPECT_FALSE(r.Reached({800, 320}));  // beyond the wall
    EXPECT_EQ(r.Frames({352, 320}), 2);
    EXPECT_TRUE(r.CanFace({576, 320}, kRight));  // pressing right against the wall turns him
}

TEST(MapWalk, BodyOutOfViewAtTheCameraClamps) {
    // The camera stops at 32 .. 1312 across and 32 .. 1472 down; the play area
    // shows map pixels camera + 64 .. + 639 across and camera + 64 .. + 383 down.
    struct Case {
        Position p;
        bool left, right, up, down;
    } cases[] = {
        {{1000, 1000}, false, false, false, false},  // mid-map: the camera follows
        {{64, 320}, false, false, false, false},     // body from x 96, the first pixel shown
        {{48, 320}, true, false, false, false},
        {{1888, 320}, false, false, false, false},  // body to x 1951, the last pixel shown
        {{1904, 320}, false, true, false, false},
        {{320, 64}, false, false, false, false},
        {{320, 48}, false, false, true, false},
        {{320, 1792}, false, false, false, false},  // body to y 1855
        {{320, 1808}, false, false, false, true},
        {{16, 2016}, true, false, false, true},
    };
    for (const auto& c : cases) {
        const OutOfView got = BodyOutOfView(c.p);
        EXPECT_EQ(got.left, c.left) << c.p.x << "," << c.p.y;
        EXPECT_EQ(got.right, c.right) << c.p.x << "," << c.p.y;
        EXPECT_EQ(got.up, c.up) << c.p.x << "," << c.p.y;
        EXPECT_EQ(got.down, c.down) << c.p.x << "," << c.p.y;
    }
}

TEST(MapFile, EncodesTheHeaderAndRowOrder) {
    MapLayers m;
    m.ground[1][2] = 0x1234;  // row 1, column 2
    m.event[63][63] = 0xBEEF;
    const auto bytes = EncodeFmf(m);
    ASSERT_EQ(bytes.size(), 24596u);
    const uint8_t header[20] = {'F', 'M', 'F', '_', 0x00, 0x60, 0, 0, 64, 0, 0, 0, 64, 0, 0, 0, 32, 32, 3, 16};
    for (int i = 0; i < 20; ++i) EXPECT_EQ(bytes[i], header[i]) << "header byte " << i;
    EXPECT_EQ(bytes[20 + 2 * (64 * 1 + 2)], 0x34);
    EXPECT_EQ(bytes[20 + 2 * (64 * 1 + 2) + 1], 0x12);
    EXPECT_EQ(bytes[24594], 0xEF);
    MapLayers back;
    std::string error;
    ASSERT_TRUE(DecodeFmf(bytes, back, error)) << error;
    EXPECT_EQ(back.ground[1][2], 0x1234);

    auto shorter = bytes;
    shorter.pop_back();
    EXPECT_FALSE(DecodeFmf(shorter, back, error));
    auto bad_layers = bytes;
    bad_layers[18] = 2;
    EXPECT_FALSE(DecodeFmf(bad_layers, back, error));
}

TEST(MapCatalogue, RejectsMalformedLines) {
    TileCatalogue t;
    std::string error;
    EXPECT_TRUE(ParseCatalogue("# c\nground 257 grass green\noverlay 0 empty none\n", t, error)) << error;
    EXPECT_EQ(t.ground.at("grass"), 257);
    const char* bad[] = {
        "ground 257 grass\nground 258 grass\n",  // name twice
        "ground 257 grass\nground 257 lawn\n",   // value twice
        "ground x grass\n",                      // not a number
        "ground 70000 grass\n",                  // out of range
        "roof 80 red\n",                         // unknown kind
    };
    for (const char* text : bad) EXPECT_FALSE(ParseCatalogue(text, t, error)) << text;
}

const char* kTestTiles =
    "ground 16 rock r\nground 1 water w\nground 257 grass g\nground 258 grass_2 g\nground 256 door d\n"
    "ground 48 house_wall w\n"
    "ground 80 roof_tl x\nground 81 roof_t x\nground 82 roof_tr x\nground 83 roof_l x\nground 84 roof_m x\n"
    "ground 85 roof_r x\nground 86 roof_bl x\nground 87 roof_b x\nground 88 roof_br x\n"
    "ground 3 shore_n x\nground 4 shore_s x\nground 5 shore_w x\nground 6 shore_e x\nground 7 shore_nw x\n"
    "ground 8 shore_ne x\nground 9 shore_sw x\nground 10 shore_se x\nground 11 shore_in_nw x\n"
    "ground 12 shore_in_ne x\nground 13 shore_in_sw x\nground 14 shore_in_se x\nground 32 tree_trunk x\n"
    "overlay 0 empty x\noverlay 1 tree_top x\noverlay 5 eave_red_l x\noverlay 6 eave_red_m x\n"
    "overlay 7 eave_red_r x\n";

// The four quarters of a range's plain drawing, which every range case needs.
const char* kRangeQuarters =
    "ground 18 mountain x\nground 181 mountain_q1 x\nground 194 mountain_q2 x\nground 195 mountain_q3 x\n";

// A cell of a compiled fixture and the ground value it must hold.
struct CellCase {
    const char* what;
    int x, y;
    uint16_t value;
};

template <size_t N, typename Ground>
void ExpectCells(const Ground& g, const CellCase (&cases)[N]) {
    for (const CellCase& c : cases) EXPECT_EQ(g[c.y][c.x], c.value) << c.what;
}

// A source whose grid is grass with the given rows pasted at the top-left.
std::string Source(const std::vector<std::string>& top, const std::string& legend_extra = "",
                   const std::string& actors = "") {
    std::string s =
        "map 2\nlegend\n . grass\n r rock\n T tree_trunk above=tree_top\n ~ water shore\n"
        " R box=roof\n W house_wall eave=red\n D door event=130 eave=red\n" +
        legend_extra + "end\nground\n";
    for (int y = 0; y < 64; ++y) {
        std::string row(64, '.');
        if (y < static_cast<int>(top.size())) row.replace(0, top[y].size(), top[y]);
        s += row + "\n";
    }
    return s + "end\nactors\n" + actors + "end\n";
}

TEST(MapSource, BuildsRoofsShoresEavesAndTreeTops) {
    TileCatalogue t;
    std::string error;
    ASSERT_TRUE(ParseCatalogue(kTestTiles, t, error)) << error;
    CompiledMap m;
    ASSERT_TRUE(CompileMapSource(Source({"RRR....", "RRR.~~~", "WDW.~~~", "....~~~", "..T...."}), t, m, error))
        << error;
    const auto& g = m.layers.ground;
    EXPECT_EQ(g[0][0], 80);  // roof corners and edges by neighbours
    EXPECT_EQ(g[0][1], 81);
    EXPECT_EQ(g[1][2], 88);
    EXPECT_EQ(g[2][1], 256);
    EXPECT_EQ(m.layers.event[2][1], 130);  // the door carries its building number
    EXPECT_EQ(m.layers.event[2][0], 128);  // every other cell is a plain parameter
    EXPECT_EQ(m.layers.overlay[2][0], 5);  // eave run: left, middle over the door, right
    EXPECT_EQ(m.layers.overlay[2][1], 6);
    EXPECT_EQ(m.layers.overlay[2][2], 7);
    EXPECT_EQ(g[1][4], 7);  // water with land above and left: shore_nw
    EXPECT_EQ(g[2][5], 1);  // water all round: open water
    EXPECT_EQ(g[2][6], 6);  // land to the right: shore_e
    EXPECT_EQ(g[3][5], 4);  // land below: shore_s
    EXPECT_EQ(g[4][2], 32);
    EXPECT_EQ(m.layers.overlay[3][2], 1);  // the tree top hangs on the cell above the trunk
}

TEST(MapSource, VariantsAreDeterministicAndFollowWeights) {
    TileCatalogue t;
    std::string error;
    ASSERT_TRUE(ParseCatalogue(kTestTiles, t, error)) << error;
    std::string varied = Source({}, " , grass*3 grass_2\n");
    // Turn the whole grid into the variant character.
    for (size_t at = varied.find("ground\n") + 7, n = 0; n < 64; ++n, at += 65)
        varied.replace(at, 64, std::string(64, ','));
    CompiledMap a, b;
    ASSERT_TRUE(CompileMapSource(varied, t, a, error)) << error;
    ASSERT_TRUE(CompileMapSource(varied, t, b, error)) << error;
    EXPECT_EQ(EncodeFmf(a.layers), EncodeFmf(b.layers));
    int second = 0;
    for (const auto& row : a.layers.ground)
        for (uint16_t v : row) second += v == 258;
    EXPECT_GT(second, 4096 / 8);  // about a quarter of the cells
    EXPECT_LT(second, 4096 * 3 / 8);
}

TEST(MapSource, ObjectsTakeTheFloorAroundThemAndPathsTurnCorners) {
    TileCatalogue t;
    std::string error;
    const std::string tiles = std::string(kTestTiles) +
                              "ground 68 barrel x\nground 150 barrel_on_path x\nground 265 path x\n"
                              "ground 266 path_n x\nground 268 path_w x\nground 297 path_nw x\n"
                              "ground 315 path_in_se x\n";
    ASSERT_TRUE(ParseCatalogue(tiles, t, error)) << error;
    std::vector<std::string> top = {"......", ".====.", ".====.", ".==...", ".==...", "......",
                                    ".===..", ".=o=..", ".===..", "......", "....o."};
    CompiledMap m;
    ASSERT_TRUE(CompileMapSource(Source(top, " = path edges=path\n o barrel floor\n"), t, m, error)) << error;
    const auto& g = m.layers.ground;
    const CellCase cases[] = {
        {"outer corner: grass above and left", 1, 1, 297},
        {"grass above only", 2, 1, 266},
        {"inner corner where the path turns", 2, 2, 315},
        {"corner piece missing from the catalogue: the side piece", 1, 8, 268},
        {"a barrel in the path is drawn on the path", 2, 7, 150},
        {"the path beside it runs on under the barrel (no border)", 2, 6, 266},
        {"a barrel on grass without its own piece stays plain", 4, 10, 68},
    };
    ExpectCells(g, cases);
}

// A paved square joined to a street's group takes the street's kerbs where it
// meets grass, opens onto the street without a kerb between them, and an
// object standing on the square counts as the square, so no kerb rings it.
TEST(MapSource, AGroundJoiningAStreetTakesItsKerbsAndItsObjectsCountAsTheGroup) {
    TileCatalogue t;
    std::string error;
    const std::string tiles = std::string(kTestTiles) +
                              "ground 68 bench x\nground 149 bench_on_plaza x\nground 288 cobbles x\n"
                              "ground 277 cobbles_n x\nground 278 cobbles_s x\nground 279 cobbles_w x\n"
                              "ground 304 cobbles_e x\nground 290 plaza x\n";
    ASSERT_TRUE(ParseCatalogue(tiles, t, error)) << error;
    const std::vector<std::string> top = {"......", ".____.", ".+++++", ".++n++", ".+++++", "......"};
    CompiledMap m;
    ASSERT_TRUE(CompileMapSource(Source(top, " _ cobbles edges=cobbles\n + plaza edges=cobbles\n n bench floor\n"), t,
                                 m, error))
        << error;
    const auto& g = m.layers.ground;
    const CellCase cases[] = {
        {"the street opens onto the square: its kerb only toward the grass", 2, 1, 277},
        {"the square's west edge on grass: the street's kerb", 1, 3, 279},
        {"the square's east edge on grass", 5, 3, 304},
        {"the square's south edge on grass", 2, 4, 278},
        {"the bench is drawn on the square", 3, 3, 149},
        {"the square runs on under the bench: no kerb above it", 3, 2, 290},
        {"nor beside it", 2, 3, 290},
    };
    ExpectCells(g, cases);
}

// A stream two cells wide stepping aside needs a bank along one side and the
// far bank's corner in the same cell: the combined piece when the catalogue
// lists it, the side piece alone when not. A road runs onto a bridge without
// an edge toward it.
TEST(MapSource, StreamBendsTakeCombinedBanksAndRoadsRunOntoBridges) {
    const std::string combined =
        "ground 2 shore_w_in_ne x\nground 15 shore_w_in_se x\nground 31 shore_e_in_nw x\n"
        "ground 255 shore_e_in_sw x\n";
    const std::string roads = "ground 265 path x\nground 266 path_n x\nground 267 path_e x\nground 293 bridge_h x\n";
    const std::vector<std::string> top = {"..........", ".~~.....~~", ".~~.....~~", "..~~....~~",
                                          "..~~....~~", ".~~...",     ".~~...",     "......",
                                          "..~~..",     "==BB==",     "==BB==",     "..~~.."};
    const std::string legend = " = path edges=path\n B bridge_h wet\n";
    struct Case {
        const char* what;
        bool listed;
        int x, y;
        uint16_t value;
    } cases[] = {
        {"bank right, far corner bottom-left", true, 2, 2, 255},
        {"bank left, far corner top-right", true, 2, 3, 2},
        {"bank left, far corner bottom-right", true, 2, 4, 15},
        {"bank right, far corner top-left", true, 2, 5, 31},
        {"not listed: the bank on the right alone", false, 2, 2, 6},
        {"not listed: the bank on the left alone", false, 2, 3, 5},
        {"land on the bank's own corners: the side piece", true, 9, 2, 6},
        {"the road before the bridge: grass above only", true, 1, 9, 266},
        {"the road after the bridge: grass above only", true, 4, 9, 266},
        {"the bridge stays a bridge", true, 2, 9, 293},
    };
    for (const bool listed : {true, false}) {
        TileCatalogue t;
        std::string error;
        ASSERT_TRUE(ParseCatalogue(std::string(kTestTiles) + roads + (listed ? combined : ""), t, error)) << error;
        CompiledMap m;
        ASSERT_TRUE(CompileMapSource(Source(top, legend), t, m, error)) << error;
        for (const auto& c : cases) {
            if (c.listed != listed && c.y < 9) continue;  // the road cases hold either way
            EXPECT_EQ(m.layers.ground[c.y][c.x], c.value) << c.what << (listed ? "" : " (combined pieces not listed)");
        }
    }
}

// A lake whose bank steps one cell over each row takes the straight-cut
// corner pieces along the slant (when listed), so the shore reads as one
// slanting line; a square corner of a lake keeps its rounded piece.
TEST(MapSource, SlantingShoresTakeStraightCutCorners) {
    const std::string cuts =
        "ground 66 shore_d_nw x\nground 67 shore_d_ne x\nground 69 shore_d_sw x\nground 45 shore_d_se x\n";
    // Rows: a diamond of water (every corner on a slant) and, right of it, a
    // square pond.
    const std::vector<std::string> top = {"...........", "...~~......", "..~~~~..~~~",
                                          ".~~~~~~.~~~", "..~~~~..~~~", "...~~......"};
    const CellCase listed[] = {
        {"slant top-left: land above and left", 3, 1, 66},    {"slant top-right: land above and right", 4, 1, 67},
        {"slant bottom-left: land below and left", 3, 5, 69}, {"slant bottom-right", 4, 5, 45},
        {"the diamond's tip, land on three sides", 1, 3, 7},  {"square pond's corner stays round", 8, 2, 7},
        {"square pond's far corner stays round", 10, 4, 10},
    };
    TileCatalogue t;
    std::string error;
    ASSERT_TRUE(ParseCatalogue(std::string(kTestTiles) + cuts, t, error)) << error;
    CompiledMap m;
    ASSERT_TRUE(CompileMapSource(Source(top), t, m, error)) << error;
    ExpectCells(m.layers.ground, listed);
    // Without the pieces listed, the slant keeps the rounded corners.
    TileCatalogue plain;
    ASSERT_TRUE(ParseCatalogue(kTestTiles, plain, error)) << error;
    ASSERT_TRUE(CompileMapSource(Source(top), plain, m, error)) << error;
    EXPECT_EQ(m.layers.ground[1][3], 7);
    EXPECT_EQ(m.layers.ground[5][4], 10);
}

TEST(MapSource, RangesAreLaidInStaggeredQuartersWithWholeSummitsAndWalledBorders) {
    TileCatalogue t;
    std::string error;
    const std::string tiles = std::string(kTestTiles) + kRangeQuarters +
                              "ground 19 mountain_peak x\nground 196 mountain_peak_q1 x\n"
                              "ground 197 mountain_peak_q2 x\nground 198 mountain_peak_q3 x\n"
                              "ground 183 mountain_s x\nground 204 mountain_s_q3 x\n"
                              "ground 272 temple_floor x\nground 318 temple_floor_n x\n";
    ASSERT_TRUE(ParseCatalogue(tiles, t, error)) << error;
    std::vector<std::string> top = {"^^^A^^.", "^^^^^^.", "^^^^^^.", "^^^^^^.", ".......",
                                    ".......", "rrr....", "fff....", "f.f...."};
    CompiledMap m;
    ASSERT_TRUE(CompileMapSource(Source(top,
                                        " ^ mountain edges=mountain quad summit=A\n"
                                        " A mountain_peak edges=mountain quad\n"
                                        " f temple_floor edges=temple_floor walled\n"),
                                 t, m, error))
        << error;
    const auto& g = m.layers.ground;
    const CellCase cases[] = {
        {"top-left quarter", 0, 0, 18},
        {"top-right quarter", 1, 0, 181},
        {"bottom-left quarter", 0, 1, 194},
        {"bottom-right quarter", 1, 1, 195},
        {"the next row of peaks is set one cell over", 0, 2, 181},
        {"... and starts its top-left quarter there", 1, 2, 18},
        {"the summit's block: its top-left quarter", 2, 0, 19},
        {"the summit's block: the cell below the one marked", 3, 1, 198},
        {"the summit's block: bottom-left", 2, 1, 197},
        {"beyond the summit's block the range goes on bare", 4, 0, 18},
        {"foot of the range over its own quarter", 0, 3, 204},
        {"foot piece without a quarter of its own", 1, 3, 183},
        {"a floor under a wall takes its border", 1, 7, 318},
        {"grass beside a walled floor makes no border", 0, 8, 272},
    };
    ExpectCells(g, cases);
}

// Where a range meets things that are not its rock: an object standing on the
// ground (a rock laid as 'floor', a tree's trunk) shows grass round it, so the
// range takes its edge there; a plain wall lets it run on; a forest and a
// range both draw their edges where they meet; a summit marked on a block that
// an edge or another wall cuts into stays bare.
TEST(MapSource, RangesEndInTheirEdgesBesideObjectsAndForests) {
    TileCatalogue t;
    std::string error;
    const std::string tiles = std::string(kTestTiles) + kRangeQuarters +
                              "ground 19 mountain_peak x\nground 196 mountain_peak_q1 x\n"
                              "ground 197 mountain_peak_q2 x\nground 198 mountain_peak_q3 x\n"
                              "ground 182 mountain_n x\nground 183 mountain_s x\nground 184 mountain_w x\n"
                              "ground 185 mountain_e x\nground 191 mountain_in_ne x\nground 193 mountain_in_se x\n"
                              "ground 35 forest x\nground 36 forest_edge_s x\nground 170 forest_n x\n"
                              "ground 248 forest_w x\nground 249 forest_e x\n";
    ASSERT_TRUE(ParseCatalogue(tiles, t, error)) << error;
    // Columns 0..3 a range; column 4 plain walls (rocks) with a tree trunk in
    // row 2 and a rock standing on the grass in row 6; below, the range
    // widens round a forest (columns 5..7, rows 9..11); in row 14 a summit
    // is marked on a block the range's foot (row 15) cuts into, in row 12 on
    // a block holding a rock.
    std::vector<std::string> top = {"^^^^r",    "^^^^r",    "^^^^T",    "^^^^r",    "^^^^r",    "^^^^r",
                                    "^^^^o",    "^^^^^^^^", "^^^^^^^^", "^^^^^%%%", "^^^^^%%%", "^^^^^%%%",
                                    "A^^^^^^^", "^r^^^^^^", "^^^^^A^^", "^^^^^^^^"};
    CompiledMap m;
    ASSERT_TRUE(CompileMapSource(Source(top,
                                        " ^ mountain edges=mountain quad summit=A\n"
                                        " A mountain_peak edges=mountain quad\n"
                                        " o rock floor\n"
                                        " % forest south=forest_edge_s edges=forest\n"),
                                 t, m, error))
        << error;
    const auto& g = m.layers.ground;
    const CellCase cases[] = {
        {"a wall beside: the range runs on (a top-right quarter)", 3, 0, 181},
        {"a tree's trunk beside: the range's flank", 3, 2, 185},
        {"... and the grass corners above it", 3, 1, 193},
        {"... and below it", 3, 3, 191},
        {"walls all round: the range runs on", 3, 4, 181},
        {"a rock standing on the grass beside: the range's flank", 3, 6, 185},
        {"a forest below: the range's foot", 6, 8, 183},
        {"a forest beside: the range's flank", 4, 10, 185},
        {"a range above: the forest's crowns over the ground", 6, 9, 170},
        {"a range beside: the forest's edge", 5, 10, 248},
        {"a range below: the forest's trunks on the ground above the range's crest", 6, 11, 36},
        {"a summit whose block an edge cuts into stays bare", 5, 14, 18},
        {"... the other cells of that block too", 6, 14, 181},
        {"a summit whose block holds another wall stays bare", 0, 12, 18},
    };
    ExpectCells(g, cases);
}

// Water draws its bank inside its own cells and a building may stand clear of
// a range (`apart`): beside either, the range ends in its foot, flank or
// corner as beside grass, while a plain wall still lets it run on, and a
// forest (not a range) still runs on into water.
TEST(MapSource, RangesEndInTheirEdgesBesideWaterAndBuildingsStandingApart) {
    TileCatalogue t;
    std::string error;
    const std::string tiles = std::string(kTestTiles) + kRangeQuarters +
                              "ground 183 mountain_s x\nground 184 mountain_w x\n"
                              "ground 185 mountain_e x\nground 193 mountain_in_se x\nground 35 forest x\n"
                              "ground 170 forest_n x\nground 248 forest_w x\nground 249 forest_e x\n"
                              "ground 137 white_tower_top x\n";
    ASSERT_TRUE(ParseCatalogue(tiles, t, error)) << error;
    // Columns 0..3 a range with a stream beside it (4..5), a forest (7..8)
    // with another stream (9..10); below, a range over a tower standing
    // apart (E, columns 2..3) and over a plain wall (W, columns 6..7).
    std::vector<std::string> top = {"^^^^~~.%%~~", "^^^^~~.%%~~", "^^^^~~.%%~~", "^^^^~~.%%~~", "...........",
                                    "^^^^^^^^",    "^^^^^^^^",    "^^EE^^WW",    "^^EE^^WW",    "........"};
    CompiledMap m;
    ASSERT_TRUE(CompileMapSource(Source(top,
                                        " ^ mountain edges=mountain quad\n"
                                        " % forest edges=forest\n"
                                        " E white_tower_top apart\n"),
                                 t, m, error))
        << error;
    const auto& g = m.layers.ground;
    const CellCase cases[] = {
        {"water beside: the range's flank", 3, 1, 185},
        {"... all down the stream", 3, 2, 185},
        {"the water still draws its bank toward the rock", 4, 1, 5},
        {"a forest beside water runs on into it", 8, 1, 35},
        {"a building standing apart below: the range's foot over its top", 2, 6, 183},
        {"... along its whole top", 3, 6, 183},
        {"... to its left: the range's flank", 1, 7, 185},
        {"... to its right: the range's flank", 4, 7, 184},
        {"... at its corner: the grass corner", 1, 6, 193},
        {"a plain wall below: the range runs on (a top-right quarter)", 6, 6, 181},
        {"a plain wall beside: the range runs on (a bottom-left quarter)", 5, 7, 194},
        {"the building keeps its own tile", 2, 7, 137},
    };
    ExpectCells(g, cases);
}

// A range laid with two drawings of its blocks: each block is drawn whole
// from one of them (its quarters never mix the two), both show up, and a
// block that an edge cuts into keeps the first, whose edge pieces match it.
TEST(MapSource, RangeDrawingsArePickedForWholeBlocks) {
    TileCatalogue t;
    std::string error;
    const std::string tiles = std::string(kTestTiles) + kRangeQuarters +
                              "ground 27 mountain_twin x\nground 28 mountain_twin_q1 x\n"
                              "ground 23 mountain_twin_q2 x\nground 26 mountain_twin_q3 x\nground 183 mountain_s x\n";
    ASSERT_TRUE(ParseCatalogue(tiles, t, error)) << error;
    std::string source = Source({}, " ^ mountain mountain_twin edges=mountain quad\n");
    // Rows 0..39 range, the rest grass: row 39 is the range's foot.
    for (size_t at = source.find("ground\n") + 7, n = 0; n <= 39; ++n, at += 65)
        source.replace(at, 64, std::string(64, '^'));
    CompiledMap m;
    ASSERT_TRUE(CompileMapSource(source, t, m, error)) << error;
    const auto& g = m.layers.ground;
    auto twin = [](uint16_t v) { return v == 27 || v == 28 || v == 23 || v == 26; };
    int twins = 0, firsts = 0;
    for (int by = 0; by + 1 < 38; by += 2)
        for (int bx = (by >> 1) & 1; bx + 1 < 64; bx += 2) {
            const bool first = twin(g[by][bx]);
            for (int k = 1; k < 4; ++k)
                EXPECT_EQ(twin(g[by + k / 2][bx + k % 2]), first)
                    << "block at (" << bx << ", " << by << ") mixes drawings";
            (first ? twins : firsts) += 1;
        }
    EXPECT_GT(twins, 50) << "the second drawing is never picked";
    EXPECT_GT(firsts, 100) << "the first drawing is never picked";
    // Row 39 is the foot (edge pieces); the cells above it in row 38 share
    // their blocks with it and keep the first drawing.
    for (int x = 0; x < 64; ++x) {
        EXPECT_EQ(g[39][x], 183) << "cell (" << x << ", 39): the foot";
        EXPECT_FALSE(twin(g[38][x])) << "cell (" << x << ", 38) over the foot";
    }
}

// A range laid with three drawings: no block takes the drawing of the block
// on its left, and none the drawing of both blocks above it, which leaves a
// third one, so neighbours never repeat a peak; every drawing still shows up.
TEST(MapSource, NeighbouringRangeBlocksTakeDifferentDrawings) {
    TileCatalogue t;
    std::string error;
    const std::string tiles =
        std::string(kTestTiles) + kRangeQuarters +
        "ground 27 mountain_twin x\nground 28 mountain_twin_q1 x\n"
        "ground 23 mountain_twin_q2 x\nground 26 mountain_twin_q3 x\nground 112 mountain_low x\n"
        "ground 113 mountain_low_q1 x\nground 117 mountain_low_q2 x\nground 118 mountain_low_q3 x\n"
        "ground 183 mountain_s x\n";
    ASSERT_TRUE(ParseCatalogue(tiles, t, error)) << error;
    // Weighted as the shipped maps were before: the first drawing twice as
    // often, so a pick by place alone would often repeat it side by side.
    for (const char* legend : {" ^ mountain*2 mountain_twin mountain_low edges=mountain quad\n",
                               " ^ mountain mountain_twin mountain_low edges=mountain quad\n"}) {
        std::string source = Source({}, legend);
        for (size_t at = source.find("ground\n") + 7, n = 0; n <= 39; ++n, at += 65)
            source.replace(at, 64, std::string(64, '^'));
        CompiledMap m;
        ASSERT_TRUE(CompileMapSource(source, t, m, error)) << error;
        const auto& g = m.layers.ground;
        auto drawing = [&](int bx, int by) {
            const uint16_t v = g[by][bx];
            return v == 18 ? 0 : v == 27 ? 1 : v == 112 ? 2 : -1;
        };
        int seen[3] = {0, 0, 0};
        for (int by = 0; by + 1 < 38; by += 2)
            for (int bx = (by >> 1) & 1; bx + 1 < 64; bx += 2) {
                const int d = drawing(bx, by);
                ASSERT_GE(d, 0) << "block at (" << bx << ", " << by << ") is no drawing's top-left quarter";
                ++seen[d];
                if (bx >= 2) {
                    EXPECT_NE(d, drawing(bx - 2, by))
                        << legend << "block at (" << bx << ", " << by << ") repeats its left neighbour";
                }
                if (by >= 2 && bx >= 1 && bx + 2 < 64) {
                    EXPECT_FALSE(d == drawing(bx - 1, by - 2) && d == drawing(bx + 1, by - 2))
                        << legend << "block at (" << bx << ", " << by << ") repeats both blocks above it";
                }
            }
        for (int d = 0; d < 3; ++d) EXPECT_GT(seen[d], 60) << legend << "drawing " << d << " is hardly picked";
    }
}

TEST(MapSource, ForestTrunksStandOnlyOverFloors) {
    TileCatalogue t;
    std::string error;
    const std::string tiles = std::string(kTestTiles) + "ground 35 forest x\nground 36 forest_edge_s x\n";
    ASSERT_TRUE(ParseCatalogue(tiles, t, error)) << error;
    std::vector<std::string> top = {"%%%", "%%%", ".r%"};
    CompiledMap m;
    ASSERT_TRUE(CompileMapSource(Source(top, " % forest south=forest_edge_s\n"), t, m, error)) << error;
    const auto& g = m.layers.ground;
    EXPECT_EQ(g[1][0], 36) << "grass below: the trunks on the grass";
    EXPECT_EQ(g[1][1], 35) << "a rock below: the canopy runs on into it";
    EXPECT_EQ(g[1][2], 35) << "forest below: canopy";
    EXPECT_EQ(g[2][2], 36) << "the map's grass below the last row of the group";
}

// An object the maps only ever stand on a floor may have no tile of its own:
// each cell takes its NAME_on_FLOOR piece, and a cell whose piece is missing
// (or that has no floor beside it) is an error naming the legend line. Without
// 'floor', an unknown name is an error as before.
TEST(MapSource, ObjectsOnlyPlacedOnAFloorNeedNoTileOfTheirOwn) {
    TileCatalogue t;
    std::string error;
    ASSERT_TRUE(ParseCatalogue(std::string(kTestTiles) + "ground 150 barrel_on_path x\nground 144 barrel_on_grass x\n"
                                                         "ground 265 path x\n",
                               t, error))
        << error;
    // Line 10 of the source is the first extra legend line.
    const std::string legend = " = path\n o barrel floor\n";
    CompiledMap m;
    ASSERT_TRUE(CompileMapSource(Source({"=====", "==o==", "=====", ".....", "..o.."}, legend), t, m, error)) << error;
    EXPECT_EQ(m.layers.ground[1][2], 150) << "on the path";
    EXPECT_EQ(m.layers.ground[4][2], 144) << "on the grass";

    TileCatalogue path_only;
    ASSERT_TRUE(
        ParseCatalogue(std::string(kTestTiles) + "ground 150 barrel_on_path x\nground 265 path x\n", path_only, error))
        << error;
    struct Case {
        const char* what;
        std::string source;
        const char* expect;
    } cases[] = {
        {"standing on a floor whose piece is missing", Source({"===", "=o=", "===", "", "..o.."}, legend),
         "line 11: 'barrel' has no tile of its own and 'barrel_on_grass' is not in the catalogue (ground grid row 4 "
         "column 2)"},
        {"no floor beside it", Source({"rrr", "ror", "rrr"}, legend),
         "line 11: 'barrel' has no tile of its own and no floor is beside it (ground grid row 1 column 1)"},
        {"not marked 'floor'", Source({"=o="}, " = path\n o barrel\n"), "line 11: unknown ground tile 'barrel'"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(CompileMapSource(c.source, path_only, m, error)) << c.what;
        EXPECT_EQ(error, c.expect) << c.what;
    }
}

// The forest's edge pieces: inner corners round a clearing one cell wide, the
// rounded ends of tongues one cell wide, and the second drawing of a side
// mixed with the first along a long edge (the southern side, which has no
// second drawing, and the corners stay as they are).
TEST(MapSource, ForestsTakeInnerCornersTongueEndsAndSecondDrawings) {
    TileCatalogue t;
    std::string error;
    const std::string tiles =
        std::string(kTestTiles) +
        "ground 35 forest x\nground 36 forest_edge_s x\nground 170 forest_n x\nground 248 forest_w x\n"
        "ground 249 forest_e x\nground 250 forest_nw x\nground 251 forest_ne x\nground 252 forest_sw x\n"
        "ground 253 forest_se x\nground 64 forest_in_nw x\nground 65 forest_in_ne x\nground 68 forest_in_sw x\n"
        "ground 70 forest_in_se x\nground 71 forest_end_s x\nground 90 forest_end_n x\nground 91 forest_n_2 x\n"
        "ground 92 forest_w_2 x\nground 93 forest_e_2 x\nground 94 forest_end_e x\nground 139 forest_end_w x\n";
    ASSERT_TRUE(ParseCatalogue(tiles, t, error)) << error;
    // Columns 1..7, rows 1..5: a wood with a clearing at (4, 3). Columns
    // 11..15, rows 2..4: a wood with a tongue on each side. Rows 8 and 9: a
    // wood across the whole map.
    std::vector<std::string> top = {"................",
                                    ".%%%%%%%.....%..",
                                    ".%%%%%%%...%%%%%",
                                    ".%%%.%%%..%%%%%%%",
                                    ".%%%%%%%...%%%%%",
                                    ".%%%%%%%.....%..",
                                    "",
                                    "",
                                    std::string(64, '%'),
                                    std::string(64, '%')};
    CompiledMap m;
    ASSERT_TRUE(CompileMapSource(Source(top, " % forest south=forest_edge_s edges=forest\n"), t, m, error)) << error;
    const auto& g = m.layers.ground;
    const CellCase cases[] = {
        {"clearing at the lower right: inner corner", 3, 2, 70},
        {"clearing at the lower left: inner corner", 5, 2, 68},
        {"clearing at the upper right: inner corner", 3, 4, 65},
        {"clearing at the upper left: inner corner", 5, 4, 64},
        {"clearing below: the trunks", 4, 2, 36},
        {"tongue pointing up", 13, 1, 90},
        {"tongue pointing down", 13, 5, 71},
        {"tongue pointing left", 10, 3, 139},
        {"tongue pointing right", 16, 3, 94},
        {"a tongue's root with open ground at two diagonals stays canopy", 13, 2, 35},
        {"outer corner", 1, 1, 250},
        {"southern outer corner", 7, 5, 253},
    };
    ExpectCells(g, cases);
    int first = 0, second = 0;
    for (int x = 0; x < 64; ++x) {
        EXPECT_TRUE(g[8][x] == 170 || g[8][x] == 91) << "cell (" << x << ", 8) is not a northern side";
        (g[8][x] == 170 ? first : second) += 1;
        EXPECT_EQ(g[9][x], 36) << "cell (" << x << ", 9): the trunks";
    }
    EXPECT_GT(first, 16) << "the first drawing is never picked";
    EXPECT_GT(second, 16) << "the second drawing is never picked";
}

TEST(MapSource, ReportsFaultsWithTheirLine) {
    TileCatalogue t;
    std::string error;
    ASSERT_TRUE(ParseCatalogue(kTestTiles, t, error)) << error;
    struct Case {
        std::string source;
        const char* expect;
    } cases[] = {
        {Source({}, " x lava\n"), "unknown ground tile 'lava'"},
        {Source({"?"}), "not in the legend"},
        {Source({}, "", " chaser 1 type 0 at 10 10\n chaser 1 type 2 at 20 20\n"), "slot 1 used twice"},
        {Source({}, "", " wanderer 0 char 3 at 2 10\n"), "outside cells 4..59"},
        {Source({}, "", " wanderer 0 char 3 at 10 10\n wanderer 1 char 3 at 11 10\n"), "next to or on another"},
        {Source({}, "", " wanderer 0 char 15 at 10 10\n"), "out of range"},
        {"map 2\nground\n....\nend\n", "row has 4 characters"},
    };
    for (const auto& c : cases) {
        CompiledMap m;
        EXPECT_FALSE(CompileMapSource(c.source, t, m, error)) << c.expect;
        EXPECT_NE(error.find(c.expect), std::string::npos) << "got: " << error;
    }
    CompiledMap m;
    ASSERT_TRUE(
        CompileMapSource(Source({}, "", " chaser 3 type 5 at 10 12\n still 16 char 12 at 20 20\n"), t, m, error));
    EXPECT_EQ(m.layers.event[12][10], 21);
    EXPECT_EQ(m.layers.event[12][11], 131);
    EXPECT_EQ(m.layers.event[20][20], 44);
    EXPECT_EQ(m.layers.event[20][21], 144);
}

// The real maps, compiled from their sources, then broken one fault at a time.
class ShippedMaps : public ::testing::Test {
protected:
    static MapLayers Load(int n) {
        TileCatalogue t;
        std::string error;
        EXPECT_TRUE(LoadCatalogue(std::string(VELTRANE_SOURCE_DIR) + "/assets/tiles.txt", t, error)) << error;
        std::string text;
        char name[32];
        std::snprintf(name, sizeof name, "/assets/maps/map%03d.map", n);
        EXPECT_TRUE(ReadTextFile(std::string(VELTRANE_SOURCE_DIR) + name, text));
        CompiledMap m;
        EXPECT_TRUE(CompileMapSource(text, t, m, error)) << error;
        return m.layers;
    }
    static bool Mentions(const std::vector<std::string>& problems, const std::string& what) {
        for (const auto& p : problems)
            if (p.find(what) != std::string::npos) return true;
        return false;
    }
    static void FindDoor(const MapLayers& m, uint16_t building, int& x, int& y) {
        for (y = 0; y < kMapSize; ++y)
            for (x = 0; x < kMapSize; ++x)
                if (m.ground[y][x] == kDoorCode && m.event[y][x] == building) return;
        FAIL() << "no door " << building;
    }
    static MarkerInfo FindSlot(const MapLayers& m, int slot) {
        for (const auto& mk : ScanMarkers(m))
            if (mk.slot == slot) return mk;
        ADD_FAILURE() << "no slot " << slot;
        return {};
    }
};

TEST_F(ShippedMaps, AllPassAsWritten) {
    for (int n = 1; n <= 6; ++n) {
        const auto problems = CheckMap(n, Load(n));
        EXPECT_TRUE(problems.empty()) << "map " << n << ": " << (problems.empty() ? "" : problems.front());
    }
}

// A range's cell next to the ground must round that side or corner with one
// of its edge pieces: a plain quarter (or a piece rounding other sides) there
// shows a square notch of rock. Out in the country, water (its bank lies in
// its own cells) and the buildings and ruins standing before the ranges count
// as ground too: rock cut off along the cell line beside them reads as a
// straight wall.
TEST_F(ShippedMaps, RangesMeetTheGroundOnlyWithTheirEdges) {
    TileCatalogue t;
    std::string error;
    ASSERT_TRUE(LoadCatalogue(std::string(VELTRANE_SOURCE_DIR) + "/assets/tiles.txt", t, error)) << error;
    for (int n = 1; n <= 4; ++n) {
        const MapLayers m = Load(n);
        int cells = 0;
        for (int y = 0; y < kMapSize; ++y)
            for (int x = 0; x < kMapSize; ++x) {
                std::string name = t.ground_name.at(m.ground[y][x]);
                if (name.rfind("mountain", 0) != 0) continue;
                ++cells;
                if (name.size() > 3 && name.compare(name.size() - 3, 2, "_q") == 0) name.resize(name.size() - 3);
                for (const char* kind : {"mountain_peak", "mountain_brow", "mountain"})
                    if (name.rfind(kind, 0) == 0) {
                        name.erase(0, std::string(kind).size());
                        break;
                    }
                // name is now "", "_n", "_nw", "_in_nw", ...: the sides it rounds.
                const bool inner = name.rfind("_in_", 0) == 0;
                const std::string sides = inner ? "" : name.empty() ? "" : name.substr(1);
                const std::string corner = inner ? name.substr(4) : "";
                static const struct {
                    int dx, dy;
                    const char* way;
                } kAround[] = {{0, -1, "n"},   {0, 1, "s"},   {-1, 0, "w"},  {1, 0, "e"},
                               {-1, -1, "nw"}, {1, -1, "ne"}, {-1, 1, "sw"}, {1, 1, "se"}};
                for (const auto& a : kAround) {
                    const int nx = x + a.dx, ny = y + a.dy;
                    if (nx < 0 || ny < 0 || nx >= kMapSize || ny >= kMapSize) continue;
                    if (m.ground[ny][nx] < 256) {
                        const std::string& beside = t.ground_name.at(m.ground[ny][nx]);
                        bool standsClear = false;
                        for (const char* kind : {"water", "shore_", "temple_", "white_tower_", "cliff_", "ruin_wall"})
                            standsClear |= beside.rfind(kind, 0) == 0;
                        if (n == 1 || !standsClear) continue;
                    }
                    const std::string way = a.way;
                    const bool rounded = way.size() == 1 ? sides.find(way) != std::string::npos
                                                         : corner == way || sides.find(way[0]) != std::string::npos ||
                                                               sides.find(way[1]) != std::string::npos;
                    EXPECT_TRUE(rounded) << "map " << n << ": " << t.ground_name.at(m.ground[y][x]) << " at (" << x
                                         << ", " << y << ") meets the ground to its " << way;
                }
            }
        EXPECT_GT(cells, 0) << "map " << n << " has no range";
    }
}

// The town's mine hill is bare rock (snow on a hill inside a town reads
// wrong), and its last row rolls over the mine's cliff instead of meeting it
// in a straight cut.
// Where a lake's or a river's bank steps one cell over each row, its outer
// corners are cut straight across: a rounded corner there, with water at a
// corner cell along the slant, draws the bank as a staircase.
TEST_F(ShippedMaps, ShoresShowNoStairsOnTheirSlants) {
    TileCatalogue t;
    std::string error;
    ASSERT_TRUE(LoadCatalogue(std::string(VELTRANE_SOURCE_DIR) + "/assets/tiles.txt", t, error)) << error;
    const struct {
        const char* name;
        int dx, dy;
    } corners[] = {{"shore_nw", 1, -1}, {"shore_ne", 1, 1}, {"shore_sw", 1, 1}, {"shore_se", 1, -1}};
    for (int n = 1; n <= 3; ++n) {
        const MapLayers m = Load(n);
        auto wet = [&](int x, int y) {
            if (x < 0 || y < 0 || x >= kMapSize || y >= kMapSize) return false;
            const std::string& name = t.ground_name.at(m.ground[y][x]);
            return name.rfind("water", 0) == 0 || name.rfind("shore_", 0) == 0;
        };
        int slants = 0;
        for (int y = 0; y < kMapSize; ++y)
            for (int x = 0; x < kMapSize; ++x) {
                const std::string& name = t.ground_name.at(m.ground[y][x]);
                if (name.rfind("shore_d_", 0) == 0) ++slants;
                for (const auto& c : corners)
                    if (name == c.name)
                        EXPECT_FALSE(wet(x + c.dx, y + c.dy) || wet(x - c.dx, y - c.dy))
                            << "map " << n << ": " << name << " at " << x << "," << y << " steps like a stair";
            }
        EXPECT_GT(slants, 0) << "map " << n << " has no slanting shore";
    }
}

// The town's wall reads as a wall on every side: the west and east runs show
// their walkway, merlons and inner face, broken by towers whose faces look
// into the town, and the south run its face below its top, as the north run
// does beside the gate.
TEST_F(ShippedMaps, EveryRunOfTheTownWallHasAFace) {
    TileCatalogue t;
    std::string error;
    ASSERT_TRUE(LoadCatalogue(std::string(VELTRANE_SOURCE_DIR) + "/assets/tiles.txt", t, error)) << error;
    const MapLayers m = Load(1);
    auto name = [&](int x, int y) { return t.ground_name.at(m.ground[y][x]); };
    // A tower standing out of a side wall shows its top over its face.
    auto tower = [&](int x, int y) {
        return (name(x, y) == "town_wall_top" && name(x, y + 1) == "town_wall_tower") ||
               (name(x, y) == "town_wall_tower" && name(x, y - 1) == "town_wall_top");
    };
    int towers = 0;
    for (int y = 6; y < 57; ++y) {
        towers += tower(5, y) + tower(58, y);
        EXPECT_TRUE(name(5, y) == "town_wall_side_w" || tower(5, y)) << "west wall at row " << y;
        EXPECT_TRUE(name(58, y) == "town_wall_side_e" || tower(58, y)) << "east wall at row " << y;
    }
    EXPECT_GT(towers, 0) << "the side walls have no towers";
    for (int x = 5; x <= 58; ++x) {
        EXPECT_EQ(name(x, 57), "town_wall_top") << "south wall at column " << x;
        EXPECT_EQ(name(x, 58), "town_wall") << "south wall's face at column " << x;
    }
    for (int x = 6; x < 58; ++x)
        if (name(x, 4) == "town_wall_top")
            EXPECT_TRUE(name(x, 5) == "town_wall" || name(x, 5) == "town_wall_tower") << "north wall at column " << x;
}

// The temple's columns, the closing room's columns and the goddess stand two
// cells tall: over each one's cell the overlay holds its upper half, drawn
// over the characters, so a monster behind it is hidden rather than seeming
// to stand on a stump.
TEST_F(ShippedMaps, TallObjectsCarryTheirUpperHalfOnTheOverlay) {
    TileCatalogue t;
    std::string error;
    ASSERT_TRUE(LoadCatalogue(std::string(VELTRANE_SOURCE_DIR) + "/assets/tiles.txt", t, error)) << error;
    const struct {
        const char* ground;
        const char* top;
    } tall[] = {{"temple_pillar", "temple_pillar_top"},
                {"closing_pillar", "closing_pillar_top"},
                {"temple_goddess", "temple_goddess_top"}};
    int found = 0;
    for (int n = 4; n <= 6; ++n) {
        const MapLayers m = Load(n);
        for (int y = 1; y < kMapSize; ++y)
            for (int x = 0; x < kMapSize; ++x)
                for (const auto& o : tall) {
                    if (t.ground_name.at(m.ground[y][x]).rfind(o.ground, 0) != 0) continue;
                    ++found;
                    ASSERT_TRUE(t.HasOverlay(o.top)) << o.top;
                    EXPECT_EQ(m.overlay[y - 1][x], t.overlay.at(o.top))
                        << "map " << n << ": " << o.ground << " at " << x << "," << y << " has no upper half";
                }
    }
    EXPECT_GT(found, 20);
}

TEST_F(ShippedMaps, TheMineHillIsBareRockOverItsCliff) {
    TileCatalogue t;
    std::string error;
    ASSERT_TRUE(LoadCatalogue(std::string(VELTRANE_SOURCE_DIR) + "/assets/tiles.txt", t, error)) << error;
    const MapLayers m = Load(1);
    int overCliff = 0;
    for (int y = 1; y < kMapSize; ++y)
        for (int x = 0; x < kMapSize; ++x) {
            const std::string& name = t.ground_name.at(m.ground[y][x]);
            EXPECT_NE(name.rfind("mountain_peak", 0), 0u) << "snow at (" << x << ", " << y << ")";
            if (name != "cliff_face" && name != "mine_closed") continue;
            const std::string& above = t.ground_name.at(m.ground[y - 1][x]);
            if (above.rfind("mountain", 0) != 0 && above != "mine_lintel") continue;
            ++overCliff;
            // Only where the hill ends beside the road may its flank stand on the cliff.
            const bool end = above.find("_w") != std::string::npos || above.find("_e") != std::string::npos;
            EXPECT_TRUE(above.rfind("mountain_brow", 0) == 0 || above == "mine_lintel" || end)
                << above << " over the cliff at (" << x << ", " << y - 1 << ")";
        }
    EXPECT_GT(overCliff, 5) << "the hill stands over its cliff";
}

// The white tower and the thieves' cliff on map 4 are put together from
// their pieces the way they are drawn: the tower's lit corner on its left
// side and its shaded corner on its right, one row of battlements over the
// shaft, the gate over the way in; the cliff with one top row over its face
// and the hideout's mouth in the face's last row, opening onto the ground.
TEST_F(ShippedMaps, TheWhiteTowerAndTheHideoutAreBuiltFromTheirPieces) {
    TileCatalogue t;
    std::string error;
    ASSERT_TRUE(LoadCatalogue(std::string(VELTRANE_SOURCE_DIR) + "/assets/tiles.txt", t, error)) << error;
    const MapLayers m = Load(4);
    auto name = [&](int x, int y) -> std::string {
        if (x < 0 || y < 0 || x >= kMapSize || y >= kMapSize) return "";
        return t.ground_name.at(m.ground[y][x]);
    };
    auto tower = [&](int x, int y) { return name(x, y).rfind("white_tower_", 0) == 0; };
    auto face = [&](int x, int y) { return name(x, y) == "cliff_face" || name(x, y) == "hideout_entrance"; };
    auto floor = [&](int x, int y) { return m.ground[y][x] > 256; };
    enum Need { kTower, kNotTower, kShaft, kFace, kNotCliffTop, kCliff, kFloor };
    auto holds = [&](Need need, int x, int y) {
        switch (need) {
            case kTower: return tower(x, y);
            case kNotTower: return !tower(x, y);
            case kShaft: return tower(x, y) && name(x, y) != "white_tower_top";
            case kFace: return face(x, y);
            case kNotCliffTop: return name(x, y) != "cliff_top";
            case kCliff: return face(x, y) || name(x, y) == "cliff_top";
            case kFloor: return floor(x, y);
        }
        return false;
    };
    struct Case {
        const char* piece;
        int dx, dy;
        Need need;
        const char* why;
    } cases[] = {
        {"white_tower_wall_l", -1, 0, kNotTower, "the lit corner is the tower's left side"},
        {"white_tower_wall_l", 1, 0, kTower, "the lit corner turns into the face"},
        {"white_tower_wall_r", 1, 0, kNotTower, "the shaded corner is the tower's right side"},
        {"white_tower_wall_r", -1, 0, kTower, "the shaded corner turns into the face"},
        {"white_tower_wall", -1, 0, kTower, "the face lies between the corners"},
        {"white_tower_wall", 1, 0, kTower, "the face lies between the corners"},
        {"white_tower_window", -1, 0, kTower, "windows sit in the face"},
        {"white_tower_window", 1, 0, kTower, "windows sit in the face"},
        {"white_tower_top", 0, -1, kNotTower, "one row of battlements, nothing of the tower above it"},
        {"white_tower_top", 0, 1, kShaft, "the battlements stand on the shaft"},
        {"white_tower_gate", 0, 1, kFloor, "the gate opens onto the ground"},
        {"white_tower_gate", 0, -1, kShaft, "the gate is in the shaft"},
        {"cliff_top", 0, 1, kFace, "the cliff's top stands over its face"},
        {"cliff_top", 0, -1, kNotCliffTop, "a cliff has one top row"},
        {"hideout_entrance", 0, 1, kFloor, "the hideout opens onto the ground"},
        {"hideout_entrance", 0, -1, kCliff, "the hideout is in the cliff"},
    };
    std::map<std::string, int> seen;
    for (int y = 1; y + 1 < kMapSize; ++y)
        for (int x = 1; x + 1 < kMapSize; ++x)
            for (const Case& c : cases) {
                if (name(x, y) != c.piece) continue;
                ++seen[c.piece];
                EXPECT_TRUE(holds(c.need, x + c.dx, y + c.dy)) << c.piece << " at (" << x << ", " << y << "): " << c.why
                                                               << "; beside it lies " << name(x + c.dx, y + c.dy);
            }
    for (const Case& c : cases) EXPECT_GT(seen[c.piece], 0) << "map 4 has no " << c.piece;
}

TEST_F(ShippedMaps, TempleFrontShowsTheClosedDoorWhereTheKeyOpensIt) {
    // The key swaps (13, 8) and (13, 9) for the arch (78) and the floor (272):
    // the file must show the shut door in exactly those cells.
    TileCatalogue t;
    std::string error;
    ASSERT_TRUE(LoadCatalogue(std::string(VELTRANE_SOURCE_DIR) + "/assets/tiles.txt", t, error)) << error;
    const MapLayers m = Load(4);
    EXPECT_EQ(m.ground[8][13], t.ground.at("temple_door_closed_top"));
    EXPECT_EQ(m.ground[9][13], t.ground.at("temple_door_closed_bottom"));
    EXPECT_EQ(t.ground.at("temple_wall_arch"), 78);
    EXPECT_EQ(t.ground.at("temple_floor"), 272);
}

// The temple's basins are laid of pieces chosen by their place: a piece's
// coping faces exactly the sides where the basin ends. The dark around the
// temple lies outside it: no black pocket is left shut inside the walls.
TEST_F(ShippedMaps, TempleBasinsAreWholeAndTheDarkLiesOutside) {
    TileCatalogue t;
    std::string error;
    ASSERT_TRUE(LoadCatalogue(std::string(VELTRANE_SOURCE_DIR) + "/assets/tiles.txt", t, error)) << error;
    const MapLayers m = Load(5);
    const std::string pool = "temple_pool_";
    auto name = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= kMapSize || y >= kMapSize) return std::string();
        auto it = t.ground_name.find(m.ground[y][x]);
        return it == t.ground_name.end() ? std::string() : it->second;
    };
    auto isPool = [&](int x, int y) { return name(x, y).rfind(pool, 0) == 0; };
    int pieces = 0;
    for (int y = 0; y < kMapSize; ++y)
        for (int x = 0; x < kMapSize; ++x) {
            if (!isPool(x, y)) continue;
            ++pieces;
            std::string want = std::string(!isPool(x, y - 1)   ? "t"
                                           : !isPool(x, y + 1) ? "b"
                                                               : "") +
                               (!isPool(x - 1, y)   ? "l"
                                : !isPool(x + 1, y) ? "r"
                                                    : "");
            EXPECT_EQ(name(x, y), pool + (want.empty() ? "m" : want)) << "basin piece at (" << x << ", " << y << ")";
            EXPECT_TRUE(isPool(x - 1, y) || isPool(x + 1, y)) << "basin one cell wide at (" << x << ", " << y << ")";
            EXPECT_TRUE(isPool(x, y - 1) || isPool(x, y + 1)) << "basin one cell high at (" << x << ", " << y << ")";
        }
    EXPECT_GE(pieces, 4 * 4) << "the temple's basins are not laid of their pieces";

    const uint16_t dark = t.ground.at("dark");
    std::vector<std::vector<bool>> outside(kMapSize, std::vector<bool>(kMapSize, false));
    std::vector<std::pair<int, int>> todo;
    for (int i = 0; i < kMapSize; ++i)
        for (auto [x, y] : {std::pair{i, 0}, {i, kMapSize - 1}, {0, i}, {kMapSize - 1, i}})
            if (m.ground[y][x] == dark && !outside[y][x]) outside[y][x] = true, todo.push_back({x, y});
    while (!todo.empty()) {
        auto [x, y] = todo.back();
        todo.pop_back();
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= kMapSize || ny >= kMapSize || outside[ny][nx] || m.ground[ny][nx] != dark)
                continue;
            outside[ny][nx] = true;
            todo.push_back({nx, ny});
        }
    }
    for (int y = 0; y < kMapSize; ++y)
        for (int x = 0; x < kMapSize; ++x)
            EXPECT_FALSE(m.ground[y][x] == dark && !outside[y][x])
                << "dark pocket inside the walls at (" << x << ", " << y << ")";
}

TEST_F(ShippedMaps, EachFaultIsCaught) {
    struct Case {
        const char* what;
        int map;
        void (*breakit)(MapLayers&);
        const char* expect;
    } cases[] = {
        {"north exit walled", 1, [](MapLayers& m) { m.ground[2][31] = kWall; }, "exit cell (31, 2)"},
        {"start column blocked", 1, [](MapLayers& m) { m.ground[7][32] = kWall; }, "walking straight up"},
        {"door with the wrong building", 1,
         [](MapLayers& m) {
             int x, y;
             FindDoor(m, 131, x, y);
             m.event[y][x] = 140;
         },
         "not a building of this map"},
        {"floor below a door is a door", 1,
         [](MapLayers& m) {
             int x, y;
             FindDoor(m, 128, x, y);
             m.ground[y + 1][x] = kDoorCode;
         },
         "the cell below"},
        {"door walled in", 3,
         [](MapLayers& m) {
             int x, y;
             FindDoor(m, 129, x, y);
             for (int dx = -1; dx <= 1; ++dx) m.ground[y + 1][x + dx] = kWall;
         },
         "cannot be entered"},
        {"townsperson missing", 1,
         [](MapLayers& m) {
             const auto s = FindSlot(m, 7);
             m.event[s.y][s.x] = 128;
         },
         "no townsperson in conversation slot 7"},
        {"slot cell wrong", 3,
         [](MapLayers& m) {
             const auto s = FindSlot(m, 2);
             m.event[s.y][s.x + 1] = 200;
         },
         "not 128 + a slot"},
        {"stray marker", 6, [](MapLayers& m) { m.event[30][30] = 70; }, "not an actor code"},
        {"temple door open in the file", 4, [](MapLayers& m) { m.ground[9][13] = 272; }, "must block"},
        {"chest walled in", 2,
         [](MapLayers& m) {
             const auto c = FindSlot(m, 16);
             for (int dy = -1; dy <= 1; ++dy)
                 for (int dx = -1; dx <= 1; ++dx)
                     if (dx || dy) m.ground[c.y + dy][c.x + dx] = kWall;
         },
         "cannot be examined"},
        {"monster row left empty", 5,
         [](MapLayers& m) {
             const auto s = FindSlot(m, 3);
             m.event[s.y][s.x] = 128;
         },
         "actor row 3 is empty"},
        {"townsperson on a hostile map", 2,
         [](MapLayers& m) {
             const auto s = FindSlot(m, 4);
             m.event[s.y][s.x] = 3;
         },
         "only monsters"},
        {"arrival on a wall", 3, [](MapLayers& m) { m.ground[48][3] = kWall; }, "arrival from map 2"},
        {"exit to the closing room sealed", 5,
         [](MapLayers& m) {
             m.ground[50][31] = kWall;
             m.ground[50][30] = kWall;
             m.ground[50][32] = kWall;
         },
         "to map 6 cannot be reached"},
        // Walkable ground the camera cannot show.
        {"road beside the north gate runs on past the exit row", 1,
         [](MapLayers& m) {
             for (int y = 0; y <= 2; ++y) m.ground[y][30] = kGrass;
         },
         "walks out of view at x 928"},
        {"grass beside the grassland's south exit", 2, [](MapLayers& m) { m.ground[58][26] = kGrass; },
         "past the bottom edge"},
        {"grassland's east edge walkable", 2, [](MapLayers& m) { m.ground[20][61] = kGrass; }, "past the right edge"},
        {"village's bottom edge walkable", 3, [](MapLayers& m) { m.ground[58][30] = kGrass; }, "past the bottom edge"},
        {"a chest seals the only way", 5,
         [](MapLayers& m) {
             // Move the bell's chest into the one-cell door of the sanctum's exit.
             const auto c = FindSlot(m, 16);
             m.event[c.y][c.x] = m.event[c.y][c.x + 1] = 128;
             m.event[50][31] = 44;
             m.event[50][32] = 128 + 16;
         },
         "to map 6 cannot be reached"},
        // Monsters waiting where the hero comes in.
        {"monster beside the temple's arrival", 5,
         [](MapLayers& m) {
             const auto s = FindSlot(m, 0);
             m.event[s.y][s.x] = m.event[s.y][s.x + 1] = 128;
             m.event[9][26] = 16 + 5;
             m.event[9][27] = 128;
         },
         "slot 0 at (26, 9) starts within 3 cells of the arrival from map 4 at (29, 6)"},
        {"monster by the grassland's east exit", 2,
         [](MapLayers& m) {
             const auto s = FindSlot(m, 9);
             m.event[s.y][s.x] = m.event[s.y][s.x + 1] = 128;
             m.event[33][58] = 16 + 2;
             m.event[33][59] = 128 + 9;
         },
         "slot 9 at (58, 33) starts within 3 cells of the exit cell to map 3 at (61, 36)"},
    };
    for (const auto& c : cases) {
        MapLayers m = Load(c.map);
        c.breakit(m);
        const auto problems = CheckMap(c.map, m);
        EXPECT_TRUE(Mentions(problems, c.expect))
            << c.what << ": expected '" << c.expect << "', got " << problems.size() << " problems"
            << (problems.empty() ? "" : ", first: " + problems.front());
    }
}

}  // namespace
