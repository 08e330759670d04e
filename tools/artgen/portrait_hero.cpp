// The hero's portrait on the status page, drawn at the field's own pixel
// size (one picture pixel a screen pixel) like the sprites he walks with,
// rather than a small bust blown up.
//
// The figure is built of parts laid one over another (cape, tunic, neck,
// collar, shoulder guards, hair, ears, face, headband, locks, knot). Each
// part is cel-shaded by its shape: lit from the upper left, its edge toward
// the light takes a highlight, the side away from it a band of shadow, and a
// part in front casts a short shadow on the part behind; a dark line runs
// where a part lies over another or over nothing. The face's features are
// painted over that. All of it on a fine canvas, averaged down.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "fine_canvas.h"
#include "portraits.h"

namespace {

constexpr int kSize = 160;  // the portrait's square; its middle is the medallion's

struct Part {
  Col base;
  float shadow;  // reach of the shadow band along the side away from the light
  float light;   // reach of the highlight along the side toward it
  float cast;    // reach of the shadow a part in front casts on this one
  bool skin;     // skin shades toward warm red, not toward blue
};

class Layers {
public:
  Layers() : canvas_(0, 0, kSize, kSize), id_(size_t(kSize * kFine) * kSize * kFine, -1) {}

  // Adds a part drawn by draw (any colour) over the parts before it.
  void Add(const Part& p, const std::function<void(Canvas&)>& draw) {
    Canvas mask(0, 0, kSize, kSize);
    draw(mask);
    int n = int(parts_.size());
    parts_.push_back(p);
    for (size_t i = 0; i < id_.size(); ++i)
      if (mask.fine.px[i].a >= 128) id_[i] = n;
  }

  // Shades every part onto the canvas and returns it for the details.
  Canvas& Shade() {
    const int W = kSize * kFine;
    const float lx = -0.6f, ly = -0.8f;  // toward the light
    auto idAt = [&](float x, float y) {
      int ix = int(std::lround(x)), iy = int(std::lround(y));
      return ix < 0 || iy < 0 || ix >= W || iy >= W ? -1 : id_[size_t(iy) * W + ix];
    };
    for (int y = 0; y < W; ++y)
      for (int x = 0; x < W; ++x) {
        int i = id_[size_t(y) * W + x];
        if (i < 0) continue;
        const Part& p = parts_[i];
        // The line where this part lies over another or over nothing.
        bool line = false;
        for (int k = 0; k < 8 && !line; ++k) {
          float a = k * 0.7853982f;
          int j = idAt(x + std::cos(a) * 3, y + std::sin(a) * 3);
          line = j < i;
        }
        int tone = 0;  // -2 cast shadow, -1 shadow, 0 mid, 1 light
        for (int k = 1; k <= int(p.shadow * kFine) && !tone; ++k) {
          int j = idAt(x - lx * k, y - ly * k);
          if (j < i) tone = -1;
        }
        for (int k = 1; k <= int(std::max(p.light, p.cast) * kFine); ++k) {
          int j = idAt(x + lx * k, y + ly * k);
          if (j == i) continue;
          if (j > i && k <= p.cast * kFine) tone = -2;
          else if (j < i && k <= p.light * kFine && tone == 0) tone = 1;
          break;
        }
        Col c = p.base;
        if (tone == 1) c = shade(p.base, 1.16f);
        if (tone == -1) c = p.skin ? mix(p.base, rgb(170, 84, 72), 0.3f) : shade(p.base, 0.76f);
        if (tone == -2) c = p.skin ? mix(p.base, rgb(150, 70, 64), 0.42f) : shade(p.base, 0.62f);
        if (line) c = mix(shade(p.base, 0.35f), rgb(36, 16, 26), 0.55f);
        canvas_.fine.at(x, y) = c;
      }
    return canvas_;
  }

private:
  Canvas canvas_;
  std::vector<int> id_;
  std::vector<Part> parts_;
};

// The face: an egg, round at the brow, narrowing to the chin.
std::vector<Pt> FaceOutline(float cx, float cy, float rx, float top, float bottom) {
  std::vector<Pt> pts;
  for (int k = 0; k < 72; ++k) {
    float t = k * 6.2831853f / 72, s = std::sin(t), c = std::cos(t);
    float narrow = s > 0 ? 1 - 0.4f * s * s * s : 1;
    pts.push_back({cx + rx * c * narrow, cy + (s > 0 ? bottom : top) * s});
  }
  return pts;
}

// A lock or spike of hair from a base (a, b) to its tip, bowed a little.
void Lock(Canvas& cv, Pt a, Pt b, Pt tip, float bow) {
  Pt m{(a.x + b.x) / 2, (a.y + b.y) / 2};
  Pt mid{(m.x + tip.x) / 2 + bow, (m.y + tip.y) / 2};
  cv.poly(
      Smooth({a, {(a.x + mid.x) / 2, (a.y + mid.y) / 2}, tip, {(b.x + mid.x) / 2 + bow * 0.5f, (b.y + mid.y) / 2}, b},
             3),
      rgb(0, 0, 0));
}

}  // namespace

