// The mountains and the lake of the title picture.
//
// Each range is a skyline of peaks with a rough, fractal crest. Its faces
// are shaded by the slope of the crest above them, smoothed more the further
// down the face one looks: just under the crest every notch and spur turns
// its own face to the sun, lower down only the great ridges do, so ridges
// branch down the mountain the way they do on real ones. Snow lies above a
// snow line and runs down the gullies below it. The lake mirrors all of it,
// stirred by the wind: ripples shift the mirrored picture up and down, catch
// the pale sky in broken streaks, and the water darkens what it reflects.
#include <algorithm>
#include <cmath>
#include <vector>

#include "noise.h"
#include "title_parts.h"

namespace {

float Smoothstep(float t) { return t * t * (3 - 2 * t); }

// One-dimensional value noise, fractal, in [0, 1).
float Line(float x, int seed, float scale, int octaves = 5) {
  float v = 0, amp = 1, tot = 0;
  for (int o = 0; o < octaves; ++o) {
    float f = x / (scale / float(1 << o));
    int i = int(std::floor(f));
    float t = Smoothstep(f - i);
    float a = Rnd(i, o, seed), b = Rnd(i + 1, o, seed);
    v += (a + (b - a) * t) * amp;
    tot += amp;
    amp *= 0.5f;
  }
  return v / tot;
}

struct Range {
  int seed;
  float base, height, spacing;
  Col deep, shadow, mid, lit, glow;  // rock tones from the deepest shade to the sunlit crest
  float snowLine;                    // row above which snow lies (0: none)
  float haze;                        // how much of the horizon's colour veils the range
};

// The skyline of a range over columns -pad .. 640 + pad.
constexpr int kPad = 256;
std::vector<float> Skyline(const Range& r) {
  struct Peak {
    float cx, h, left, right;
  };
  std::vector<Peak> peaks;
  // The great peaks, then lesser tops and shoulders on their flanks.
  for (int layer = 0; layer < 2; ++layer) {
    float spacing = layer ? r.spacing * 0.42f : r.spacing, tall = layer ? r.height * 0.5f : r.height;
    int seed = r.seed + layer * 50;
    for (int i = -6; i * spacing < 640 + 3 * r.spacing; ++i) {
      float cx = i * spacing + (Rnd(i, 1, seed) - 0.5f) * spacing * 0.7f;
      float h = tall * (0.42f + 0.58f * Rnd(i, 2, seed));
      float w = h * (1.2f + 0.7f * Rnd(i, 3, seed));
      float lean = 0.7f + 0.6f * Rnd(i, 4, seed);  // one flank steeper than the other
      peaks.push_back({cx, h, w * lean, w / lean});
    }
  }
  std::vector<float> top(640 + 2 * kPad);
  for (int i = 0; i < int(top.size()); ++i) {
    float x = float(i - kPad), best = 0;
    for (const Peak& p : peaks) {
      float t = std::abs(x - p.cx) / (x < p.cx ? p.left : p.right);
      if (t < 1) best = std::max(best, p.h * std::pow(1 - t, 1.3f));
    }
    // A rough crest: notches, spurs and a few sharp teeth, larger where the
    // mountain is high.
    float rough = (Line(x + 5000, r.seed + 9, 40) - 0.5f) * 0.22f + (Line(x + 9000, r.seed + 13, 9, 3) - 0.5f) * 0.1f;
    best *= 1 + rough;
    best += (Line(x, r.seed + 17, 3, 2) - 0.5f) * 2.0f;
    top[i] = r.base - std::max(best, 2.0f);
  }
  return top;
}

// The skyline smoothed at widths 1, 2, 4 ... 128 columns.
std::vector<std::vector<float>> Blurred(const std::vector<float>& top) {
  std::vector<std::vector<float>> levels;
  levels.push_back(top);
  for (int l = 1; l < 8; ++l) {
    const std::vector<float>& prev = levels.back();
    std::vector<float> next(prev.size());
    int k = 1 << (l - 1);
    for (size_t i = 0; i < prev.size(); ++i) {
      auto at = [&](int j) { return prev[std::clamp(j, 0, int(prev.size()) - 1)]; };
      next[i] = (at(int(i) - k) + 2 * at(int(i)) + at(int(i) + k)) / 4;
    }
    levels.push_back(next);
  }
  return levels;
}

void PaintRange(Image& img, const Range& r, int horizon, Col horizonSky) {
  std::vector<float> top = Skyline(r);
  auto levels = Blurred(top);
  auto slope = [&](int x, float depth) {
    float l = std::clamp(std::log2(1 + depth * 0.5f), 0.0f, 6.99f);
    int a = int(l);
    float t = l - a;
    int i = x + kPad;
    auto g = [&](int lv) {
      const auto& s = levels[lv];
      return (s[std::min(i + 2, int(s.size()) - 1)] - s[std::max(i - 2, 0)]) / 4;
    };
    return g(a) * (1 - t) + g(a + 1) * t;
  };
  for (int x = 0; x < img.w; ++x) {
    float t0 = top[x + kPad];
    int y0 = std::max(0, int(std::floor(t0)));
    for (int y = y0; y < horizon; ++y) {
      float depth = y + 0.5f - t0;
      // A face whose crest falls away to the right looks toward the sun.
      float light = std::tanh(slope(x, std::max(0.0f, depth)) * 2.4f);
      // Gullies: streaks running down the fall line, darker in the rock.
      float gully = TileFbm(x * 1.0f + y * 0.35f * (light > 0 ? 1 : -1), y * 0.22f, 16, 4096, r.seed + 31, 3);
      light -= std::max(0.0f, gully - 0.55f) * 2.2f;
      light += ((x + y) & 1) ? 0.07f : -0.07f;  // a painter's dither where the tones meet
      Col c = light < -0.55f   ? r.deep
              : light < -0.12f ? r.shadow
              : light < 0.25f  ? r.mid
              : light < 0.62f  ? r.lit
                               : r.glow;
      if (r.snowLine > 0) {
        float line = r.snowLine + (Line(x, r.seed + 41, 24, 3) - 0.5f) * 18 + (light > 0 ? 5 : 0);
        bool snow = y < line || (y < line + 26 && gully > 0.6f - (line + 26 - y) / 200.0f);
        if (snow)
          c = light < -0.55f   ? rgb(136, 128, 190)
              : light < -0.12f ? rgb(168, 158, 210)
              : light < 0.25f  ? rgb(218, 204, 230)
                               : rgb(255, 234, 232);
      }
      // The crest itself catches the sky's light on every face.
      if (depth < 1.2f && light > -0.3f) c = mix(c, r.glow, 0.5f);
      // The sky veils the range, and a mist rises from the water at its
      // foot.
      float mist = std::clamp((y - (horizon - 34.0f)) / 34.0f, 0.0f, 1.0f);
      c = mix(c, horizonSky, std::min(0.85f, r.haze + mist * mist * 0.55f));
      if (y == y0) {
        // Smooth the crest: the first row covers only part of its pixel.
        float cover = 1 - (t0 - y0);
        img.blend(x, y, withAlpha(c, int(255 * std::clamp(cover, 0.0f, 1.0f))));
      } else {
        img.set(x, y, c);
      }
    }
  }
}

}  // namespace

