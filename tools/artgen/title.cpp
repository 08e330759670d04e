// Title_bg0: dusk over a lake, mountains and the temple on its hill, a
// lone swordsman on the rock in front, and the name of the game.
#include <algorithm>
#include <cmath>
#include <vector>

#include "art.h"
#include "labels.h"
#include "noise.h"
#include "shapes.h"
#include "text.h"
#include "title_parts.h"

namespace {

float ridge(float x, int seed, float scale) {
  // One-dimensional fractal line for mountain tops.
  float v = 0, amp = 1, tot = 0;
  for (int o = 0; o < 5; ++o) {
    float f = x / (scale / float(1 << o));
    int i = int(std::floor(f));
    float t = f - i;
    t = t * t * (3 - 2 * t);
    float a = Rnd(i, o, seed), b = Rnd(i + 1, o, seed);
    v += (a + (b - a) * t) * amp;
    tot += amp;
    amp *= 0.5f;
  }
  return v / tot;
}

Col skyAt(float y) {
  // Indigo above, violet, then a warm band at the horizon (y 250).
  struct Stop {
    float y;
    Col c;
  } stops[] = {{0, rgb(14, 14, 46)},     {90, rgb(40, 32, 92)},    {160, rgb(104, 58, 122)},
               {210, rgb(196, 96, 104)}, {245, rgb(246, 160, 92)}, {262, rgb(255, 206, 128)}};
  if (y <= stops[0].y) return stops[0].c;
  for (size_t i = 1; i < std::size(stops); ++i)
    if (y <= stops[i].y) return mix(stops[i - 1].c, stops[i].c, (y - stops[i - 1].y) / (stops[i].y - stops[i - 1].y));
  return stops[std::size(stops) - 1].c;
}

// Posterise a colour slightly so gradients read as painted bands.
Col band(Col c, int step) { return rgb(c.r / step * step, c.g / step * step, c.b / step * step); }

}  // namespace

