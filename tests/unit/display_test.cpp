// Fullscreen geometry, the scaler's pixel formats, and the settings keys of
// the display.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "headless_fixture.h"
#include "platform/platform.h"
#include "platform/scaling.h"
#include "shell/main_window.h"
#include "shell/presentation.h"

using platform::PixelTarget;
using platform::PlacePicture;
using platform::Scaling;

namespace {

// Writes a Rect as "{left,top,right,bottom}" so that a failed comparison prints all four edges of
// both rectangles.
std::string Text(const Rect& r) {
    std::ostringstream o;
    o << "{" << r.left << "," << r.top << "," << r.right << "," << r.bottom << "}";
    return o.str();
}

}  // namespace

// Every case places a 640 x 480 picture. For example, whole factor at 1920 x 1080 takes
// min(1920/640, 1080/480) = min(3, 2) = 2, giving 1280 x 960 with margins (1920-1280)/2 = 320 and
// (1080-960)/2 = 60. Aspect fit at 1920 x 1080 keeps the height of 1080, which makes the width
// 1440 and the left edge 240. At 1025 x 769 the width limits the fit: 1025 * 3/4 rounds down to
// 768 rows.
TEST(PlacePicture, WholeFactorAndAspectFitForDisplaySizes) {
    struct Case {
        int w, h;
        Scaling scaling;
        Rect expect;
    } cases[] = {
        // Whole factor: the largest multiple, centred.
        {1920, 1080, Scaling::WholeFactor, {320, 60, 1600, 1020}},
        {3840, 2160, Scaling::WholeFactor, {640, 120, 3200, 2040}},
        {2560, 1440, Scaling::WholeFactor, {320, 0, 2240, 1440}},
        {1280, 1024, Scaling::WholeFactor, {0, 32, 1280, 992}},
        {1366, 768, Scaling::WholeFactor, {363, 144, 1003, 624}},
        {640, 480, Scaling::WholeFactor, {0, 0, 640, 480}},
        {1921, 1081, Scaling::WholeFactor, {320, 60, 1600, 1020}},  // odd sizes: the odd pixel goes right and down
        {1279, 959, Scaling::WholeFactor, {319, 239, 959, 719}},    // just short of 2 x
        // Smaller than the picture: no whole factor fits, so the 4:3 fit shrinks it.
        {639, 479, Scaling::WholeFactor, {0, 0, 638, 479}},
        {320, 240, Scaling::WholeFactor, {0, 0, 320, 240}},
        {600, 800, Scaling::WholeFactor, {0, 175, 600, 625}},
        {1, 1, Scaling::WholeFactor, {0, 0, 1, 1}},
        // Aspect fit: as large as fits with the 4:3 shape.
        {1920, 1080, Scaling::AspectFit, {240, 0, 1680, 1080}},
        {3840, 2160, Scaling::AspectFit, {480, 0, 3360, 2160}},
        {1280, 1024, Scaling::AspectFit, {0, 32, 1280, 992}},
        {1366, 768, Scaling::AspectFit, {171, 0, 1195, 768}},
        {1025, 769, Scaling::AspectFit, {0, 0, 1025, 768}},
        {639, 479, Scaling::AspectFit, {0, 0, 638, 479}},
        {480, 640, Scaling::AspectFit, {0, 140, 480, 500}},
        // A window stretches to its whole client area.
        {1000, 700, Scaling::Stretch, {0, 0, 1000, 700}},
        // Nothing to draw on.
        {0, 0, Scaling::WholeFactor, {0, 0, 0, 0}},
        {1920, 0, Scaling::AspectFit, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Rect r = PlacePicture(c.w, c.h, 640, 480, c.scaling);
        EXPECT_EQ(Text(r), Text(c.expect)) << c.w << "x" << c.h << " scaling " << static_cast<int>(c.scaling);
        // An empty result has no edges worth checking, so the area and centring checks apply only
        // to a drawn picture.
        if (r.Width() > 0) {
            // Inside the area, and centred to the pixel.
            EXPECT_GE(r.left, 0);
            EXPECT_GE(r.top, 0);
            EXPECT_LE(r.right, c.w);
            EXPECT_LE(r.bottom, c.h);
            // Compares the right margin with the left margin. They may differ by one, because an
            // odd leftover pixel goes to the right or bottom (1921 wide: 320 on the left, 321 on
            // the right).
            EXPECT_LE(std::abs((c.w - r.right) - r.left), 1);
            EXPECT_LE(std::abs((c.h - r.bottom) - r.top), 1);
        }
    }
}

namespace {

// A 4 x 3 picture whose every pixel differs.
Bitmap SmallPicture() {
    Bitmap b(4, 3);
    for (int y = 0; y < 3; ++y) {
        // Red and blue change with x and green and blue change with y, so the scaler sampling the
        // wrong source pixel changes the packed value. The largest sums stay within a byte: 40+180
        // = 220, 7+200 = 207, and 255-90-2 = 163.
        for (int x = 0; x < 4; ++x)
            b.SetPixel(x, y, {uint8_t(40 + 60 * x), uint8_t(7 + 100 * y), uint8_t(255 - 30 * x - y)});
    }
    return b;
}

// The shifts are bit positions of each channel in the packed value, and each loss is the number of
// low bits a channel drops (3, 2, 3 gives RGB565's 5, 6 and 5 bits). The tests expect black to
// pack to exactly the opaque value.
struct Format {
    const char* name;
    int bytes, r_shift, g_shift, b_shift, r_loss, g_loss, b_loss;
    uint32_t opaque;
};
// The order matters: PackedValuesOfKnownColours picks formats by index, with 0 for XRGB8888
// through 5 for RGB24.
const Format kFormats[] = {
    {"XRGB8888", 4, 16, 8, 0, 0, 0, 0, 0}, {"ARGB8888", 4, 16, 8, 0, 0, 0, 0, 0xFF000000u},
    {"XBGR8888", 4, 0, 8, 16, 0, 0, 0, 0}, {"RGB565", 2, 11, 5, 0, 3, 2, 3, 0},
    {"RGB555", 2, 10, 5, 0, 3, 3, 3, 0},   {"RGB24", 3, 16, 8, 0, 0, 0, 0, 0},
};

// A target with a guard band after every row and after the last, to catch
// writes outside the picture.
struct Surface {
    std::vector<uint8_t> memory;
    PixelTarget target;
    Surface(const Format& f, int w, int h) {
        target.width = w;
        target.height = h;
        target.bytes_per_pixel = f.bytes;
        // Each row gets 8 spare bytes past its pixels, and GuardsIntact checks that they still
        // hold the fill byte.
        target.pitch = w * f.bytes + 8;
        target.r_shift = f.r_shift;
        target.g_shift = f.g_shift;
        target.b_shift = f.b_shift;
        target.r_loss = f.r_loss;
        target.g_loss = f.g_loss;
        target.b_loss = f.b_loss;
        target.opaque = f.opaque;
        // One whole extra row sits after the last one. Every byte starts as 0xAB, so an unwritten
        // pixel reads back as 0xABABABAB in a four-byte format.
        memory.assign(static_cast<size_t>(target.pitch) * (h + 1), 0xAB);
        target.pixels = memory.data();
    }
    // Reads the pixel at (x, y) through the pitch. Three-byte pixels are assembled lowest byte
    // first, and two- and four-byte pixels are read in native byte order.
    uint32_t At(int x, int y) const {
        uint32_t v = 0;
        const uint8_t* p =
            memory.data() + static_cast<size_t>(y) * target.pitch + static_cast<size_t>(x) * target.bytes_per_pixel;
        if (target.bytes_per_pixel == 3) return p[0] | (p[1] << 8) | (p[2] << 16);
        if (target.bytes_per_pixel == 2) {
            uint16_t s;
            std::memcpy(&s, p, 2);
            return s;
        }
        std::memcpy(&v, p, 4);
        return v;
    }
    bool GuardsIntact() const {
        for (int y = 0; y <= target.height; ++y) {
            const uint8_t* row = memory.data() + static_cast<size_t>(y) * target.pitch;
            // In a picture row the check starts after the pixel bytes. In the extra row (y ==
            // height) it starts at 0, so the whole row is checked.
            for (int i = y < target.height ? target.width * target.bytes_per_pixel : 0; i < target.pitch; ++i) {
                if (row[i] != 0xAB) return false;
            }
        }
        return true;
    }
};

}  // namespace

// A 4 x 3 picture in an 11 x 8 target gets a factor of min(11/4, 8/3) = 2, so it covers 8 x 6 with
// a one-pixel border. Target (x, y) inside it shows picture pixel ((x-1)/2, (y-1)/2), and every
// border pixel must be black.
TEST(DrawScaled, PacksEveryFormatAndBlacksOutTheBars) {
    const Bitmap picture = SmallPicture();
    for (const Format& f : kFormats) {
        Surface s(f, 11, 8);
        const Rect place = PlacePicture(11, 8, 4, 3, Scaling::WholeFactor);  // 2 x: {1, 1, 9, 7}
        ASSERT_EQ(Text(place), Text(Rect{1, 1, 9, 7}));
        // The last argument true asks DrawScaled to fill everything outside the place with black.
        ASSERT_TRUE(platform::DrawScaled(picture, s.target, place, true)) << f.name;
        // Black packs to 0 in the X formats, and to 0xFF000000 in ARGB8888 because of its alpha.
        const uint32_t black = platform::PackPixel(s.target, 0, 0, 0);
        EXPECT_EQ(black, f.opaque) << f.name;
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 11; ++x) {
                uint32_t expect = black;
                if (x >= 1 && x < 9 && y >= 1 && y < 7) {
                    Color c = picture.Pixel((x - 1) / 2, (y - 1) / 2);
                    expect = platform::PackPixel(s.target, c.r, c.g, c.b);
                }
                EXPECT_EQ(s.At(x, y), expect) << f.name << " at " << x << "," << y;
            }
        }
        EXPECT_TRUE(s.GuardsIntact()) << f.name;
    }
}

