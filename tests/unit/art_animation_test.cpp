// The moving pictures of the enhanced presentation: the extra frames of the
// ground move water, the fountain and flames and nothing else; water keeps
// joining its neighbours in every frame; the four-step walk is the sheets'
// own steps plus a passing step lifted off its shadow; the title's twinkle
// touches the stars and the glitter, never the menu.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "art_picture.h"

namespace {

using art_files::Load;
using art_files::Picture;

constexpr int kExtraFrames = 3;

struct Ground {
    int value;
    std::string name;
};

std::vector<Ground> GroundCatalogue() {
    std::vector<Ground> out;
    std::ifstream f(std::string(VELTRANE_SOURCE_DIR) + "/assets/tiles.txt");
    std::string line, layer;
    while (std::getline(f, line)) {
        std::istringstream in(line.substr(0, line.find('#')));
        Ground g;
        if (in >> layer >> g.value >> g.name && layer == "ground") out.push_back(g);
    }
    return out;
}

bool SameRect(const Picture& a, int ax, int ay, const Picture& b, int bx, int by, int w, int h) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int k = 0; k < 3; ++k)
                if (a.at(ax + x, ay + y)[k] != b.at(bx + x, by + y)[k]) return false;
    return true;
}

// Frame f (0 the still sheet) of the ground square of value v: its top-left corner.
struct GroundFrames {
    Picture still = Load("Tile001");
    Picture extra = Load("res/Anim_tiles.bmp");
    const Picture& sheet(int f) const { return f ? extra : still; }
    int x(int v) const { return (v % 16) * 32; }
    int y(int v, int f) const { return (v / 16) * 32 + (f ? (f - 1) * still.height : 0); }
};

TEST(ArtAnimation, GroundFramesMoveWaterAndFlamesAndNothingElse) {
    GroundFrames g;
    ASSERT_TRUE(g.still.ok) << g.still.error;
    ASSERT_TRUE(g.extra.ok) << g.extra.error;
    ASSERT_EQ(g.extra.width, g.still.width);
    ASSERT_EQ(g.extra.height, kExtraFrames * g.still.height);
    // Open water, pools, the fountain and every fire change in every frame; a shore
    // changes only where its ripples are not under the bank, so it may stay still.
    const std::regex moving(".*(water|temple_pool|fountain|torch|brazier|candle_stand|altar|town_wall_tower).*");
    const std::regex shore("shore_.*");
    int moving_seen = 0;
    for (const Ground& t : GroundCatalogue()) {
        SCOPED_TRACE(t.name);
        if (std::regex_match(t.name, shore)) continue;
        const bool moves = std::regex_match(t.name, moving);
        moving_seen += moves;
        // Every frame against the next, the last against the still one: a loop with no
        // frame repeated next to itself.
        for (int f = 0; f <= kExtraFrames; ++f) {
            const int next = (f + 1) % (kExtraFrames + 1);
            const bool same = SameRect(g.sheet(f), g.x(t.value), g.y(t.value, f), g.sheet(next), g.x(t.value),
                                       g.y(t.value, next), 32, 32);
            EXPECT_EQ(same, !moves) << "frame " << f << " against frame " << next;
        }
    }
    EXPECT_GE(moving_seen, 20);  // the water, the pools, the fountain and the fires were all there
}

TEST(ArtAnimation, OpenWaterKeepsItsBordersInEveryFrame) {
    GroundFrames g;
    ASSERT_TRUE(g.extra.ok) << g.extra.error;
    for (const Ground& t : GroundCatalogue()) {
        if (t.name != "water" && t.name != "water_2" && t.name != "temple_pool_m") continue;
        SCOPED_TRACE(t.name);
        for (int f = 1; f <= kExtraFrames; ++f) {
            const int x = g.x(t.value), y0 = g.y(t.value, 0), yf = g.y(t.value, f);
            EXPECT_TRUE(SameRect(g.still, x, y0, g.extra, x, yf, 32, 2)) << "top, frame " << f;
            EXPECT_TRUE(SameRect(g.still, x, y0 + 30, g.extra, x, yf + 30, 32, 2)) << "bottom, frame " << f;
            EXPECT_TRUE(SameRect(g.still, x, y0, g.extra, x, yf, 2, 32)) << "left, frame " << f;
            EXPECT_TRUE(SameRect(g.still, x + 30, y0, g.extra, x + 30, yf, 2, 32)) << "right, frame " << f;
        }
    }
}

