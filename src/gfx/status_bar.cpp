#include "gfx/status_bar.h"

#include <string>

#include "data/game_state.h"
#include "shell/main_window.h"

namespace {
void Gauge(Bitmap& target, int x, int y, int max, int value) {
    target.FillRect({x + 1, y + 1, x + max, y + 15}, kRed);
    target.FillRect({x + 1, y + 1, x + value, y + 15}, kYellow);
}
}  // namespace

void DrawStatusBar(Bitmap& target, int x, int y) {
    const Rect bar{0, 384, 640, 480};
    target.StretchFrom(Image_frame, bar, bar);
    target.text_style = TextStyle{FontFace::Mincho, 16, true, true, kWhite};
    const TextStyle& s = target.text_style;
    target.DrawText(x + 52, y + 8, std::to_string(player.hp), s);
    target.DrawText(x + 188, y + 8, std::to_string(player.level + 1), s);
    target.DrawText(x + 316, y + 8, std::to_string(player.experience), s);
    target.DrawText(x + 512, y + 8, std::to_string(player.gold), s);
}

void DrawHpGauge(Bitmap& target, int x, int y, int max, int value) { Gauge(target, x, y, max, value); }

void DrawEnemyHpGauge(Bitmap& target, int x, int y, int max, int value) { Gauge(target, x, y, max, value); }

void DrawScreenFrame(Bitmap& target) {
    DrawStatusBar(target, 0, 384);
    DrawHpGauge(target, 112, 424, player.max_hp, player.hp);
    DrawEnemyHpGauge(target, 112, 448, engaged_enemy_max_hp, engaged_enemy_hp);
    DrawFrameBorder(target);
}

void DrawFrameBorder(Bitmap& target) {
    const Rect strips[4] = {{0, 0, 640, 32}, {0, 352, 640, 384}, {0, 0, 32, 384}, {608, 0, 640, 384}};
    for (const Rect& r : strips) target.StretchFrom(Image_frame, r, r);
}