Image HeroPortrait() {
  const Bust look = HeroBust();
  const Col skin = look.skin, hair = look.hair, band = look.hatCol;
  Layers layers;
  layers.Add({look.cape, 6, 2, 3, false}, [](Canvas& cv) {
    cv.poly(Smooth({{6, 164}, {10, 128}, {22, 112}, {40, 104}, {120, 104}, {138, 112}, {150, 128}, {154, 164}}), {});
  });
  layers.Add({look.top, 10, 3, 3, false}, [](Canvas& cv) {
    cv.poly(
        Smooth({{20, 164}, {22, 130}, {32, 115}, {54, 105}, {80, 102}, {106, 105}, {128, 115}, {138, 130}, {140, 164}}),
        {});
  });
  layers.Add({skin, 5, 1.5f, 9, true}, [](Canvas& cv) {
    cv.poly({{64, 84}, {96, 84}, {98, 108}, {80, 113}, {62, 108}}, {});
  });
  layers.Add({look.trim, 3, 1, 2, false}, [](Canvas& cv) {
    cv.poly({{53, 103}, {66, 100}, {80, 115}, {94, 100}, {107, 103}, {80, 125}}, {});
  });
  for (float x : {40.0f, 120.0f})
    layers.Add({look.pauldrons, 8, 3, 2, false}, [x](Canvas& cv) { cv.oval({x, 122}, 24, 17, {}); });
  layers.Add({hair, 7, 2.5f, 2, false}, [](Canvas& cv) {
    cv.disc({80, 56}, 26.5f, {});
    struct Spike {
      float angle, length;
    } spikes[] = {{-84, 14}, {-62, 19}, {-38, 23}, {-14, 25}, {10, 23}, {34, 21}, {58, 17}, {80, 12}};
    for (const Spike& s : spikes) {
      float a = s.angle * 0.0174533f, ux = std::sin(a), uy = -std::cos(a);
      Pt base{80 + ux * 22, 56 + uy * 22};
      Pt side{-uy * 8.5f, ux * 8.5f};
      Lock(cv, {base.x - side.x, base.y - side.y}, {base.x + side.x, base.y + side.y},
           {80 + ux * (22 + s.length) + 4, 56 + uy * (22 + s.length)}, 2.5f);
    }
  });
  for (float x : {58.5f, 101.5f})
    layers.Add({skin, 2.5f, 1, 1.5f, true}, [x](Canvas& cv) { cv.oval({x, 70}, 4.8f, 7.5f, {}); });
  layers.Add({skin, 6, 2.5f, 3.5f, true}, [](Canvas& cv) { cv.poly(FaceOutline(80, 65, 21.5f, 24, 27), {}); });
  layers.Add({band, 2.5f, 1.2f, 2, false}, [](Canvas& cv) {
    cv.poly(Smooth({{57.5, 47},
                    {68, 43.2},
                    {80, 42},
                    {92, 43.2},
                    {102.5, 47},
                    {102.5, 53},
                    {92, 49.4},
                    {80, 48.4},
                    {68, 49.4},
                    {57.5, 53}},
                   3),
            {});
  });
  layers.Add({hair, 3, 1.5f, 2, false}, [](Canvas& cv) {
    // Locks falling over the band onto the brow, and down by the ears.
    Lock(cv, {61, 38}, {72, 37}, {63.5, 55}, -1);
    Lock(cv, {69, 37}, {82, 36.5}, {73.5, 57.5}, -1.5f);
    Lock(cv, {79, 36.5}, {92, 38}, {88.5, 55.5}, 1.5f);
    Lock(cv, {89, 39}, {100, 42}, {98.5, 53.5}, 1);
    Lock(cv, {55, 45}, {62, 43}, {57, 66}, -1);
    Lock(cv, {98, 43}, {105, 46}, {103.5, 63}, 1);
  });
  layers.Add({band, 2, 1, 1.5f, false}, [](Canvas& cv) {
    // The knot over the right ear and its two tails lifting in the air.
    cv.oval({105, 49}, 3.6f, 3.2f, {});
    cv.poly(Smooth({{106, 47}, {112, 50}, {118, 56}, {121, 62}, {116, 59}, {110, 54}, {105, 51}}, 3), {});
    cv.poly(Smooth({{105.5, 51}, {110, 57}, {112, 64}, {111, 70}, {108, 63}, {104.5, 55}}, 3), {});
  });

  Canvas& cv = layers.Shade();
  // Brows drawn down a little over the eyes: a resolute look.
  Col brow = mix(shade(hair, 0.5f), rgb(40, 20, 16), 0.3f);
  cv.stroke({63.5, 56.2}, {75.5, 57.8}, 1.2f, brow);
  cv.stroke({84.5, 57.8}, {96.5, 56.2}, 1.2f, brow);
  // Eyes: white, iris with its darker upper half, pupil, a catch-light, and
  // the upper lid's line.
  for (float ex : {70.0f, 90.0f}) {
    cv.oval({ex, 64.2f}, 4.7f, 3.4f, rgb(250, 246, 240));
    cv.disc({ex + 0.6f, 64.4f}, 2.9f, look.eyes);
    cv.disc({ex + 0.6f, 63.5f}, 2.1f, shade(look.eyes, 0.7f));
    cv.disc({ex + 0.6f, 64.5f}, 1.3f, rgb(20, 18, 36));
    cv.disc({ex - 0.5f, 63.2f}, 0.75f, rgb(255, 255, 255));
    cv.stroke({ex - 5.2f, 61.4f}, {ex + 5.2f, 61.0f}, 0.7f, rgb(52, 28, 26));
    cv.stroke({ex + 4.6f, 61.2f}, {ex + 6, 62.4f}, 0.45f, rgb(52, 28, 26));
    cv.stroke({ex - 3.6f, 67.2f}, {ex + 3.6f, 67.2f}, 0.3f, mix(skin, rgb(150, 70, 60), 0.45f));
  }
  // Nose: its shaded side and tip, a nostril.
  Col skinShadow = mix(skin, rgb(170, 84, 72), 0.3f);
  cv.stroke({82.6, 65.5}, {84, 73}, 0.7f, skinShadow);
  cv.disc({81.2, 73.4}, 0.8f, shade(skin, 1.12f));
  cv.disc({83.4, 74.8}, 0.55f, mix(skin, rgb(140, 60, 56), 0.5f));
  // Mouth set firm, a light on the lower lip; a little colour in the cheeks.
  cv.stroke({75.5, 81.2}, {84.5, 81.2}, 0.6f, rgb(156, 74, 70));
  cv.stroke({77.5, 83.2}, {82.5, 83.2}, 0.45f, shade(skin, 1.1f));
  cv.oval({66, 74}, 3.6f, 1.8f, rgb(236, 140, 130, 70));
  cv.oval({94, 74}, 3.6f, 1.8f, rgb(236, 140, 130, 50));
  // Shoulder guards: two lames each, riveted; a seam down the tunic.
  for (float x : {40.0f, 120.0f}) {
    Col steelLine = shade(look.pauldrons, 0.55f);
    cv.stroke({x - 19, 127}, {x, 133}, 0.55f, steelLine);
    cv.stroke({x, 133}, {x + 19, 127}, 0.55f, steelLine);
    cv.stroke({x - 12, 133.5f}, {x + 12, 133.5f}, 0.45f, shade(look.pauldrons, 1.2f));
    for (float rx : {-10.0f, 10.0f}) {
      cv.disc({x + rx, 117}, 1.1f, shade(look.pauldrons, 0.6f));
      cv.disc({x + rx - 0.4f, 116.6f}, 0.5f, rgb(250, 250, 250));
    }
  }
  cv.stroke({80, 126}, {80, 160}, 0.5f, shade(look.top, 0.7f));
  // Strands in the hair: dark partings and lit edges on the crown.
  Col strand = shade(hair, 0.62f), sheen = shade(hair, 1.4f);
  cv.stroke({70, 32}, {64, 22}, 0.45f, strand);
  cv.stroke({82, 31}, {82, 18}, 0.45f, strand);
  cv.stroke({92, 33}, {100, 22}, 0.45f, strand);
  cv.stroke({62, 34}, {56, 27}, 0.5f, sheen);
  cv.stroke({72, 30}, {70, 21}, 0.5f, sheen);

  Image out(kSize, kSize);
  Settle(cv, out);
  return out;
}