// Further hand-worked values: RGB555 gives 31<<10 | (128>>3)<<5 | 8>>3 = 0x7E01. XBGR8888 puts red
// in the low byte, giving 0x000880FF.
TEST(DrawScaled, PackedValuesOfKnownColours) {
    // Worked by hand: (255, 128, 8) keeps the top 5, 6, 5 bits in RGB565.
    struct Case {
        int format;
        Color c;
        uint32_t value;
    } cases[] = {
        {0, {255, 128, 8}, 0x00FF8008u}, {1, {1, 2, 3}, 0xFF010203u},
        {2, {255, 128, 8}, 0x000880FFu}, {3, {255, 128, 8}, 0xFC01u},
        {3, {7, 3, 7}, 0x0000u},  // below one step of every channel
        {4, {255, 128, 8}, 0x7E01u},     {5, {0x12, 0x34, 0x56}, 0x123456u},
    };
    for (const Case& c : cases) {
        Surface s(kFormats[c.format], 1, 1);
        EXPECT_EQ(platform::PackPixel(s.target, c.c.r, c.c.g, c.c.b), c.value) << kFormats[c.format].name;
    }
    // Three-byte pixels are stored lowest byte first.
    Bitmap one(1, 1);
    one.SetPixel(0, 0, {0x12, 0x34, 0x56});
    Surface s(kFormats[5], 1, 1);
    // Draws one pixel 1:1 with no bars, so the first three bytes of memory are exactly that pixel.
    ASSERT_TRUE(platform::DrawScaled(one, s.target, {0, 0, 1, 1}, false));
    EXPECT_EQ(s.memory[0], 0x56);
    EXPECT_EQ(s.memory[1], 0x34);
    EXPECT_EQ(s.memory[2], 0x12);
}

