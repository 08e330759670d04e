// The frame around the play area and the status bar under it, shared by
// every screen but the title.
#include <string>

#include "data/game_state.h"
#include "scenes/scene_base.h"
#include "shell/main_window.h"

namespace {
Bitmap& Target(bool to_a_img) { return to_a_img ? a_img : d_img; }

void Gauge(Bitmap& target, int x, int y, int max, int value) {
    target.FillRect({x + 1, y + 1, x + max, y + 15}, kRed);
    target.FillRect({x + 1, y + 1, x + value, y + 15}, kYellow);
}
}  // namespace

void SceneBase::DrawStatusBar(int x, int y, bool to_a_img) {
    Bitmap& target = Target(to_a_img);
    status_rect = {0, 384, 640, 480};
    target.StretchFrom(Image_frame, status_rect, status_rect);
    target.text_style = TextStyle{FontFace::Mincho, 16, true, true, kWhite};
    const TextStyle& s = target.text_style;
    target.DrawText(x + 52, y + 8, std::to_string(player.hp), s);
    target.DrawText(x + 188, y + 8, std::to_string(player.level + 1), s);
    target.DrawText(x + 316, y + 8, std::to_string(player.experience), s);
    target.DrawText(x + 512, y + 8, std::to_string(player.gold), s);
}

void SceneBase::DrawHpGauge(int x, int y, int max, int value, bool to_a_img) {
    status_rect = {x, y, x + max, y + 16};
    Gauge(Target(to_a_img), x, y, max, value);
}

void SceneBase::DrawEnemyHpGauge(int x, int y, int max, int value, bool to_a_img) {
    status_rect = {x, y, x + max, y + 16};
    Gauge(Target(to_a_img), x, y, max, value);
}

void SceneBase::DrawScreenFrame(bool to_a_img) {
    DrawStatusBar(0, 384, to_a_img);
    DrawHpGauge(112, 424, player.max_hp, player.hp, to_a_img);
    DrawEnemyHpGauge(112, 448, engaged_enemy_max_hp, engaged_enemy_hp, to_a_img);
    DrawFrameBorder(to_a_img);
}

void SceneBase::DrawFrameBorder(bool to_a_img) {
    Bitmap& target = Target(to_a_img);
    border_rects[0] = {0, 0, 640, 32};
    border_rects[1] = {0, 352, 640, 384};
    border_rects[2] = {0, 0, 32, 384};
    border_rects[3] = {608, 0, 640, 384};
    for (const Rect& r : border_rects) target.StretchFrom(Image_frame, r, r);
}
