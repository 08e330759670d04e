/*
 * Colour helpers, an in-memory RGBA Image with drawing primitives, and 24-bit BMP reading and
 * writing. Nearly every drawing call ends in blend, which clips to the image bounds and
 * alpha-composites, so shapes that run past an edge are cut off without error; fill, set and
 * copyRect overwrite pixels instead. sub, mirrored and scaled return new images, while outline and
 * replace change the image in place. SaveBmp flattens alpha either over black or onto a white key,
 * and LoadBmp reads back uncompressed 24-bit files as fully opaque pixels.
 */
#include "image.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

// Rounds to the nearest integer and then clamps, so 255.6 becomes 255 and -0.4 becomes 0.
static int clamp255(float v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); }

Col rgb(int r, int g, int b, int a) { return Col{r, g, b, a}; }

// The top byte is ignored and alpha is always 255; 0x336699 gives (51, 102, 153).
Col hex(uint32_t v) { return Col{int((v >> 16) & 255), int((v >> 8) & 255), int(v & 255), 255}; }

Col mix(Col a, Col b, float t) {
  // Linear interpolation on all four channels. t is not clamped, but clamp255 keeps each result in
  // range; t = 0.25 from r 0 to 200 gives 50.
  return Col{clamp255(a.r + (b.r - a.r) * t), clamp255(a.g + (b.g - a.g) * t), clamp255(a.b + (b.b - a.b) * t),
             clamp255(a.a + (b.a - a.a) * t)};
}

Col shade(Col c, float f) {
  // Darkening example: f = 0.5 on (200,200,200) gives (92, 96, 109), because blue gains 18*(1-f)
  // while red and green are cut more.
  if (f < 1.0f) {
    // Darker and a little cooler.
    Col d{clamp255(c.r * f * 0.92f), clamp255(c.g * f * 0.96f), clamp255(c.b * f + 18 * (1 - f)), c.a};
    return d;
  }
  // Lightening moves toward the warm colour by f-1, capped at 1. f = 1.5 goes halfway, f >= 2
  // returns the warm colour, and f = 1 leaves c unchanged.
  float t = std::min(1.0f, f - 1.0f);
  Col warm{255, 250, 220, c.a};
  return mix(c, warm, t);
}

Col withAlpha(Col c, int a) {
  c.a = a;
  return c;
}

Image::Image(int w_, int h_, Col fill) : w(w_), h(h_), px(static_cast<size_t>(w_) * h_, fill) {}

void Image::blend(int x, int y, Col c) {
  if (!inside(x, y) || c.a <= 0) return;
  Col& d = px[y * w + x];
  // An opaque source, or a fully empty destination, is copied straight in, and this also avoids
  // the general formula.
  if (c.a >= 255 || d.a == 0) {
    d = c;
    return;
  }
  // Straight-alpha "over": colours are weighted by their alphas and divided by the result alpha
  // oa, which is above zero because a > 0. 50% white over opaque black gives oa = 1 and r = 127.5,
  // which rounds to 128.
  float a = c.a / 255.0f;
  float da = d.a / 255.0f;
  float oa = a + da * (1 - a);
  d.r = clamp255((c.r * a + d.r * da * (1 - a)) / oa);
  d.g = clamp255((c.g * a + d.g * da * (1 - a)) / oa);
  d.b = clamp255((c.b * a + d.b * da * (1 - a)) / oa);
  d.a = clamp255(oa * 255);
}

void Image::fill(Col c) { std::fill(px.begin(), px.end(), c); }

void Image::rect(int x, int y, int rw, int rh, Col c) {
  for (int j = y; j < y + rh; ++j)
    for (int i = x; i < x + rw; ++i) blend(i, j, c);
}

