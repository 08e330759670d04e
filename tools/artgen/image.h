// Pictures in memory for the art generator: RGBA pixels, drawing primitives,
// and the Windows bitmap writer the game's loader expects.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Col {
  int r = 0, g = 0, b = 0, a = 255;
};

constexpr Col kClear{0, 0, 0, 0};

Col rgb(int r, int g, int b, int a = 255);
Col hex(uint32_t rrggbb);
Col mix(Col a, Col b, float t);
// f < 1 darkens with a shift toward blue, f > 1 lightens toward warm yellow,
// the way a pixel artist ramps a colour.
Col shade(Col c, float f);
Col withAlpha(Col c, int a);

struct Pt {
  float x, y;
};

class Image {
public:
  Image() = default;
  Image(int w, int h, Col fill = kClear);

  int w = 0, h = 0;
  std::vector<Col> px;

  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
  Col get(int x, int y) const { return inside(x, y) ? px[y * w + x] : kClear; }
  Col& at(int x, int y) { return px[y * w + x]; }
  void set(int x, int y, Col c) {
    if (inside(x, y)) px[y * w + x] = c;
  }
  void blend(int x, int y, Col c);  // alpha-composite c over the pixel

  void fill(Col c);
  void rect(int x, int y, int rw, int rh, Col c);   // filled, blended
  void frame(int x, int y, int rw, int rh, Col c);  // one-pixel outline
  void hline(int x0, int x1, int y, Col c);
  void vline(int x, int y0, int y1, Col c);
  void line(int x0, int y0, int x1, int y1, Col c);
  void thickLine(float x0, float y0, float x1, float y1, float r, Col c);
  void ellipse(float cx, float cy, float rx, float ry, Col c);
  void ellipseRing(float cx, float cy, float rx, float ry, Col c);
  void poly(const std::vector<Pt>& pts, Col c);
  void vgradient(int x, int y, int rw, int rh, Col top, Col bottom);

  void blit(const Image& src, int dx, int dy);  // alpha-composited
  void blitRect(const Image& src, int sx, int sy, int sw, int sh, int dx, int dy);
  void copyRect(const Image& src, int sx, int sy, int sw, int sh, int dx, int dy);  // raw copy
  Image sub(int x, int y, int sw, int sh) const;
  Image mirrored() const;  // left-right
  Image scaled(int factor) const;

  // Dark outline around every opaque shape: transparent pixels next to an
  // opaque one get a darkened version of that neighbour's colour.
  void outline(float darkness = 0.28f, bool diagonal = false);
  // Replace pixels of exactly one colour.
  void replace(Col from, Col to);
};

// 24-bit bottom-up Windows bitmap. Opaque pictures are written as they are;
// for image lists (keyed = true) transparent pixels become pure white and any
// opaque pure white is nudged to (250,250,250) so it still shows.
bool SaveBmp(const Image& img, const std::string& path, bool keyed);
bool LoadBmp(const std::string& path, Image& img);  // for the contact sheet and checks