Image MakeTitle() {
  const int W = 640, H = 480, horizon = 262;
  Image img(W, H, rgb(0, 0, 0));

  // Sky with dithered bands.
  for (int y = 0; y < horizon; ++y)
    for (int x = 0; x < W; ++x) {
      float jitter = ((x + y) & 1) ? 2.5f : -2.5f;
      img.set(x, y, band(skyAt(y + jitter), 6));
    }
  // The setting sun behind the mountains.
  for (int y = 150; y < horizon; ++y)
    for (int x = 330; x < 560; ++x) {
      float dx = x - 446.0f, dy = (y - 214.0f) * 1.1f, d = std::sqrt(dx * dx + dy * dy);
      if (d < 26) img.set(x, y, rgb(255, 244, 200));
      else if (d < 110) img.blend(x, y, rgb(255, 220, 150, int(150 * (1 - (d - 26) / 84) * (1 - (d - 26) / 84))));
    }
  // Stars in the upper sky.
  for (int i = 0; i < 90; ++i) {
    int x = int(Rnd(i, 1, 11) * W), y = int(Rnd(i, 2, 11) * Rnd(i, 3, 11) * 150);
    int b = 160 + int(Rnd(i, 4, 11) * 90);
    // Twinkling: in the extra frames about half the stars dim or flare,
    // each at its own beat.
    if (anim_frame && Rnd(i, 6, 11) < 0.5f) {
      static const float kTwinkle[kAnimFrames] = {1.0f, 0.55f, 1.0f, 1.3f};
      b = std::min(255, int(b * kTwinkle[(anim_frame + int(Rnd(i, 7, 11) * 4)) % kAnimFrames]));
    }
    img.set(x, y, rgb(b, b, std::min(255, b + 20)));
    if (Rnd(i, 5, 11) < 0.15f) {
      img.blend(x + 1, y, rgb(b, b, 255, 120));
      img.blend(x - 1, y, rgb(b, b, 255, 120));
      img.blend(x, y + 1, rgb(b, b, 255, 120));
      img.blend(x, y - 1, rgb(b, b, 255, 120));
    }
  }
  // Long clouds lit from below.
  for (int y = 120; y < 240; ++y)
    for (int x = 0; x < W; ++x) {
      float n = TileFbm(x * 0.35f, y * 2.2f, 64, 1024, 21, 4);
      float m = n - 0.56f - std::abs(y - 185) / 260.0f;
      if (m > 0) {
        Col c = mix(rgb(120, 70, 130), rgb(255, 170, 130), std::clamp((y - 140) / 90.0f, 0.0f, 1.0f));
        if (m > 0.06f) c = shade(c, 1.18f);
        img.blend(x, y, withAlpha(c, m > 0.03f ? 230 : 120));
      }
    }

  // Mountain ranges, far to near.
  PaintTitleRanges(img, horizon, skyAt);

  // The temple on its hill, right of centre.
  auto hill = [&](int x) { return 232 + int(std::pow(std::abs(x - 500) / 150.0f, 2) * 40); };
  for (int x = 330; x < W; ++x)
    for (int y = hill(x); y < horizon + 10; ++y) img.set(x, y, y - hill(x) < 2 ? rgb(90, 70, 90) : rgb(30, 26, 52));
  Col stone = rgb(44, 36, 66), lit = rgb(120, 84, 110), window = rgb(255, 214, 120);
  img.rect(460, 192, 80, 42, stone);                                    // main hall
  img.poly({{452, 194}, {500, 168}, {548, 194}}, stone);                // pediment
  for (int i = 0; i < 5; ++i) img.rect(466 + i * 16, 198, 5, 34, lit);  // columns
  img.rect(440, 170, 16, 64, stone);                                    // left tower
  img.poly({{436, 172}, {448, 140}, {460, 172}}, stone);
  img.rect(544, 178, 14, 56, stone);  // right tower
  img.poly({{540, 180}, {551, 152}, {562, 180}}, stone);
  img.rect(446, 186, 4, 7, window);
  img.rect(549, 192, 4, 7, window);
  img.rect(496, 212, 8, 20, window);
  img.hline(448, 448, 139, rgb(255, 230, 160));

  // The lake mirrors it all.
  PaintTitleLake(img, horizon, 360);
  // Sun path glitter on the water.
  for (int y = horizon + 2; y < 350; y += 2)
    for (int x = 380; x < 520; ++x) {
      float w = 30 + (y - horizon) * 0.6f;
      // The glitter moves: each frame lights its own scatter of the streaks.
      const int seed = anim_frame ? 9 + 100 * anim_frame : 9;
      if (std::abs(x - 446) < w && Rnd(x / 3, y, seed) < 0.22f * (1 - std::abs(x - 446) / w))
        img.hline(x, x + 2, y, rgb(255, 220, 150, 200));
    }

  // Near shore: dark meadow across the bottom; calm in the middle where the
  // menu sits (240..400, 360..464).
  auto shore = [&](int x) {
    return 330 + int(ridge(x + 3000.0f, 41, 200) * 30) - int(std::max(0.0f, 1 - std::abs(x - 320) / 200.0f) * 10);
  };
  for (int x = 0; x < W; ++x) {
    int s = shore(x);
    for (int y = s; y < H; ++y) {
      float t = std::min(1.0f, (y - s) / 120.0f);
      Col c = mix(rgb(40, 54, 60), rgb(10, 14, 24), t);
      if (y - s < 2) c = rgb(120, 110, 110);
      // Faint horizontal strokes of grass, denser toward the bottom.
      if (y - s > 3 && Rnd(x / 5, y, 55) < 0.10f) c = shade(c, 1.22f);
      img.set(x, y, band(c, 4));
    }
  }
  // Grass blades along the shore line.
  for (int x = 0; x < W; x += 2) {
    int s = shore(x), h = 3 + int(Rnd(x, 0, 61) * 6);
    img.vline(x, s - h, s, rgb(30, 44, 48));
  }

  // Trees framing both sides.
  auto pine = [&](int cx, int base, int h, Col c) {
    for (int k = 0; k < 5; ++k) {
      float top = base - h + k * h / 6.0f, bot = top + h / 3.0f, half = 6 + k * h / 14.0f;
      img.poly({{cx - half, bot}, {cx + 0.5f, top}, {cx + half + 1, bot}}, c);
    }
    img.rect(cx - 2, base - 6, 5, 8, shade(c, 0.8f));
  };
  Col treeFar = rgb(30, 34, 56), treeNear = rgb(10, 12, 22);
  for (int i = 0; i < 7; ++i) pine(16 + i * 22, 338 - int(Rnd(i, 0, 71) * 6), 70 + int(Rnd(i, 1, 71) * 40), treeFar);
  for (int i = 0; i < 5; ++i) pine(560 + i * 22, 336, 80 + int(Rnd(i, 2, 71) * 40), treeFar);
  pine(30, 480, 230, treeNear);
  pine(84, 470, 170, treeNear);
  pine(610, 480, 240, treeNear);
  pine(560, 478, 160, treeNear);

  // The swordsman on his crag, left, facing the temple.
  PaintTitleHero(img);

  // Fireflies over the meadow.
  for (int i = 0; i < 24; ++i) {
    int x = int(Rnd(i, 7, 81) * W), y = 360 + int(Rnd(i, 8, 81) * 110);
    if (x > 230 && x < 410 && y > 350) continue;  // keep the menu area calm
    img.blend(x, y, rgb(255, 240, 140, 230));
    img.blend(x + 1, y, rgb(255, 240, 140, 90));
    img.blend(x - 1, y, rgb(255, 240, 140, 90));
    img.blend(x, y - 1, rgb(255, 240, 140, 90));
    img.blend(x, y + 1, rgb(255, 240, 140, 90));
  }

  // The name: gold lettering with a dark edge and a soft glow.
  TextStyle st;
  st.face = Face::Mincho;
  st.px = 96;
  st.bold = true;
  Image cov = RenderText("Veltrane", st);
  if (cov.w) {
    int tx = (W - cov.w) / 2, ty = 34;
    int top = cov.h, bottom = 0;
    for (int y = 0; y < cov.h; ++y)
      for (int x = 0; x < cov.w; ++x)
        if (cov.get(x, y).a > 100) {
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
    // Glow.
    for (int y = -10; y < cov.h + 10; ++y)
      for (int x = -10; x < cov.w + 10; ++x) {
        int best = 0;
        for (int k = 0; k < 12; ++k) {
          float a = k * 0.5236f;
          int sx = x + int(std::cos(a) * 7), sy = y + int(std::sin(a) * 7);
          best = std::max(best, cov.get(sx, sy).a);
        }
        if (best) img.blend(tx + x, ty + y, rgb(255, 150, 80, best / 5));
      }
    // Dark outline (radius 3) and drop shadow.
    for (int y = -4; y < cov.h + 4; ++y)
      for (int x = -4; x < cov.w + 4; ++x) {
        int best = 0;
        for (int dy = -3; dy <= 3; ++dy)
          for (int dx = -3; dx <= 3; ++dx)
            if (dx * dx + dy * dy <= 10) best = std::max(best, cov.get(x - dx, y - dy).a);
        if (best) img.blend(tx + x + 2, ty + y + 3, rgb(10, 4, 20, best * 3 / 4));
        if (best) img.blend(tx + x, ty + y, rgb(40, 14, 10, best));
      }
    // Gold fill: bright top, deep amber bottom, a highlight line across.
    for (int y = 0; y < cov.h; ++y)
      for (int x = 0; x < cov.w; ++x) {
        int a = cov.get(x, y).a;
        if (!a) continue;
        float t = bottom > top ? std::clamp(float(y - top) / (bottom - top), 0.0f, 1.0f) : 0;
        Col c = t < 0.45f ? mix(rgb(255, 250, 210), rgb(255, 210, 90), t / 0.45f)
                          : mix(rgb(236, 150, 40), rgb(150, 60, 20), (t - 0.45f) / 0.55f);
        if (std::abs(t - 0.45f) < 0.03f) c = rgb(255, 240, 190);
        // Inner bevel: darker where the glyph edge is below.
        if (cov.get(x, y + 2).a < 100) c = shade(c, 0.75f);
        if (cov.get(x, y - 2).a < 100) c = shade(c, 1.2f);
        img.blend(tx + x, ty + y, withAlpha(c, a));
      }
    // Ornament line under the name.
    int ly = ty + bottom + 12;
    for (int x = 170; x < 470; ++x) {
      float f = 1 - std::abs(x - 320) / 150.0f;
      img.blend(x, ly, rgb(255, 214, 130, int(255 * f)));
      img.blend(x, ly + 1, rgb(120, 50, 20, int(200 * f)));
    }
    std::vector<Pt> gem{{320, ly - 5.0f}, {326, ly + 0.5f}, {320, ly + 6.0f}, {314, ly + 0.5f}};
    ShadedPoly(img, gem, rgb(220, 40, 60), false);
    TextStyle sub;
    sub.face = Face::Mincho;
    sub.px = 18;
    sub.bold = true;
    sub.italic = true;
    sub.color = rgb(255, 226, 180);
    sub.shadow = rgb(20, 6, 20, 220);
    DrawTextCentered(img, 320, ly + 10, Label(N_("The Temple of the Moon Goddess")), sub);
  }
  return img;
}