// The rows of a 64x64 cell holding anything but the transparent white.
int TopRow(const Picture& p, int cx, int cy) {
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if (!p.white(cx + x, cy + y)) return y;
    return 64;
}
int BottomRow(const Picture& p, int cx, int cy) {
    for (int y = 63; y >= 0; --y)
        for (int x = 0; x < 64; ++x)
            if (!p.white(cx + x, cy + y)) return y;
    return -1;
}

TEST(ArtAnimation, WalkSheetsStepLeftPassRightPassWithABob) {
    struct Case {
        const char* classic;
        const char* walk;
        int characters;
    };
    for (const Case& c : {Case{"res/ImageList_char000.bmp", "res/Walk_char000.bmp", 1},
                          Case{"res/ImageList_char001.bmp", "res/Walk_char001.bmp", 16}}) {
        SCOPED_TRACE(c.walk);
        Picture classic = Load(c.classic), walk = Load(c.walk);
        ASSERT_TRUE(classic.ok) << classic.error;
        ASSERT_TRUE(walk.ok) << walk.error;
        ASSERT_EQ(walk.width, 16 * 64);
        ASSERT_EQ(walk.height, c.characters * 64);
        for (int n = 0; n < c.characters; ++n)
            for (int facing = 0; facing < 4; ++facing) {
                SCOPED_TRACE("character " + std::to_string(n) + " facing " + std::to_string(facing));
                auto classic_cell = [&](int phase, int& x, int& y) {
                    const int index = 36 * (n / 3) + 4 * (n % 3) + phase + facing;
                    x = index % 12 * 64;
                    y = index / 12 * 64;
                };
                int sx, sy, lx, ly, rx, ry;
                classic_cell(0, sx, sy);
                classic_cell(12, lx, ly);
                classic_cell(24, rx, ry);
                const int wy = n * 64;
                auto step_x = [&](int step) { return (4 * step + facing) * 64; };
                // Steps 0 and 2 are the sheets' own left and right foot.
                EXPECT_TRUE(SameRect(walk, step_x(0), wy, classic, lx, ly, 64, 64));
                EXPECT_TRUE(SameRect(walk, step_x(2), wy, classic, rx, ry, 64, 64));
                // Steps 1 and 3 pass with the body a pixel higher and the shadow where it was.
                for (int step : {1, 3}) {
                    EXPECT_EQ(TopRow(walk, step_x(step), wy), TopRow(classic, sx, sy) - 1) << "step " << step;
                    EXPECT_EQ(BottomRow(walk, step_x(step), wy), BottomRow(classic, sx, sy)) << "step " << step;
                }
                EXPECT_TRUE(SameRect(walk, step_x(1), wy, walk, step_x(3), wy, 64, 64));
            }
    }
}

TEST(ArtAnimation, TitleTwinkleTouchesTheSkyAndTheLakeButNotTheMenu) {
    Picture title = Load("Title_bg0"), twinkle = Load("res/Anim_title.bmp");
    ASSERT_TRUE(title.ok) << title.error;
    ASSERT_TRUE(twinkle.ok) << twinkle.error;
    ASSERT_EQ(twinkle.width, 640);
    ASSERT_EQ(twinkle.height, kExtraFrames * 480);
    struct Area {
        const char* what;
        int x0, y0, x1, y1;
        bool touched;
    };
    const Area areas[] = {{"the stars", 0, 0, 640, 150, true},
                          {"the glitter on the lake", 380, 262, 520, 350, true},
                          {"the menu", 240, 360, 400, 464, false}};
    for (int f = 0; f < kExtraFrames; ++f)
        for (const Area& a : areas) {
            SCOPED_TRACE(std::string(a.what) + ", frame " + std::to_string(f + 1));
            int shown = 0, unchanged = 0;
            for (int y = a.y0; y < a.y1; ++y)
                for (int x = a.x0; x < a.x1; ++x) {
                    if (twinkle.white(x, f * 480 + y)) continue;
                    ++shown;
                    unchanged += SameRect(twinkle, x, f * 480 + y, title, x, y, 1, 1);
                }
            EXPECT_EQ(shown > 0, a.touched);
            EXPECT_EQ(unchanged, 0);  // only pixels that differ from the still title are drawn
        }
}

}  // namespace
