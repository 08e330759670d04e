/*
 * Every shape here goes through PaintShape. Each primitive builds a mask that tests pixel centres
 * and a light function, and passes both with its bounding box padded by one pixel. PaintShape
 * darkens the outline where earlier drawing is opaque, then fills the mask with one of four ramp
 * tones picked by Tone. lit turns a normal into that light value against a fixed light from the
 * upper left.
 */
#include "shapes.h"

#include <algorithm>
#include <cmath>

// Hi is base brightened by 1.28, mid is base itself, and lo and deep are 0.74 and 0.52 shades.
Ramp MakeRamp(Col base) { return Ramp{shade(base, 1.28f), base, shade(base, 0.74f), shade(base, 0.52f)}; }

// Hard thresholds give the banded look: 0.6 picks hi, 0.0 mid, -0.3 lo and -0.7 deep.
Col Tone(const Ramp& r, float l) {
  if (l > 0.55f) return r.hi;
  if (l > -0.05f) return r.mid;
  if (l > -0.6f) return r.lo;
  return r.deep;
}

// Light from the upper left, toward the viewer.
static const float kLx = -0.45f, kLy = -0.62f, kLz = 0.64f;

void PaintShape(Image& img, int x0, int y0, int x1, int y1, const Mask& mask, const Light& light, Col base, bool rim) {
  Ramp r = MakeRamp(base);
  // The rim runs before the fill and skips mask pixels, so it only marks pixels bordering the
  // shape; pixels under alpha 128 are skipped, keeping the outline off empty canvas.
  if (rim) {
    Col rc = shade(base, 0.42f);
    for (int y = y0 - 1; y <= y1 + 1; ++y)
      for (int x = x0 - 1; x <= x1 + 1; ++x) {
        if (mask(x, y) || img.get(x, y).a < 128) continue;
        if (mask(x + 1, y) || mask(x - 1, y) || mask(x, y + 1) || mask(x, y - 1)) img.set(x, y, rc);
      }
  }
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (mask(x, y)) img.set(x, y, Tone(r, light(x, y)));
}

// Treats (nx, ny) as a normal on a unit hemisphere, with nz 0 outside it. At the centre nz is 1,
// giving 0.64 * 1.6 - 0.45 = 0.574, just into hi; (0.5, 0.5) gives about -0.58, lo.
static float lit(float nx, float ny) {
  float d = nx * nx + ny * ny;
  float nz = d < 1 ? std::sqrt(1 - d) : 0;
  return (nx * kLx + ny * kLy + nz * kLz) * 1.6f - 0.45f;
}

void ShadedEllipse(Image& img, float cx, float cy, float rx, float ry, Col base, bool rim) {
  auto in = [=](int x, int y) {
    float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
    return dx * dx + dy * dy <= 1.0f;
  };
  auto light = [=](int x, int y) { return lit((x + 0.5f - cx) / rx, (y + 0.5f - cy) / ry); };
  PaintShape(img, int(cx - rx - 1), int(cy - ry - 1), int(cx + rx + 1), int(cy + ry + 1), in, light, base, rim);
}

void ShadedCapsule(Image& img, float x0, float y0, float x1, float y1, float r, Col base, bool rim) {
  float vx = x1 - x0, vy = y1 - y0, len2 = vx * vx + vy * vy;
  // Offset of a pixel centre from the nearest point of the segment: t is the projection clamped to
  // the ends, and a zero-length segment makes a circle.
  auto off = [=](int x, int y, float& ox, float& oy) {
    float px = x + 0.5f - x0, py = y + 0.5f - y0;
    float t = len2 > 0 ? std::clamp((px * vx + py * vy) / len2, 0.0f, 1.0f) : 0;
    ox = px - vx * t;
    oy = py - vy * t;
  };
  auto in = [=](int x, int y) {
    float ox, oy;
    off(x, y, ox, oy);
    return ox * ox + oy * oy <= r * r;
  };
  auto light = [=](int x, int y) {
    float ox, oy;
    off(x, y, ox, oy);
    return lit(ox / r, oy / r);
  };
  PaintShape(img, int(std::min(x0, x1) - r - 1), int(std::min(y0, y1) - r - 1), int(std::max(x0, x1) + r + 1),
             int(std::max(y0, y1) + r + 1), in, light, base, rim);
}

