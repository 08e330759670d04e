/*
 * Canvas methods map picture coordinates onto the fine image with to(), which subtracts the canvas
 * origin and multiplies by kFine, and they scale radii by kFine before painting on that image.
 * Smooth makes rounded closed outlines for poly, RimLight edits a fine image in place, and Settle
 * averages the canvas back onto the picture. A drawing paints its shapes, optionally rim-lights
 * cv.fine, then settles last; anything painted after Settle does not reach the picture.
 */
#include "fine_canvas.h"

#include <algorithm>
#include <cmath>

void Canvas::poly(const std::vector<Pt>& pts, Col c) {
  std::vector<Pt> f;
  for (Pt p : pts) f.push_back(to(p));
  fine.poly(f, c);
}

void Canvas::disc(Pt p, float r, Col c) {
  Pt q = to(p);
  fine.ellipse(q.x, q.y, r * kFine, r * kFine, c);
}

void Canvas::oval(Pt p, float rx, float ry, Col c) {
  Pt q = to(p);
  fine.ellipse(q.x, q.y, rx * kFine, ry * kFine, c);
}

// Stamps a disc at every fine pixel along each segment, its radius interpolated between the two
// joints' radii; radii needs an entry for each joint, and fewer than two joints draw nothing.
void Canvas::limb(const std::vector<Pt>& joints, const std::vector<float>& radii, Col c) {
  for (size_t i = 0; i + 1 < joints.size(); ++i) {
    Pt a = to(joints[i]), b = to(joints[i + 1]);
    float len = std::hypot(b.x - a.x, b.y - a.y);
    // At least one step, so two joints at the same point still stamp both end discs.
    int steps = std::max(1, int(len));
    for (int k = 0; k <= steps; ++k) {
      float t = float(k) / steps;
      float r = (radii[i] + (radii[i + 1] - radii[i]) * t) * kFine;
      fine.ellipse(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, r, r, c);
    }
  }
}

void Canvas::stroke(Pt a, Pt b, float r, Col c) {
  Pt p = to(a), q = to(b);
  fine.thickLine(p.x, p.y, q.x, q.y, r * kFine, c);
}

std::vector<Pt> Smooth(const std::vector<Pt>& p, int steps) {
  std::vector<Pt> out;
  size_t n = p.size();
  for (size_t i = 0; i < n; ++i) {
    // Indices wrap around, so the outline closes; the result has n * steps points, and each span
    // starts exactly on p1, since t = 0 gives b.
    Pt p0 = p[(i + n - 1) % n], p1 = p[i], p2 = p[(i + 1) % n], p3 = p[(i + 2) % n];
    for (int k = 0; k < steps; ++k) {
      float t = float(k) / steps, t2 = t * t, t3 = t2 * t;
      auto f = [&](float a, float b, float c, float d) {
        return 0.5f * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
      };
      out.push_back({f(p0.x, p1.x, p2.x, p3.x), f(p0.y, p1.y, p2.y, p3.y)});
    }
  }
  return out;
}

void RimLight(Image& fine, Pt dir, int reach, Col light, float strength) {
  // Alpha and colour are read from a copy, so pixels already lit in this pass do not change later
  // tests.
  Image src = fine;
  for (int y = 0; y < fine.h; ++y)
    for (int x = 0; x < fine.w; ++x) {
      Col c = src.get(x, y);
      if (c.a < 128) continue;
      for (int k = 1; k <= reach; ++k) {
        int sx = int(std::lround(x + dir.x * k)), sy = int(std::lround(y + dir.y * k));
        if (src.get(sx, sy).a >= 128) continue;
        // The light weakens linearly with distance: reach 4, strength 0.8 gives 0.8 at k 1 and 0.4
        // at k 3, and the pixel's alpha is kept.
        float t = strength * (1 - float(k - 1) / reach);
        Col m = mix(c, light, t);
        m.a = c.a;
        fine.at(x, y) = m;
        break;
      }
    }
}

void Settle(const Canvas& cv, Image& img) {
  for (int y = 0; y < cv.h; ++y)
    for (int x = 0; x < cv.w; ++x) {
      float r = 0, g = 0, b = 0;
      int n = 0;
      for (int j = 0; j < kFine; ++j)
        for (int i = 0; i < kFine; ++i) {
          Col c = cv.fine.get(x * kFine + i, y * kFine + j);
          if (c.a < 128) continue;
          r += c.r, g += c.g, b += c.b;
          ++n;
        }
      if (!n) continue;
      // Colour is the mean of samples with alpha 128 or more, and coverage is their share of the
      // 16: 8 such samples give alpha 127. Cells with none leave the picture untouched.
      img.blend(cv.x0 + x, cv.y0 + y, rgb(int(r / n), int(g / n), int(b / n), n * 255 / (kFine * kFine)));
    }
}
