// The game's icon for desktop menus: the hero, as the field shows him
// standing and facing the player, on a rounded square of sky over grass.
// Written as PNG files (the format the desktops' icon themes read).
#include "app_icon.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "people.h"

namespace {

constexpr int kFacingDown = 2;

// The opaque part of the hero's standing frame.
Image HeroFigure() {
  Image frame = DrawPerson(HeroLook(), kFacingDown, 0);
  int x0 = frame.w, y0 = frame.h, x1 = -1, y1 = -1;
  for (int y = 0; y < frame.h; ++y)
    for (int x = 0; x < frame.w; ++x)
      if (frame.get(x, y).a > 0) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
      }
  if (x1 < 0) return frame;
  return frame.sub(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
}

bool InsideRoundedSquare(int x, int y, int size, int radius) {
  const int cx = std::clamp(x, radius, size - 1 - radius);
  const int cy = std::clamp(y, radius, size - 1 - radius);
  const int dx = x - cx, dy = y - cy;
  return dx * dx + dy * dy <= radius * radius;
}

// The icon at `size`. From 64 up the whole hero stands on the grass, scaled
// by a whole factor; below that he is shown pixel for pixel from the waist
// up, since a shrunken whole figure would blur.
Image DrawIcon(int size) {
  const int k = std::max(1, size / 64);
  Image icon(size, size);
  const int radius = size / 8;
  const int horizon = size * 5 / 8;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      if (!InsideRoundedSquare(x, y, size, radius)) continue;
      Col c = y < horizon ? mix(hex(0x5d9be0), hex(0xbfe2f5), static_cast<float>(y) / horizon)
                          : mix(hex(0x5fae48), hex(0x3a7a32), static_cast<float>(y - horizon) / (size - horizon));
      icon.set(x, y, c);
    }
  }

  const Image hero = HeroFigure().scaled(k);
  const int left = (size - hero.w) / 2;
  if (size >= 64) {
    const int feet = size - size / 10;
    icon.ellipse(size / 2.0f, static_cast<float>(feet), hero.w * 0.45f, size / 24.0f, rgb(20, 40, 20, 110));
    icon.blit(hero, left, feet - hero.h + k);
  } else {
    const int top = size / 10;
    Image bust = hero.sub(0, 0, hero.w, std::min(hero.h, size - top));
    for (int y = 0; y < bust.h; ++y)
      for (int x = 0; x < bust.w; ++x)
        if (!InsideRoundedSquare(left + x, top + y, size, radius)) bust.set(x, y, kClear);
    icon.blit(bust, left, top);
  }

  // A dark rim keeps the square readable on light and dark menus.
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      if (icon.get(x, y).a > 0 &&
          (!InsideRoundedSquare(x - k, y, size, radius) || !InsideRoundedSquare(x + k, y, size, radius) ||
           !InsideRoundedSquare(x, y - k, size, radius) || !InsideRoundedSquare(x, y + k, size, radius)))
        icon.set(x, y, hex(0x1e2a3c));
  return icon;
}

// ---- PNG: RGBA, 8 bits a channel, the picture data in stored (uncompressed) deflate blocks.

uint32_t Crc(const unsigned char* data, size_t n, uint32_t crc = 0xffffffffu) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  for (size_t i = 0; i < n; ++i) crc = table[(crc ^ data[i]) & 0xff] ^ (crc >> 8);
  return crc;
}

void PutBig32(std::vector<unsigned char>& out, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<unsigned char>(v >> s));
}

void Chunk(std::vector<unsigned char>& out, const char* type, const std::vector<unsigned char>& body) {
  PutBig32(out, static_cast<uint32_t>(body.size()));
  std::vector<unsigned char> typed(type, type + 4);
  typed.insert(typed.end(), body.begin(), body.end());
  out.insert(out.end(), typed.begin(), typed.end());
  PutBig32(out, Crc(typed.data(), typed.size()) ^ 0xffffffffu);
}

}  // namespace

Image MakeAppIcon(int size) { return DrawIcon(size); }

bool SavePng(const Image& img, const std::string& path) {
  std::vector<unsigned char> raw;
  raw.reserve(static_cast<size_t>(img.h) * (img.w * 4 + 1));
  for (int y = 0; y < img.h; ++y) {
    raw.push_back(0);  // no filter
    for (int x = 0; x < img.w; ++x) {
      Col c = img.get(x, y);
      for (int v : {c.r, c.g, c.b, c.a}) raw.push_back(static_cast<unsigned char>(std::clamp(v, 0, 255)));
    }
  }
  std::vector<unsigned char> z = {0x78, 0x01};
  size_t at = 0;
  do {
    const size_t n = std::min<size_t>(65535, raw.size() - at);
    z.push_back(at + n == raw.size() ? 1 : 0);  // last block?
    z.push_back(static_cast<unsigned char>(n & 0xff));
    z.push_back(static_cast<unsigned char>(n >> 8));
    z.push_back(static_cast<unsigned char>(~n & 0xff));
    z.push_back(static_cast<unsigned char>((~n >> 8) & 0xff));
    z.insert(z.end(), raw.begin() + static_cast<long>(at), raw.begin() + static_cast<long>(at + n));
    at += n;
  } while (at < raw.size());
  uint32_t s1 = 1, s2 = 0;
  for (unsigned char c : raw) {
    s1 = (s1 + c) % 65521;
    s2 = (s2 + s1) % 65521;
  }
  PutBig32(z, (s2 << 16) | s1);

  std::vector<unsigned char> header;
  PutBig32(header, static_cast<uint32_t>(img.w));
  PutBig32(header, static_cast<uint32_t>(img.h));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter choice, no interlace

  std::vector<unsigned char> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  Chunk(out, "IHDR", header);
  Chunk(out, "IDAT", z);
  Chunk(out, "IEND", {});
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
  return std::fclose(f) == 0 && ok;
}
