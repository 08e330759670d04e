/*
 * TextInit must succeed before any font opens; until then, or after TextQuit, RenderText gives an
 * empty picture and DrawText and DrawTextCentered return 0. Fonts open on first use and are cached
 * per face and size. Text is rendered in white and reduced to alpha coverage, which RenderText
 * stamps as shadow, outline and fill into a picture padded by two pixels that the draw calls
 * offset away.
 */
#include "text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <map>
#include <tuple>

static const char* kGothic = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";
static const char* kMincho = "/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf";

static bool g_ready = false;
static std::map<std::tuple<int, int>, TTF_Font*> g_fonts;

bool TextInit() {
  if (TTF_Init() != 0) {
    std::fprintf(stderr, "artgen: warning: SDL_ttf unavailable (%s); labels are left out\n", TTF_GetError());
    return false;
  }
  g_ready = true;
  return true;
}

void TextQuit() {
  for (auto& [k, f] : g_fonts) TTF_CloseFont(f);
  g_fonts.clear();
  if (g_ready) TTF_Quit();
  g_ready = false;
}

static TTF_Font* font(Face face, int px) {
  if (!g_ready) return nullptr;
  auto key = std::make_tuple(int(face), px);
  auto it = g_fonts.find(key);
  if (it != g_fonts.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(face == Face::Gothic ? kGothic : kMincho, px);
  if (!f) std::fprintf(stderr, "artgen: warning: cannot open font (%s)\n", TTF_GetError());
  // Failures are cached as null too, so a missing font warns once per face and size.
  g_fonts[key] = f;
  return f;
}

static Image coverage(const std::string& s, const TextStyle& st) {
  TTF_Font* f = font(st.face, st.px);
  if (!f || s.empty()) return Image();
  int style = (st.bold ? TTF_STYLE_BOLD : 0) | (st.italic ? TTF_STYLE_ITALIC : 0);
  TTF_SetFontStyle(f, style);
  SDL_Color white{255, 255, 255, 255};
  SDL_Surface* surf = TTF_RenderUTF8_Blended(f, s.c_str(), white);
  if (!surf) return Image();
  SDL_Surface* conv = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(surf);
  if (!conv) return Image();
  Image out(conv->w, conv->h);
  SDL_LockSurface(conv);
  for (int y = 0; y < conv->h; ++y) {
    const uint32_t* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(conv->pixels) + y * conv->pitch);
    // Rows are read through pitch, since they may be padded; in ARGB8888 the top byte is alpha,
    // kept as coverage over white.
    for (int x = 0; x < conv->w; ++x) out.at(x, y) = Col{255, 255, 255, int(row[x] >> 24)};
  }
  SDL_UnlockSurface(conv);
  SDL_FreeSurface(conv);
  return out;
}

Image RenderText(const std::string& s, const TextStyle& st) {
  Image cov = coverage(s, st);
  if (!cov.w) return cov;
  // Two pixels leave room for the shadow at (2, 2) and the outline at -1.
  int pad = 2;
  Image out(cov.w + 2 * pad, cov.h + 2 * pad);
  auto stamp = [&](int ox, int oy, Col c) {
    for (int y = 0; y < cov.h; ++y)
      for (int x = 0; x < cov.w; ++x) {
        int a = cov.get(x, y).a * c.a / 255;
        if (a) out.blend(x + pad + ox, y + pad + oy, withAlpha(c, a));
      }
  };
  // Shadow, then outline, then fill, so each later layer covers the earlier; the second shadow
  // copy has half alpha.
  if (st.shadow.a) stamp(1, 1, st.shadow), stamp(2, 2, withAlpha(st.shadow, st.shadow.a / 2));
  if (st.outline.a)
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (dx || dy) stamp(dx, dy, st.outline);
  stamp(0, 0, st.color);
  return out;
}

int DrawText(Image& dst, int x, int y, const std::string& s, const TextStyle& st) {
  Image t = RenderText(s, st);
  if (!t.w) return 0;
  dst.blit(t, x - 2, y - 2);
  // The coverage width: the padded width less both pads.
  return t.w - 4;
}

int DrawTextCentered(Image& dst, int cx, int y, const std::string& s, const TextStyle& st) {
  Image t = RenderText(s, st);
  if (!t.w) return 0;
  dst.blit(t, cx - t.w / 2, y - 2);
  return t.w - 4;
}

TextStyle LabelStyle(int px) {
  TextStyle st;
  st.face = Face::Mincho;
  st.px = px;
  st.bold = true;
  st.italic = true;
  st.color = rgb(240, 208, 120);
  st.shadow = rgb(0, 0, 0, 220);
  return st;
}

void LabelLeftOf(Image& img, int x, int y, const std::string& s, const TextStyle& st) {
  Image t = RenderText(s, st);
  // Shifts left by the glyph width so the text ends at x; the -2 undoes the pad.
  img.blit(t, x - (t.w - 4) - 2, y - 2);
}
