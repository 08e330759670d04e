/*
 * Draws the still surround of every screen onto a target picture: the status bar's art and
 * numbers, the hero's and the engaged enemy's gauges, and the frame strips. Each gauge is either
 * the one-pixel-per-point red and yellow bar or, with the enhanced gauges setting on, a shaded bar
 * scaled to a fixed 510-pixel track with its numbers on it.
 */
#include "gfx/status_bar.h"

#include <cstdint>
#include <string>

#include "data/game_state.h"
#include "settings/settings.h"
#include "shell/main_window.h"

namespace {

// The setting is read at every draw, so switching it takes effect on the next frame.
void Gauge(Bitmap& target, int x, int y, int max, int value) {
    if (settings::EnhancedPart(settings::Setting::EnhancedGauges)) {
        DrawScaledGauge(target, x, y, max, value);
        return;
    }
    // The right edge is x + max, one pixel per hit point, so the red track's length depends on the
    // maximum.
    target.FillRect({x + 1, y + 1, x + max, y + 15}, kRed);
    target.FillRect({x + 1, y + 1, x + value, y + 15}, kYellow);
}

// Percentages above 100 lighten, clamped to 255: a channel of 200 at 135 becomes 270, then 255.
Color Shade(Color c, int percent) {
    auto f = [percent](int v) { return static_cast<uint8_t>(v * percent / 100 > 255 ? 255 : v * percent / 100); };
    return {f(c.r), f(c.g), f(c.b)};
}

// A bar of rows lit from above: lighter at the top, darker toward the bottom.
void ShadedBar(Bitmap& target, int left, int top, int right, Color c) {
    // One brightness percentage per row of the 14-pixel bar, top to bottom.
    static const int kLight[kGaugeHeight] = {135, 125, 115, 108, 104, 100, 97, 94, 91, 88, 84, 80, 74, 66};
    if (right <= left) return;
    for (int i = 0; i < kGaugeHeight; ++i) target.FillRect({left, top + i, right, top + i + 1}, Shade(c, kLight[i]));
}

}  // namespace

int ScaledGaugeWidth(int max, int value) {
    // Returns 0 for a maximum or value of 0 or less and the full track at or above the maximum;
    // otherwise it scales in 64 bits, so value * 510 cannot overflow. For 30 of 120: 30 * 510 /
    // 120 = 127.
    if (max <= 0 || value <= 0) return 0;
    if (value >= max) return kGaugeTrack;
    return static_cast<int>(static_cast<int64_t>(value) * kGaugeTrack / max);
}

void DrawScaledGauge(Bitmap& target, int x, int y, int max, int value) {
    if (max <= 0) return;  // no one to show: the empty box of the picture
    const int left = x + 1, top = y + 1;
    ShadedBar(target, left, top, left + kGaugeTrack, {120, 16, 24});
    const int filled = ScaledGaugeWidth(max, value);
    // Amber at a quarter of the track or less: 127 * 4 = 508, which is not above 510, so 30 of 120
    // is amber.
    const Color fill = filled * 4 > kGaugeTrack ? Color{236, 200, 40} : Color{236, 96, 32};  // amber when low
    ShadedBar(target, left, top, left + filled, fill);
    const TextStyle style{FontFace::Gothic, 9, true, false, kWhite};
    // A negative value is shown as 0, and its fill is already empty.
    const std::string text = std::to_string(value < 0 ? 0 : value) + " / " + std::to_string(max);
    // Right-aligned 6 pixels inside the track's end.
    const int tx = left + kGaugeTrack - 6 - TextWidth(text, style);
    TextStyle rim = style;
    rim.color = {40, 10, 10};
    // Drawn dark and one pixel down-right first, so the white text on top carries a shadow.
    target.DrawText(tx + 1, top + 1, text, rim);
    target.DrawText(tx, top, text, style);
}

void DrawStatusBar(Bitmap& target, int x, int y) {
    const Rect bar{0, 384, 640, 480};
    target.StretchFrom(Image_frame, bar, bar);
    target.text_style = TextStyle{FontFace::Mincho, 16, true, true, kWhite};
    const TextStyle& s = target.text_style;
    target.DrawText(x + 52, y + 8, std::to_string(player.hp), s);
    // The stored level counts from 0, so it is shown plus one.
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

void DrawStatusBarWithoutHero(Bitmap& target) {
    target.FillRect({0, 384, 640, 480}, kBlack);
    const Rect strip{0, 352, 640, 384};
    // Copies the frame's strip at rows 352 to 384 down to rows 448 to 480, the bottom of the
    // picture.
    target.StretchFrom(Image_frame, strip, {0, 448, 640, 480});
}