void ShadedBox(Image& img, float x, float y, float w, float h, Col base, float corner, bool rim) {
  auto in = [=](int px, int py) {
    float fx = px + 0.5f, fy = py + 0.5f;
    if (fx < x || fy < y || fx > x + w || fy > y + h) return false;
    // Rounded corners: the point is clamped into the box shrunk by corner and must lie within
    // corner of it; with corner 0 the 0.01 slack keeps every inside pixel.
    float cx = std::clamp(fx, x + corner, x + w - corner), cy = std::clamp(fy, y + corner, y + h - corner);
    return (fx - cx) * (fx - cx) + (fy - cy) * (fy - cy) <= corner * corner + 0.01f;
  };
  auto light = [=](int px, int py) {
    // Width weighs 0.9 and height only 0.35, so the tone changes mostly from side to side.
    float nx = ((px + 0.5f) - (x + w / 2)) / (w / 2) * 0.9f;
    float ny = ((py + 0.5f) - (y + h / 2)) / (h / 2) * 0.35f;
    return lit(nx, ny);
  };
  PaintShape(img, int(x) - 1, int(y) - 1, int(x + w) + 1, int(y + h) + 1, in, light, base, rim);
}

// Even-odd crossing test along a horizontal ray; an empty list never enters the loop and gives
// false.
static bool inPoly(const std::vector<Pt>& p, float x, float y) {
  bool c = false;
  for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
    if (((p[i].y > y) != (p[j].y > y)) && (x < (p[j].x - p[i].x) * (y - p[i].y) / (p[j].y - p[i].y) + p[i].x)) c = !c;
  return c;
}

void ShadedPoly(Image& img, const std::vector<Pt>& pts, Col base, bool rim) {
  float minx = 1e9f, miny = 1e9f, maxx = -1e9f, maxy = -1e9f;
  for (auto& p : pts) {
    minx = std::min(minx, p.x);
    maxx = std::max(maxx, p.x);
    miny = std::min(miny, p.y);
    maxy = std::max(maxy, p.y);
  }
  // At least 1, so a flat polygon does not divide by zero; with no points the box is inverted and
  // nothing is painted.
  float cx = (minx + maxx) / 2, cy = (miny + maxy) / 2, hw = std::max(1.0f, (maxx - minx) / 2),
        hh = std::max(1.0f, (maxy - miny) / 2);
  auto in = [&](int x, int y) { return inPoly(pts, x + 0.5f, y + 0.5f); };
  auto light = [&](int x, int y) { return lit((x + 0.5f - cx) / hw * 0.85f, (y + 0.5f - cy) / hh * 0.6f); };
  PaintShape(img, int(minx) - 1, int(miny) - 1, int(maxx) + 1, int(maxy) + 1, in, light, base, rim);
}

void FlatPoly(Image& img, const std::vector<Pt>& pts, Col c, bool rim) {
  float minx = 1e9f, miny = 1e9f, maxx = -1e9f, maxy = -1e9f;
  for (auto& p : pts) {
    minx = std::min(minx, p.x);
    maxx = std::max(maxx, p.x);
    miny = std::min(miny, p.y);
    maxy = std::max(maxy, p.y);
  }
  auto in = [&](int x, int y) { return inPoly(pts, x + 0.5f, y + 0.5f); };
  // Light 0 always picks mid, which is base unchanged.
  auto light = [](int, int) { return 0.0f; };
  PaintShape(img, int(minx) - 1, int(miny) - 1, int(maxx) + 1, int(maxy) + 1, in, light, c, rim);
}