// The vertical sides skip the corner rows, so a translucent frame does not blend its corners
// twice.
void Image::frame(int x, int y, int rw, int rh, Col c) {
  hline(x, x + rw - 1, y, c);
  hline(x, x + rw - 1, y + rh - 1, c);
  vline(x, y + 1, y + rh - 2, c);
  vline(x + rw - 1, y + 1, y + rh - 2, c);
}

void Image::hline(int x0, int x1, int y, Col c) {
  if (x0 > x1) std::swap(x0, x1);
  for (int x = x0; x <= x1; ++x) blend(x, y, c);
}

void Image::vline(int x, int y0, int y1, Col c) {
  if (y0 > y1) std::swap(y0, y1);
  for (int y = y0; y <= y1; ++y) blend(x, y, c);
}

// Integer error-term line with both endpoints included. Both tests can pass in one pass, which
// gives a diagonal step.
void Image::line(int x0, int y0, int x1, int y1, Col c) {
  int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    blend(x0, y0, c);
    if (x0 == x1 && y0 == y1) break;
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

// Tests every pixel centre in the padded bounding box against its distance to the segment.
// Clamping t to [0,1] gives round caps, and a zero-length segment draws a disc of radius r.
void Image::thickLine(float x0, float y0, float x1, float y1, float r, Col c) {
  int minx = int(std::floor(std::min(x0, x1) - r)), maxx = int(std::ceil(std::max(x0, x1) + r));
  int miny = int(std::floor(std::min(y0, y1) - r)), maxy = int(std::ceil(std::max(y0, y1) + r));
  float vx = x1 - x0, vy = y1 - y0;
  float len2 = vx * vx + vy * vy;
  for (int y = miny; y <= maxy; ++y)
    for (int x = minx; x <= maxx; ++x) {
      float px_ = x + 0.5f - x0, py_ = y + 0.5f - y0;
      float t = len2 > 0 ? std::clamp((px_ * vx + py_ * vy) / len2, 0.0f, 1.0f) : 0.0f;
      float dx = px_ - vx * t, dy = py_ - vy * t;
      if (dx * dx + dy * dy <= r * r) blend(x, y, c);
    }
}

void Image::ellipse(float cx, float cy, float rx, float ry, Col c) {
  if (rx <= 0 || ry <= 0) return;
  for (int y = int(std::floor(cy - ry)); y <= int(std::ceil(cy + ry)); ++y)
    for (int x = int(std::floor(cx - rx)); x <= int(std::ceil(cx + rx)); ++x) {
      float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
      if (dx * dx + dy * dy <= 1.0f) blend(x, y, c);
    }
}

// Marks pixels inside the ellipse that have at least one 4-neighbour outside it. The box is padded
// by one so the edge tests reach past the rim.
void Image::ellipseRing(float cx, float cy, float rx, float ry, Col c) {
  for (int y = int(std::floor(cy - ry - 1)); y <= int(std::ceil(cy + ry + 1)); ++y)
    for (int x = int(std::floor(cx - rx - 1)); x <= int(std::ceil(cx + rx + 1)); ++x) {
      auto in = [&](int xx, int yy) {
        float dx = (xx + 0.5f - cx) / rx, dy = (yy + 0.5f - cy) / ry;
        return dx * dx + dy * dy <= 1.0f;
      };
      if (in(x, y) && (!in(x + 1, y) || !in(x - 1, y) || !in(x, y + 1) || !in(x, y - 1))) blend(x, y, c);
    }
}

void Image::poly(const std::vector<Pt>& pts, Col c) {
  if (pts.size() < 3) return;
  float miny = pts[0].y, maxy = pts[0].y;
  for (auto& p : pts) {
    miny = std::min(miny, p.y);
    maxy = std::max(maxy, p.y);
  }
  // Scanline fill sampled at each row's pixel-centre height, filling between pairs of sorted edge
  // crossings (even-odd rule).
  for (int y = int(std::floor(miny)); y <= int(std::ceil(maxy)); ++y) {
    float sy = y + 0.5f;
    std::vector<float> xs;
    for (size_t i = 0; i < pts.size(); ++i) {
      Pt a = pts[i], b = pts[(i + 1) % pts.size()];
      // The half-open test counts a vertex shared by two edges once and skips horizontal edges, so
      // the division never hits b.y == a.y.
      if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy))
        xs.push_back(a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x));
    }
    std::sort(xs.begin(), xs.end());
    // This fills pixels whose centre lies between two crossings. Crossings at 2.3 and 5.6 fill x =
    // 2..5, whose centres run from 2.5 to 5.5.
    for (size_t i = 0; i + 1 < xs.size(); i += 2)
      for (int x = int(std::ceil(xs[i] - 0.5f)); x <= int(std::floor(xs[i + 1] - 0.5f)); ++x) blend(x, y, c);
  }
}

