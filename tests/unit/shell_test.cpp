/*
 * Tests for shell pieces, run on the headless platform: frame waits and delays on a coarse tick
 * clock, the seeded random generator, fade steps and transitions, nearest-neighbour stretching,
 * BMP and INI files, window size modes with presenting, and input script parsing. Several tests
 * read process-wide state such as last_frame_tick, d_img, d_img2 and screen_size_mode, so they set
 * what they depend on before checking it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "headless_fixture.h"
#include "input/script.h"
#include "platform/ini_file.h"
#include "shell/clock.h"
#include "shell/main_window.h"
#include "shell/presentation.h"
#include "shell/transition.h"

namespace fs = std::filesystem;

// WaitFrame waits until the frame length has passed since the mark, then moves the mark; with a
// 15.625 ms tick each wait ends on the first tick past 100 ms.
TEST(Clock, FramesLastJustOverTheirWaitOnTheTickClock) {
    EnsureHeadlessPlatform();
    // A fresh mark makes the first wait last a full frame instead of returning at once, as in the
    // next test.
    last_frame_tick = ClockMs();
    uint32_t before = ClockMs();
    ASSERT_EQ(WaitFrame(100), 1);
    uint32_t first = last_frame_tick - before;
    ASSERT_EQ(WaitFrame(100), 1);
    // Timing from the mark rather than from ClockMs measures the second frame from the end of the
    // first.
    uint32_t start = last_frame_tick;
    ASSERT_EQ(WaitFrame(100), 1);
    uint32_t second = last_frame_tick - start;
    // More than 100 ms, rounded up to the next tick: 109 ms (7 ticks of 15.625).
    EXPECT_GT(first, 100u);
    EXPECT_LE(first, 110u);
    EXPECT_GT(second, 100u);
    EXPECT_LE(second, 110u);
    uint32_t d0 = ClockMs();
    // Delay overshoots 100 ms on the same tick clock.
    ASSERT_EQ(Delay(100), 1);
    EXPECT_GT(ClockMs() - d0, 100u);
    EXPECT_EQ(last_frame_tick, start + second);  // Delay leaves the frame mark alone
}

TEST(Clock, FirstFrameWaitReturnsAtOnceWhenTheMarkIsOld) {
    EnsureHeadlessPlatform();
    // Delay(200) puts the clock past 200 ms, so a mark of 0 is older than one frame.
    Delay(200);
    last_frame_tick = 0;
    uint32_t before = ClockMs();
    ASSERT_EQ(WaitFrame(100), 1);
    // The clock reads the same because WaitFrame returned within one tick.
    EXPECT_EQ(ClockMs(), before);
}

// Random(n) stays in 0..n-1, Random(0) and Random(1) give 0, and reseeding with the same value
// repeats the sequence.
TEST(Random, RangesAndZero) {
    SeedRandomWith(12345);
    EXPECT_EQ(Random(0), 0);
    bool seen_high = false;
    for (int i = 0; i < 2000; ++i) {
        EXPECT_EQ(Random(1), 0);
        int v = Random(32768);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 32768);
        // Seeing a value above 30000 shows the top of the range is reached.
        if (v > 30000) seen_high = true;
        int d = Random(6);
        ASSERT_GE(d, 0);
        ASSERT_LT(d, 6);
    }
    EXPECT_TRUE(seen_high);
    SeedRandomWith(99);
    int a = Random(1000);
    SeedRandomWith(99);
    EXPECT_EQ(Random(1000), a);
}

// Fade out subtracts the level, clamped at 0: at 100, {10,100,200} becomes {0,0,100}; fade in
// subtracts 255 minus the level, so at 252 it becomes {7,97,197}.
TEST(Fade, StepBytes) {
    Bitmap pic(640, 480), work(640, 480);
    pic.SetPixel(0, 0, {255, 255, 255});
    pic.SetPixel(1, 0, {10, 100, 200});
    struct Case {
        int direction, level;
        Color white, mixed;
    } cases[] = {
        {kFadeOut, 0, {255, 255, 255}, {10, 100, 200}}, {kFadeOut, 252, {3, 3, 3}, {0, 0, 0}},
        {kFadeOut, 100, {155, 155, 155}, {0, 0, 100}},  {kFadeIn, 0, {0, 0, 0}, {0, 0, 0}},
        {kFadeIn, 252, {252, 252, 252}, {7, 97, 197}},
    };
    for (const Case& c : cases) {
        // Each case is expected from pic alone, so work does not carry over between cases.
        ComputeFadeStep(pic, work, c.direction, c.level);
        Color w = work.Pixel(0, 0), m = work.Pixel(1, 0);
        EXPECT_EQ(w.r, c.white.r) << c.direction << "/" << c.level;
        EXPECT_EQ(w.g, c.white.g);
        EXPECT_EQ(m.r, c.mixed.r) << c.direction << "/" << c.level;
        EXPECT_EQ(m.g, c.mixed.g);
        EXPECT_EQ(m.b, c.mixed.b);
    }
}

TEST(Fade, FadeOutStartsFromTheLastDrawnFrameAndEndsNearBlack) {
    EnsureHeadlessPlatform();
    d_img.Resize(640, 480);
    d_img.Fill({200, 255, 40});  // drawn but never presented
    Bitmap picture(640, 480);
    picture.Fill({1, 2, 3});
    // The end colour matches a last fade-out step of 252: 200 and 40 clamp to 0, and 255 − 252 =
    // 3.
    PlayTransition(picture, kFadeOut, 32);
    EXPECT_EQ(picture.Pixel(5, 5).r, 200);  // the picture was replaced by the frame
    Color end = d_img.Pixel(5, 5);
    EXPECT_EQ(end.r, 0);
    EXPECT_EQ(end.g, 3);
    EXPECT_EQ(end.b, 0);
}

// The expected source columns are x × source width / destination width rounded down, for 4 to 8
// and for 4 to 6.
TEST(Stretch, NearestNeighbourDoublesAndKeepsEdges) {
    Bitmap src(4, 2), dst(8, 4);
    for (int x = 0; x < 4; ++x) {
        src.SetPixel(x, 0, {static_cast<uint8_t>(x * 10), 0, 0});
        src.SetPixel(x, 1, {0, static_cast<uint8_t>(x * 10 + 1), 0});
    }
    dst.StretchFrom(src, {0, 0, 4, 2}, {0, 0, 8, 4});
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(dst.Pixel(x, 0).r, (x / 2) * 10);
        EXPECT_EQ(dst.Pixel(x, 1).r, (x / 2) * 10);
        EXPECT_EQ(dst.Pixel(x, 3).g, (x / 2) * 10 + 1);
    }
    Bitmap odd(6, 3);  // 4 -> 6: columns 0,0,1,2,2,3
    odd.StretchFrom(src, {0, 0, 4, 2}, {0, 0, 6, 3});
    const int expect[6] = {0, 0, 10, 20, 20, 30};
    for (int x = 0; x < 6; ++x) EXPECT_EQ(odd.Pixel(x, 0).r, expect[x]);
}

TEST(Bitmap, SaveAndLoadRoundTrip) {
    Bitmap b(5, 3);  // 15 bytes a row: padded to 16 in the file
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) b.SetPixel(x, y, {static_cast<uint8_t>(x * 50), static_cast<uint8_t>(y * 80), 7});
    std::string path = ProcessTempPath("veltrane_bmp_test.bmp");
    ASSERT_TRUE(b.SaveBmp(path));
    // 54 header bytes plus 3 rows of 16 bytes gives 102.
    EXPECT_EQ(fs::file_size(path), 54u + 16u * 3u);
    Bitmap c;
    ASSERT_TRUE(c.LoadBmp(path));
    ASSERT_EQ(c.Width(), 5);
    ASSERT_EQ(c.Height(), 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            EXPECT_EQ(c.Pixel(x, y).r, x * 50);
            EXPECT_EQ(c.Pixel(x, y).g, y * 80);
        }
    // A damaged file is refused, not read past its end.
    fs::resize_file(path, 60);
    EXPECT_FALSE(c.LoadBmp(path));
    // A file that no longer exists is refused as well.
    fs::remove(path);
    EXPECT_FALSE(c.LoadBmp(path));
}

// Missing keys and values that are not integers give the default, section and key names match
// whatever their case, a write replaces the key's line, and all other lines are kept.
TEST(IniFile, ReadsWritesAndKeepsTheRest) {
    std::string path = ProcessTempPath("veltrane_ini_test.ini");
    {
        std::ofstream f(path);
        f << "; kept\n[Other]\nA=5\n[Sect1]\nB=hello\n\n[Last]\nC=1\n";
    }
    IniFile ini(path);
    EXPECT_EQ(ini.ReadInteger("Sect1", "SCREEN_SIZE_MODE", 1), 1);  // key missing
    EXPECT_EQ(ini.ReadInteger("Sect1", "B", 1), 1);                 // not an integer
    EXPECT_EQ(ini.ReadInteger("Other", "A", 1), 5);
    ASSERT_TRUE(ini.WriteInteger("Sect1", "SCREEN_SIZE_MODE", 3));
    EXPECT_EQ(ini.ReadInteger("Sect1", "SCREEN_SIZE_MODE", 1), 3);
    ASSERT_TRUE(ini.WriteInteger("Sect1", "SCREEN_SIZE_MODE", -2));
    EXPECT_EQ(ini.ReadInteger("sect1", "screen_size_mode", 1), -2);
    EXPECT_EQ(ini.ReadInteger("Last", "C", 0), 1);
    std::ifstream f(path);
    std::stringstream s;
    s << f.rdbuf();
    EXPECT_NE(s.str().find("; kept"), std::string::npos);
    EXPECT_NE(s.str().find("B=hello"), std::string::npos);
    // Writing -2 replaced the line with 3 instead of adding another.
    EXPECT_EQ(s.str().find("SCREEN_SIZE_MODE=3"), std::string::npos);
    fs::remove(path);
    // A missing file reads as empty, and the first write creates it.
    IniFile fresh(path);
    EXPECT_EQ(fresh.ReadInteger("Sect1", "SCREEN_SIZE_MODE", 1), 1);
    ASSERT_TRUE(fresh.WriteInteger("Sect1", "SCREEN_SIZE_MODE", 0));
    EXPECT_EQ(fresh.ReadInteger("Sect1", "SCREEN_SIZE_MODE", 1), 0);
    fs::remove(path);
}

// Modes 1 to 3 size the window without changing the recorded mode; 0 steps to the next size and
// records it, starting from the size in effect rather than the recorded 7.
TEST(SizeModes, F5CyclesAndExplicitModesKeepTheRecordedMode) {
    EnsureHeadlessPlatform();
    int w = 0, h = 0;
    screen_size_mode = 7;
    ApplyScreenSizeMode(1);
    platform::GetClientSize(&w, &h);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);
    EXPECT_EQ(screen_size_mode, 7);
    ApplyScreenSizeMode(9);  // not a mode: nothing changes
    platform::GetClientSize(&w, &h);
    EXPECT_EQ(h, 480);
    const int expect[][3] = {{960, 720, 2}, {1280, 960, 3}, {640, 480, 1}, {960, 720, 2}};
    for (const auto& e : expect) {
        ApplyScreenSizeMode(0);
        platform::GetClientSize(&w, &h);
        EXPECT_EQ(w, e[0]);
        EXPECT_EQ(h, e[1]);
        EXPECT_EQ(screen_size_mode, e[2]);
        // d_img2, the buffer Present draws into, follows the window size.
        EXPECT_EQ(d_img2.Width(), e[0]);
        EXPECT_EQ(d_img2.Height(), e[1]);
    }
    d_img.Resize(640, 480);
    d_img.Fill(kBlack);
    d_img.SetPixel(639, 479, {9, 8, 7});
    Present();  // 960 x 720: the last source pixel covers the last destination pixel
    EXPECT_EQ(d_img2.Pixel(959, 719).r, 9);
    // 957 × 640 / 960 rounds down to source column 638, which is black.
    EXPECT_EQ(d_img2.Pixel(957, 717).r, 0);
}

// A script may start with one epoch line; blank lines and # comments are skipped, even after a
// command, "-" holds no keys, and each error message names its line.
TEST(Script, ParsesKeysCommandsAndRefusesBadLines) {
    Script s;
    std::string error;
    ASSERT_TRUE(
        ParseScript("epoch 1234\n# comment\n\nDown+Z 3  # trailing\n- 2\nshot a.bmp\ndump b.json\nclose\n", &s, &error))
        << error;
    EXPECT_TRUE(s.has_epoch);
    EXPECT_EQ(s.epoch, 1234);
    // Of the eight lines, only five are kept: the epoch line, the comment and the blank line add
    // no entries.
    ASSERT_EQ(s.lines.size(), 5u);
    EXPECT_EQ(s.lines[0].frames, 3);
    EXPECT_EQ(KeyMaskText(s.lines[0].keys), "Down+Z");
    EXPECT_EQ(s.lines[1].keys, 0u);
    EXPECT_EQ(s.lines[2].kind, ScriptLine::Shot);
    EXPECT_EQ(s.lines[2].file, "a.bmp");
    EXPECT_EQ(s.lines[3].kind, ScriptLine::Dump);
    EXPECT_EQ(s.lines[4].kind, ScriptLine::Close);

    const char* bad[] = {
        "Down 3\nepoch 5\n",  // epoch not first
        "Jump 3\n",           // unknown key
        "Down+ 3\n",          // empty key name
        "Down\n",             // no count
        "Down -1\n",          // negative count
        "Down 3 4\n",         // extra words
        "shot\n",             // no file
        "close now\n",
        "wait 5\n",
    };
    for (const char* text : bad) {
        EXPECT_FALSE(ParseScript(text, &s, &error)) << text;
        // Each refusal mentions "line", pointing at where parsing stopped.
        EXPECT_NE(error.find("line"), std::string::npos) << error;
    }
}
