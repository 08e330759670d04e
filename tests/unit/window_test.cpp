/*
 * Checks how window frames, the menu cursor, the item notice and hit-point gauges are painted into
 * the shared d_img picture. The fixture installs a window piece sheet where every 32×32 piece is a
 * flat colour marking its own index, then clears d_img to black. PieceAt can then turn any pixel
 * back into the index of the piece drawn there, or -1 where nothing was. The tests build objects
 * and call their setters or tick methods, then probe chosen pixels; setting bounds alone puts a
 * frame into d_img. The notice test also reads back the sound log it opens.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/catalogue.h"
#include "data/game_state.h"
#include "gfx/info_window.h"
#include "gfx/status_bar.h"
#include "gfx/window_base.h"
#include "headless_fixture.h"
#include "scenes/scene_base.h"
#include "shell/main_window.h"
#include "sound/sound.h"

namespace {

// Window pieces where piece n is a solid colour whose red channel is n + 1,
// so the picture shows which piece landed where.
void InstallNumberedPieces() {
    // Eight columns by three rows of 32-pixel pieces: piece n sits at column n % 8, row n / 8, so
    // piece 18 starts at (64, 64).
    Bitmap sheet(256, 96);
    for (int n = 0; n < 24; ++n) {
        sheet.FillRect({(n % 8) * 32, (n / 8) * 32, (n % 8) * 32 + 32, (n / 8) * 32 + 32},
                       {static_cast<uint8_t>(n + 1), 0, 0});
    }
    ImageList_window = ImageList(32, 32);
    ImageList_window.AddSheet(sheet);
}

// Black, with red 0, reads as -1, meaning no piece.
int PieceAt(int x, int y) { return d_img.Pixel(x, y).r - 1; }

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureHeadlessPlatform();
        InstallNumberedPieces();
        d_img.Resize(640, 480);
        d_img.Fill({0, 0, 0});
    }
};

}  // namespace

TEST_F(WindowTest, FrameCoversTheBoxWithPiecesOnTheHalfGrid) {
    WindowBase w;
    // Corners use pieces 0, 2, 16 and 18, edges 1, 17, 8 and 10, and the inside 9, which are the
    // first three columns of the sheet's three rows; the box spans x 240..399 and y 360..463, so
    // one pixel past either end must stay black.
    w.SetBounds(240, 360, 160, 104);  // the title menu
    struct Probe {
        int x, y, piece;
    } probes[] = {
        {240, 360, 0},  {399, 360, 2},  {240, 463, 16}, {399, 463, 18},  // corners
        {300, 361, 1},  {300, 462, 17},                                  // top and bottom edges
        {241, 400, 8},  {398, 400, 10},                                  // left and right edges
        {300, 400, 9},                                                   // inside
        {239, 400, -1}, {400, 400, -1}, {300, 359, -1}, {300, 464, -1}   // nothing outside
    };
    for (const Probe& p : probes) EXPECT_EQ(PieceAt(p.x, p.y), p.piece) << p.x << "," << p.y;
}

TEST_F(WindowTest, SmallAndHiddenBoxes) {
    WindowBase small;
    small.SetBounds(0, 0, 64, 64);  // corners only
    EXPECT_EQ(PieceAt(10, 10), 0);
    EXPECT_EQ(PieceAt(40, 10), 2);
    EXPECT_EQ(PieceAt(10, 40), 16);
    EXPECT_EQ(PieceAt(40, 40), 18);
    d_img.Fill({0, 0, 0});
    WindowBase odd;
    // The bottom-right corner piece still reaches the last pixel (199, 169), and nothing spills
    // into column 200.
    odd.SetBounds(100, 100, 100, 70);  // not multiples of 16: still closed at the exact edges
    EXPECT_EQ(PieceAt(199, 169), 18);
    EXPECT_EQ(PieceAt(199, 134), 10);
    EXPECT_EQ(PieceAt(200, 134), -1);
    d_img.Fill({0, 0, 0});
    WindowBase hidden;
    // Cleared before SetBounds, so this box is never painted.
    hidden.visible = false;
    hidden.SetBounds(0, 0, 160, 160);
    for (int y = 0; y < 160; y += 7)
        for (int x = 0; x < 160; x += 7) ASSERT_EQ(PieceAt(x, y), -1);
}

TEST_F(WindowTest, CursorCyclesThroughFourPhases) {
    WindowBase w;
    for (int i = 0; i < 6; ++i) {
        w.DrawCursor(0, 0);
        // Calls 0..5 give pieces 3, 4, 5, 6, 3, 4.
        EXPECT_EQ(PieceAt(5, 5), 3 + i % 4);
    }
}

TEST_F(WindowTest, NoticeWidthFollowsTextAndMusicReturnsOnTheEightyFirstTick) {
    std::string log = ProcessTempPath("veltrane_notice_log.txt");
    OpenSoundLog(log);
    SceneBase scene;
    scene.ShowNotice(kObtainedNotice, 9, 3);
    // 73 is 64 + 9, and the key-item rows start at 64, as the NoticeRowName checks below show.
    EXPECT_EQ(scene.notice->item, 73);
    EXPECT_EQ(scene.notice->text, "ルナの小像を手に入れた！");
    int drawn = 0;
    for (int tick = 1; tick <= 81; ++tick) {
        d_img.Fill({0, 0, 0});
        scene.TickNotice();
        if (PieceAt(152, 160) == 0) ++drawn;
        if (tick == 1) {
            // The text has twelve characters, so the width is 12 * 12 + 176 = 320; the corner
            // piece at (471, 223) shows the box is 64 high.
            EXPECT_EQ(scene.notice->width, 12 * 12 + 176);
            EXPECT_EQ(scene.notice->x, 152);
            EXPECT_EQ(PieceAt(152 + 320 - 1, 160 + 63), 18);
        }
    }
    // Drawn on 80 of the 81 ticks; by the end the notice is inactive, and the log holds only bgm
    // 3, the third argument given to ShowNotice.
    EXPECT_EQ(drawn, 80);
    EXPECT_FALSE(scene.notice->active);
    EXPECT_EQ(scene.notice->frames_left, -1);
    CloseSoundLog();
    std::ifstream f(log);
    std::stringstream s;
    s << f.rdbuf();
    EXPECT_EQ(s.str(), "bgm 3\n");
    // Row bases are 16 for shields, 32 for armour and 64 for key items; 9 has no name.
    EXPECT_EQ(NoticeRowName(16 + 1), shield_table[1].name);
    EXPECT_EQ(NoticeRowName(32 + 2), armour_table[2].name);
    EXPECT_EQ(NoticeRowName(64 + 11), "神殿のカギ");
    EXPECT_EQ(NoticeRowName(9), "");
}

TEST_F(WindowTest, GaugesAreOnePixelPerHitPoint) {
    Image_frame.Resize(640, 480);
    struct Case {
        // Column 0 is never filled. Red covers columns 1..red_end-1 and yellow covers
        // 1..yellow_end-1, where yellow wins and may run past max: 20/30 is yellow on columns
        // 1..29, while 20/1 and 20/0 show no yellow at all.
        int max, value, red_end, yellow_end;  // last filled column + 1, relative to x
    } cases[] = {
        {20, 20, 20, 20}, {20, 1, 20, 1}, {20, 0, 20, 1}, {20, 30, 20, 30}, {0, 0, 1, 1},
    };
    for (const Case& c : cases) {
        d_img.Fill({0, 0, 0});
        DrawHpGauge(d_img, 112, 424, c.max, c.value);
        for (int dx = 0; dx < 40; ++dx) {
            Color p = d_img.Pixel(112 + dx, 430);
            bool yellow = p.r == 255 && p.g == 255, red = p.r == 255 && p.g == 0;
            bool expect_yellow = dx >= 1 && dx < c.yellow_end;
            bool expect_red = !expect_yellow && dx >= 1 && dx < c.red_end;
            EXPECT_EQ(yellow, expect_yellow) << c.max << "/" << c.value << " column " << dx;
            EXPECT_EQ(red, expect_red) << c.max << "/" << c.value << " column " << dx;
        }
        if (c.max > 1) {
            EXPECT_EQ(d_img.Pixel(113, 424).r, 0);  // the bar starts one row down and is 14 high
            EXPECT_EQ(d_img.Pixel(113, 438).r, 255);
            EXPECT_EQ(d_img.Pixel(113, 439).r, 0);
        }
    }
}