// Without bars, the last target column and row lie past the place's right edge of 9 and bottom
// edge of 6. They must keep the 0xAB fill.
TEST(DrawScaled, ClipsAPlaceLargerThanTheTargetAndKeepsTheBarsWhenAsked) {
    const Bitmap picture = SmallPicture();
    Surface s(kFormats[0], 10, 7);
    // 3 x, beginning 3 pixels above and left of the target and ending inside
    // it at (9, 6): target (0, 0) shows picture pixel (1, 1).
    ASSERT_TRUE(platform::DrawScaled(picture, s.target, {-3, -3, 9, 6}, false));
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 10; ++x) {
            uint32_t expect = 0xABABABABu;  // outside the place: left as it was
            if (x < 9 && y < 6) {
                // The place is 12 x 9, three times the picture. Target (x, y) shows picture pixel
                // ((x+3)/3, (y+3)/3), so column 8 maps to 11/3 = 3, the last picture column.
                Color c = picture.Pixel((x + 3) / 3, (y + 3) / 3);
                expect = platform::PackPixel(s.target, c.r, c.g, c.b);
            }
            EXPECT_EQ(s.At(x, y), expect) << x << "," << y;
        }
    }
    EXPECT_TRUE(s.GuardsIntact());
    // One byte a pixel (a palette) is not the scaler's to write.
    Surface palette(kFormats[0], 2, 2);
    // A four-byte surface is reused, and only the pixel size is changed to 1 to trigger the
    // refusal.
    palette.target.bytes_per_pixel = 1;
    EXPECT_FALSE(platform::DrawScaled(picture, palette.target, {0, 0, 2, 2}, true));
}