void Image::vgradient(int x, int y, int rw, int rh, Col top, Col bottom) {
  for (int j = 0; j < rh; ++j) {
    // t runs from 0 to 1, so the first row is exactly top and the last exactly bottom. A one-row
    // gradient uses top.
    Col c = mix(top, bottom, rh > 1 ? float(j) / (rh - 1) : 0.0f);
    for (int i = 0; i < rw; ++i) blend(x + i, y + j, c);
  }
}

void Image::blit(const Image& src, int dx, int dy) { blitRect(src, 0, 0, src.w, src.h, dx, dy); }

// get returns kClear outside src, and alpha-0 pixels are skipped, so reading past the source draws
// nothing.
void Image::blitRect(const Image& src, int sx, int sy, int sw, int sh, int dx, int dy) {
  for (int j = 0; j < sh; ++j)
    for (int i = 0; i < sw; ++i) {
      Col c = src.get(sx + i, sy + j);
      if (c.a) blend(dx + i, dy + j, c);
    }
}

// Raw overwrite, alpha included, clipped on both the source and the destination side.
void Image::copyRect(const Image& src, int sx, int sy, int sw, int sh, int dx, int dy) {
  for (int j = 0; j < sh; ++j)
    for (int i = 0; i < sw; ++i)
      if (src.inside(sx + i, sy + j)) set(dx + i, dy + j, src.get(sx + i, sy + j));
}

Image Image::sub(int x, int y, int sw, int sh) const {
  Image out(sw, sh);
  out.copyRect(*this, x, y, sw, sh, 0, 0);
  return out;
}

Image Image::mirrored() const {
  Image out(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) out.px[y * w + x] = px[y * w + (w - 1 - x)];
  return out;
}

// Nearest-neighbour enlargement: each source pixel becomes an f-by-f block.
Image Image::scaled(int f) const {
  Image out(w * f, h * f);
  for (int y = 0; y < out.h; ++y)
    for (int x = 0; x < out.w; ++x) out.px[y * out.w + x] = px[(y / f) * w + x / f];
  return out;
}

