// The figures read at a glance where the game shows them: the golem against
// the temple floor it guards, the dragon as the great beast it is, the
// hero's head from behind, and his status portrait at the field's pixel size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "art_picture.h"

namespace {

using art_files::Load;
using art_files::Picture;

constexpr int kPhases[] = {0, 12, 24};

struct Frame {
    const Picture& sheet;
    int index;
    int fx() const { return (index % 12) * 64; }
    int fy() const { return (index / 12) * 64; }
    bool figure(int x, int y) const { return x >= 0 && y >= 0 && x < 64 && y < 64 && !sheet.white(fx() + x, fy() + y); }
    const uint8_t* at(int x, int y) const { return sheet.at(fx() + x, fy() + y); }
};

int FrameOf(int character, int phase, int facing) {
    return 36 * (character / 3) + 4 * (character % 3) + phase + facing;
}

// The golem stands on the temple's pale slabs (tile 272 and its worn and
// cracked variants): hardly any of its pixels may come near the slabs'
// colour, or it melts into the floor.
TEST(ArtFigures, GolemStandsOutOnTheTempleFloor) {
    Picture monsters = Load("res/ImageList_char002.bmp"), tiles = Load("Tile001");
    ASSERT_TRUE(monsters.ok) << monsters.error;
    ASSERT_TRUE(tiles.ok) << tiles.error;
    const int golem = 8;
    for (int value : {272, 285, 286}) {
        double mean[3] = {0, 0, 0};
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                for (int k = 0; k < 3; ++k)
                    mean[k] += tiles.at((value % 16) * 32 + x, (value / 16) * 32 + y)[k] / 1024.0;
        for (int phase : kPhases)
            for (int facing = 0; facing < 4; ++facing) {
                Frame f{monsters, FrameOf(golem, phase, facing)};
                int figure = 0, alike = 0;
                for (int y = 0; y < 64; ++y)
                    for (int x = 0; x < 64; ++x) {
                        if (!f.figure(x, y)) continue;
                        ++figure;
                        const uint8_t* c = f.at(x, y);
                        double d = std::hypot(std::hypot(c[0] - mean[0], c[1] - mean[1]), c[2] - mean[2]);
                        alike += d < 80;
                    }
                ASSERT_GT(figure, 500) << "golem frame " << f.index << " is nearly empty";
                EXPECT_LT(alike * 20, figure) << "golem frame " << f.index << " on floor " << value << ": " << alike
                                              << " of " << figure << " pixels near the floor's colour";
            }
    }
}

// Pixels deep inside a figure (its whole 5x5 neighbourhood drawn): the
// figure's bulk, not counting thin wings, horns and tails.
int Bulk(const Frame& f) {
    int n = 0;
    for (int y = 2; y < 62; ++y)
        for (int x = 2; x < 62; ++x) {
            bool solid = true;
            for (int dy = -2; dy <= 2 && solid; ++dy)
                for (int dx = -2; dx <= 2 && solid; ++dx) solid = f.figure(x + dx, y + dy);
            n += solid;
        }
    return n;
}

// The dragon fills its frame: its wings span nearly the whole width, it
// stands most of the frame's height, and its body is far heavier than a
// slime's or an orc's in the same facing and step.
TEST(ArtFigures, DragonIsDrawnLargeWithinItsFrame) {
    Picture monsters = Load("res/ImageList_char002.bmp");
    ASSERT_TRUE(monsters.ok) << monsters.error;
    const int dragon = 11, slime = 0, orc = 6;
    for (int phase : kPhases)
        for (int facing = 0; facing < 4; ++facing) {
            Frame f{monsters, FrameOf(dragon, phase, facing)};
            int left = 64, right = -1, top = 64, bottom = -1;
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 64; ++x)
                    if (f.figure(x, y))
                        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
                        bottom = std::max(bottom, y);
            EXPECT_GE(right - left + 1, 56) << "dragon frame " << f.index << " spans " << left << ".." << right;
            EXPECT_GE(bottom - top + 1, 48) << "dragon frame " << f.index << " stands " << top << ".." << bottom;
            int bulk = Bulk(f);
            int slimeBulk = Bulk({monsters, FrameOf(slime, phase, facing)}),
                orcBulk = Bulk({monsters, FrameOf(orc, phase, facing)});
            EXPECT_GE(bulk * 10, slimeBulk * 25)
                << "dragon frame " << f.index << ": bulk " << bulk << ", the slime's " << slimeBulk;
            EXPECT_GE(bulk * 10, orcBulk * 15)
                << "dragon frame " << f.index << ": bulk " << bulk << ", the orc's " << orcBulk;
        }
}

// Seen from behind the hero's head is round: the hair narrows to the nape,
// so under the head the figure is much narrower than across the head,
// before the shoulders widen again (a head drawn as a block of hair runs
// straight down into the shoulders).
TEST(ArtFigures, HeroHeadFromBehindNarrowsToTheNape) {
    Picture hero = Load("res/ImageList_char000.bmp");
    ASSERT_TRUE(hero.ok) << hero.error;
    auto width = [](const Frame& f, int y) {
        int left = 64, right = -1;
        for (int x = 0; x < 64; ++x)
            if (f.figure(x, y)) left = std::min(left, x), right = std::max(right, x);
        return right < left ? 0 : right - left + 1;
    };
    for (int phase : kPhases) {
        Frame f{hero, phase + 0};
        int top = 0;
        while (top < 64 && width(f, top) < 5) ++top;
        ASSERT_LT(top, 40) << "frame " << f.index << " is empty";
        int head = 0, nape = 64;
        for (int y = top; y <= top + 8; ++y) head = std::max(head, width(f, y));
        for (int y = top + 12; y <= top + 22; ++y) nape = std::min(nape, width(f, y));
        EXPECT_LE(nape * 10, head * 6) << "frame " << f.index << ": the head is " << head
                                       << " wide and the narrowest row under it " << nape;
    }
}

// The status portrait is drawn at one picture pixel a screen pixel, as the
// field's sprites are: over the face, colour changes between neighbouring
// pixels fall on every column and row, not only on the edges of 2x2 or 3x3
// blocks as in a picture blown up from a smaller one.
TEST(ArtFigures, StatusPortraitIsDrawnAtTheFieldsPixelSize) {
    Picture page = Load("bg_status");
    ASSERT_TRUE(page.ok) << page.error;
    // The face, well inside the medallion at (530, 200).
    const int x0 = 506, y0 = 160, x1 = 554, y1 = 214;
    auto differs = [&](int ax, int ay, int bx, int by) {
        const uint8_t *a = page.at(ax, ay), *b = page.at(bx, by);
        return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 12;
    };
    for (int scale : {2, 3}) {
        int across[3] = {0, 0, 0}, down[3] = {0, 0, 0};
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                across[x % scale] += differs(x, y, x + 1, y);
                down[y % scale] += differs(x, y, x, y + 1);
            }
        for (const int* counts : {across, down}) {
            int least = *std::min_element(counts, counts + scale), most = *std::max_element(counts, counts + scale);
            EXPECT_GT(most, 40) << "the face shows hardly any detail";
            EXPECT_GE(least * 3, most) << (counts == across ? "across" : "down") << ", blocks of " << scale
                                       << ": changes " << least << " at the quietest offset, " << most
                                       << " at the busiest";
        }
    }
}

}  // namespace