// FULLSCREEN counts only as 1, and any other value or text reads as 0. FULLSCREEN_SCALING=1
// selects aspect fit, and anything else selects whole factor. A missing SCREEN_SIZE_MODE reads as
// 1, and only keys under [Sect1] count.
TEST(Settings, FullscreenKeysParseWithDefaults) {
    std::string path = ProcessTempPath("veltrane_display_settings.ini");
    struct Case {
        const char* text;
        int fullscreen, scaling, size_mode;
    } cases[] = {
        {"[Sect1]\r\nSCREEN_SIZE_MODE=2\r\n", 0, kScalingWholeFactor, 2},  // no new keys: a window, whole factor
        {"[Sect1]\r\nSCREEN_SIZE_MODE=3\r\nFULLSCREEN=1\r\n", 1, kScalingWholeFactor, 3},
        {"[Sect1]\r\nFULLSCREEN=1\r\nFULLSCREEN_SCALING=1\r\n", 1, kScalingAspectFit, 1},
        {"[Sect1]\r\nFULLSCREEN=0\r\nFULLSCREEN_SCALING=0\r\n", 0, kScalingWholeFactor, 1},
        {"[Sect1]\r\nFULLSCREEN=2\r\nFULLSCREEN_SCALING=2\r\n", 0, kScalingWholeFactor, 1},
        {"[Sect1]\r\nFULLSCREEN=yes\r\nFULLSCREEN_SCALING=fit\r\n", 0, kScalingWholeFactor, 1},
        {"[Sect1]\r\nFULLSCREEN=-1\r\nFULLSCREEN_SCALING=\r\n", 0, kScalingWholeFactor, 1},
        {"[Other]\r\nFULLSCREEN=1\r\n", 0, kScalingWholeFactor, 1},  // another section's key
    };
    for (const Case& c : cases) {
        {
            // Binary mode writes the CRLF line ends exactly as given.
            std::ofstream f(path, std::ios::binary | std::ios::trunc);
            f << c.text;
        }
        // Starting from 7 proves that LoadSettings sets both values even when the file lacks their
        // keys.
        fullscreen_setting = 7;
        fullscreen_scaling = 7;
        LoadSettings(path);
        EXPECT_EQ(fullscreen_setting, c.fullscreen) << c.text;
        EXPECT_EQ(fullscreen_scaling, c.scaling) << c.text;
        EXPECT_EQ(screen_size_mode, c.size_mode) << c.text;
    }
    std::filesystem::remove(path);
}