void Image::outline(float darkness, bool diagonal) {
  // Tests run on this snapshot, so outline pixels written in this pass never count as opaque and
  // cannot spread the outline further.
  Image src = *this;
  static const int d4[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  static const int d8[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
  int n = diagonal ? 8 : 4;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (src.get(x, y).a >= 128) continue;
      // The first opaque neighbour in table order wins: right, left, down, up, then the diagonals.
      for (int k = 0; k < n; ++k) {
        int nx = x + (diagonal ? d8[k][0] : d4[k][0]);
        int ny = y + (diagonal ? d8[k][1] : d4[k][1]);
        Col c = src.get(nx, ny);
        if (c.a >= 128) {
          Col o = shade(c, darkness);
          // These caps keep the outline dark even next to very bright pixels.
          o.r = std::min(o.r, 70);
          o.g = std::min(o.g, 60);
          o.b = std::min(o.b, 80);
          o.a = 255;
          set(x, y, o);
          break;
        }
      }
    }
}

void Image::replace(Col from, Col to) {
  for (auto& p : px)
    if (p.r == from.r && p.g == from.g && p.b == from.b && p.a == from.a) p = to;
}

// Little-endian, as the BMP headers require.
static void put16(std::vector<uint8_t>& v, uint32_t x) {
  v.push_back(x & 255);
  v.push_back((x >> 8) & 255);
}
static void put32(std::vector<uint8_t>& v, uint32_t x) {
  put16(v, x & 0xffff);
  put16(v, x >> 16);
}

bool SaveBmp(const Image& img, const std::string& path, bool keyed) {
  // Each row is padded to a multiple of 4 bytes; width 5 gives 15 bytes, padded to 16.
  int stride = (img.w * 3 + 3) & ~3;
  uint32_t dataSize = uint32_t(stride) * img.h;
  std::vector<uint8_t> out;
  // 54 bytes are the 14-byte file header plus the 40-byte info header.
  out.reserve(54 + dataSize);
  out.push_back('B');
  out.push_back('M');
  put32(out, 54 + dataSize);
  put32(out, 0);
  put32(out, 54);
  put32(out, 40);
  put32(out, img.w);
  put32(out, img.h);
  put16(out, 1);
  put16(out, 24);
  put32(out, 0);
  put32(out, dataSize);
  // 2835 pixels per metre, about 72 dpi, for both axes.
  put32(out, 2835);
  put32(out, 2835);
  put32(out, 0);
  put32(out, 0);
  // A positive height in the header means rows are stored bottom row first.
  for (int y = img.h - 1; y >= 0; --y) {
    int written = 0;
    for (int x = 0; x < img.w; ++x) {
      Col c = img.get(x, y);
      int r = c.r, g = c.g, b = c.b;
      if (keyed) {
        if (c.a < 128) {
          r = g = b = 255;
        } else if (r == 255 && g == 255 && b == 255) {
          r = g = b = 250;
        }
      } else if (c.a < 255) {
        // Opaque pictures: composite anything translucent over black.
        r = r * c.a / 255;
        g = g * c.a / 255;
        b = b * c.a / 255;
      }
      // BMP pixels are stored in blue, green, red order.
      out.push_back(uint8_t(b));
      out.push_back(uint8_t(g));
      out.push_back(uint8_t(r));
      written += 3;
    }
    while (written < stride) {
      out.push_back(0);
      ++written;
    }
  }
  std::ofstream f(path, std::ios::binary);
  if (!f) return false;
  f.write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
  return bool(f);
}

bool LoadBmp(const std::string& path, Image& img) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return false;
  std::vector<uint8_t> d((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (d.size() < 54 || d[0] != 'B' || d[1] != 'M') return false;
  auto u32 = [&](size_t o) {
    return uint32_t(d[o]) | uint32_t(d[o + 1]) << 8 | uint32_t(d[o + 2]) << 16 | uint32_t(d[o + 3]) << 24;
  };
  uint32_t off = u32(10);
  // Height is signed: a negative value means the rows run top-down.
  int w = int32_t(u32(18)), h = int32_t(u32(22));
  int bpp = d[28] | d[29] << 8;
  if (bpp != 24 || w <= 0 || h == 0) return false;
  bool bottomUp = h > 0;
  h = std::abs(h);
  int stride = (w * 3 + 3) & ~3;
  // The whole pixel block must fit in the file before any row is indexed.
  if (d.size() < off + size_t(stride) * h) return false;
  img = Image(w, h);
  for (int y = 0; y < h; ++y) {
    const uint8_t* row = &d[off + size_t(stride) * (bottomUp ? h - 1 - y : y)];
    // Alpha is always set to 255, so loading a keyed file does not bring back its transparency.
    for (int x = 0; x < w; ++x) img.at(x, y) = Col{row[x * 3 + 2], row[x * 3 + 1], row[x * 3], 255};
  }
  return true;
}