void PaintTitleRanges(Image& img, int horizon, const std::function<Col(float)>& sky) {
  const Range ranges[] = {
      // Far: high snowy peaks in the sunset's pink.
      {31, 250, 104, 128, rgb(72, 54, 110), rgb(92, 66, 128), rgb(118, 80, 142), rgb(170, 104, 140), rgb(214, 136, 146),
       176, 0.1f},
      // Middle: lower, violet, snow only on the highest tops.
      {32, 262, 64, 86, rgb(52, 38, 88), rgb(66, 48, 104), rgb(86, 60, 116), rgb(134, 80, 124), rgb(190, 112, 130), 216,
       0.06f},
      // Near: dark wooded foothills.
      {33, 262, 34, 54, rgb(30, 24, 54), rgb(38, 30, 64), rgb(50, 38, 76), rgb(86, 56, 96), rgb(140, 86, 112), 0,
       0.02f},
  };
  Col horizonSky = sky(float(horizon - 10));
  for (const Range& r : ranges) PaintRange(img, r, horizon, horizonSky);
}

void PaintTitleLake(Image& img, int horizon, int bottom) {
  const Image src = img;
  const Col deepWater = rgb(20, 18, 46);
  auto above = [&](float x, float y) {
    int sx = std::clamp(int(std::lround(x)), 0, src.w - 1), sy = std::clamp(int(std::lround(y)), 0, horizon - 1);
    return src.get(sx, sy);
  };
  for (int y = horizon; y < bottom; ++y) {
    float t = y - horizon + 1.0f;  // rows below the far shore: the nearer, the larger every ripple
    for (int x = 0; x < img.w; ++x) {
      // The water's surface as seen in perspective: ripples long across the
      // view and short in depth, smaller toward the far shore.
      float u = (x - 320) / t * 24, v = 2400 / t;
      auto h = [&](float a, float b) { return TileFbm(a + 8192, b * 6, 32, 65536, 77, 3); };
      float tilt = (h(u, v + 0.6f) - h(u, v - 0.6f)) * 8;  // facing toward us or toward the sky
      float sway = (h(u + 6, v) - h(u - 6, v)) * 2;        // sideways
      float my = 2 * horizon - y - 1 - tilt * std::min(6.0f, 1 + t * 0.12f);
      float mx = x + sway * std::min(4.0f, 0.5f + t * 0.05f);
      // Reflections stretch downward on moving water: average a short
      // column of the mirrored picture.
      float reach = 1 + t * 0.05f;
      Col a = above(mx, my), b = above(mx, my - reach), c = above(mx, my + reach);
      Col col = rgb((a.r * 2 + b.r + c.r) / 4, (a.g * 2 + b.g + c.g) / 4, (a.b * 2 + b.b + c.b) / 4);
      // The water darkens and cools what it mirrors, more so nearer.
      col = mix(col, deepWater, 0.28f + std::min(0.3f, t / 300.0f));
      // Wavelets tilted up mirror the paler sky above: broken light
      // streaks; those tilted down show the dark water itself.
      if (tilt > 0.55f) col = mix(col, above(x, std::max(0.0f, 2.0f * horizon - y - 40 - t * 0.5f)), 0.55f);
      else if (tilt < -0.6f) col = mix(col, deepWater, 0.45f);
      // The calm strip along the far shore shines.
      if (t < 2) col = mix(col, above(x, horizon - 6.0f), 0.35f);
      img.set(x, y, col);
    }
  }
}