TEST(Settings, FullscreenIsSavedBesideTheOtherKeysAndRestoresTheWindow) {
    EnsureHeadlessPlatform();
    std::string path = ProcessTempPath("veltrane_display_save.ini");
    std::filesystem::remove(path);
    screen_size_mode = 0;
    // Reading the whole file uses '\0' as the delimiter, so getline takes everything up to the
    // end.
    LoadSettings(path);  // no file yet: created at once, windowed
    std::string first;
    {
        std::ifstream f(path);
        std::getline(f, first, '\0');
    }
    EXPECT_NE(first.find("SCREEN_SIZE_MODE=0"), std::string::npos) << first;
    EXPECT_NE(first.find("FULLSCREEN=0"), std::string::npos) << first;

    {
        std::ofstream f(path, std::ios::binary | std::ios::trunc);
        f << "[Sect1]\r\nSCREEN_SIZE_MODE=2\r\nFULLSCREEN_SCALING=1\r\nFULLSCREEN=7\r\n";
    }
    LoadSettings(path);
    // The window is set to the loaded mode first, so the fullscreen toggle has a window size to
    // return to.
    ApplyScreenSizeMode(screen_size_mode);
    ApplyFullscreenSetting();  // 7 is not 1: stays a window
    EXPECT_FALSE(platform::IsFullscreen());
    ToggleFullscreen();
    ASSERT_TRUE(platform::IsFullscreen());
    int w = 0, h = 0;
    platform::GetClientSize(&w, &h);
    EXPECT_EQ(w, 1280);  // a headless run's desktop
    EXPECT_EQ(h, 1024);
    // Fullscreen takes its scaling from FULLSCREEN_SCALING=1 in the file just loaded.
    EXPECT_EQ(platform::CurrentScaling(), Scaling::AspectFit);
    SaveSettings();
    std::string text;
    {
        std::ifstream f(path);
        std::getline(f, text, '\0');
    }
    EXPECT_NE(text.find("FULLSCREEN=1"), std::string::npos) << text;
    EXPECT_NE(text.find("FULLSCREEN_SCALING=1"), std::string::npos) << text;
    EXPECT_NE(text.find("SCREEN_SIZE_MODE=2"), std::string::npos) << text;

    // F5 in fullscreen leaves it into the mode after the one it left (2 -> 3).
    ApplyScreenSizeMode(0);
    EXPECT_FALSE(platform::IsFullscreen());
    platform::GetClientSize(&w, &h);
    EXPECT_EQ(w, 1280);
    // Mode 3's client area is 1280 x 960, twice the 640 x 480 picture in each direction.
    EXPECT_EQ(h, 960);
    EXPECT_EQ(screen_size_mode, 3);
    // Into fullscreen and out again: the window size it had.
    ToggleFullscreen();
    // Entering and leaving fullscreen again must not change the remembered window size.
    ToggleFullscreen();
    platform::GetClientSize(&w, &h);
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 960);
    SaveSettings();
    {
        std::ifstream f(path);
        std::getline(f, text, '\0');
    }
    EXPECT_NE(text.find("FULLSCREEN=0"), std::string::npos) << text;
    std::filesystem::remove(path);
    // fullscreen_scaling is shared global state, so it goes back to whole factor for the tests
    // that follow.
    fullscreen_scaling = kScalingWholeFactor;
}

TEST(Settings, PresentPlacesThePictureOnBlackInFullscreen) {
    EnsureHeadlessPlatform();
    // Set explicitly so that this test does not depend on the global left by an earlier test.
    fullscreen_scaling = kScalingWholeFactor;
    ApplyScreenSizeMode(1);
    // The factor is 2 for 1280 x 1024 (1024/480 = 2). The picture covers rows 32 to 991, so (1,
    // 33) shows picture pixel (0, 0) and (2, 34) shows (1, 1).
    ToggleFullscreen();  // 1280 x 1024: 2 x, 32 black rows above and below
    ASSERT_TRUE(platform::IsFullscreen());
    d_img.Resize(640, 480);
    d_img.Fill({200, 100, 50});
    d_img.SetPixel(0, 0, {1, 2, 3});
    Present();
    // In fullscreen Present builds d_img2 at the full desktop size, bars included.
    ASSERT_EQ(d_img2.Width(), 1280);
    ASSERT_EQ(d_img2.Height(), 1024);
    EXPECT_EQ(d_img2.Pixel(0, 31).r, 0);
    EXPECT_EQ(d_img2.Pixel(1, 33).b, 3);  // the first picture pixel, doubled
    EXPECT_EQ(d_img2.Pixel(2, 34).r, 200);
    EXPECT_EQ(d_img2.Pixel(1279, 991).r, 200);
    EXPECT_EQ(d_img2.Pixel(1279, 992).r, 0);
    ToggleFullscreen();
    int w = 0, h = 0;
    platform::GetClientSize(&w, &h);
    // Mode 1's window is 640 x 480, so Present copies the picture 1:1 and pixel (0, 0) keeps its
    // green of 2.
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);
    Present();
    EXPECT_EQ(d_img2.Width(), 640);
    EXPECT_EQ(d_img2.Pixel(0, 0).g, 2);
}
