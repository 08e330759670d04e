// Tells whether a shot of the game shows a text where the game draws it:
//   text_in_shot SHOT.bmp X Y FACE POINTS BOLD ITALIC TEXT
// FACE is gothic or mincho. The text is drawn with the game's own fonts onto
// black to learn each pixel's coverage; in the shot, every pixel the text
// covers fully must be pure white (the game's texts are white, and a fully
// covered pixel takes the text's colour exactly), and hardly any pixel the
// text leaves untouched may be (so that another, overlapping text does not
// pass). Exit 0 when it matches, 1 when not (with the counts), 2 on errors.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/bitmap.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
    if (argc != 9) {
        std::fprintf(stderr, "usage: text_in_shot SHOT X Y FACE POINTS BOLD ITALIC TEXT\n");
        return 2;
    }
    platform::Options options;
    options.headless = true;
    if (!platform::Start(options, platform::Handlers{})) return 2;
    Bitmap shot;
    if (!shot.LoadBmp(argv[1])) {
        std::fprintf(stderr, "text_in_shot: cannot read %s\n", argv[1]);
        return 2;
    }
    const int x = std::atoi(argv[2]), y = std::atoi(argv[3]);
    const TextStyle style{std::string(argv[4]) == "mincho" ? FontFace::Mincho : FontFace::Gothic, std::atoi(argv[5]),
                          std::atoi(argv[6]) != 0, std::atoi(argv[7]) != 0, kWhite};
    const std::string text = argv[8];
    const int width = TextWidth(text, style);
    if (width <= 0) {
        std::fprintf(stderr, "text_in_shot: the fonts draw nothing for \"%s\"\n", text.c_str());
        return 2;
    }
    Bitmap coverage(width, style.points * 2 + 8);
    coverage.Fill(kBlack);
    coverage.DrawText(0, 0, text, style);
    // Only the rows the glyphs reach: the next line of a page starts below them.
    int top = coverage.Height(), bottom = 0;
    for (int cy = 0; cy < coverage.Height(); ++cy) {
        for (int cx = 0; cx < coverage.Width(); ++cx) {
            if (coverage.Pixel(cx, cy).r == 0) continue;
            top = std::min(top, cy);
            bottom = std::max(bottom, cy + 1);
        }
    }
    auto white = [](Color c) { return c.r == 255 && c.g == 255 && c.b == 255; };
    int covered = 0, covered_white = 0, bare = 0, bare_white = 0;
    for (int cy = top; cy < bottom; ++cy) {
        for (int cx = 0; cx < coverage.Width(); ++cx) {
            const int sx = x + cx, sy = y + cy;
            if (sx < 0 || sy < 0 || sx >= shot.Width() || sy >= shot.Height()) continue;
            const Color a = coverage.Pixel(cx, cy);
            const bool in_shot_white = white(shot.Pixel(sx, sy));
            if (a.r == 255) {
                ++covered;
                covered_white += in_shot_white;
            } else if (a.r == 0) {
                ++bare;
                bare_white += in_shot_white;
            }
        }
    }
    platform::Shutdown();
    const bool match = covered > 0 && covered_white == covered && bare_white * 50 <= bare;
    if (!match) {
        std::fprintf(stderr, "\"%s\" at %d,%d: %d of %d covered pixels white, %d of %d bare pixels white\n",
                     text.c_str(), x, y, covered_white, covered, bare_white, bare);
    }
    return match ? 0 : 1;
}
