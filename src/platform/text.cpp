/*
 * Draws UTF-8 text into bitmaps with SDL_ttf. FontFor opens and caches one font per face, size and
 * style, and Render turns a string into a cached grid of coverage values. TextWidth and
 * Bitmap::DrawText read that grid, the latter blending the style's colour into the picture.
 * StartText must run before any drawing, and ShutdownText frees both caches and the library.
 */
#include "platform/text.h"

#include <SDL_ttf.h>

#include <cstdio>
#include <map>
#include <string>
#include <tuple>

#include "platform/bitmap.h"

namespace platform {
namespace {

// The Windows game carries its fonts in its own folder (the game runs inside it).
const char* const kGothicFiles[] = {
#ifdef _WIN32
    "fonts/ipag.ttf",
#endif
    "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
    "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf",
};
const char* const kMinchoFiles[] = {
#ifdef _WIN32
    "fonts/ipam.ttf",
#endif
    "/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf",
    "/usr/share/fonts/truetype/fonts-japanese-mincho.ttf",
};

using FontKey = std::tuple<int, int, int>;  // face, points, style
// A null entry records a face and size that could not be opened, so the files are not tried again
// every frame and the warning is given once.
std::map<FontKey, TTF_Font*> fonts;
bool warned = false;

// Rendered texts are kept: the same few labels and numbers are drawn every frame.
struct RenderedText {
    int w = 0, h = 0;
    std::string alpha;  // coverage 0..255 per pixel
};
std::map<std::tuple<FontKey, std::string>, RenderedText> rendered;

TTF_Font* FontFor(const TextStyle& s) {
    int style = (s.bold ? TTF_STYLE_BOLD : 0) | (s.italic ? TTF_STYLE_ITALIC : 0);
    FontKey key{static_cast<int>(s.face), s.points, style};
    auto it = fonts.find(key);
    if (it != fonts.end()) return it->second;
    TTF_Font* font = nullptr;
    // Files are tried in list order, and on Windows the game's own fonts folder comes first.
    for (const char* file : s.face == FontFace::Mincho ? kMinchoFiles : kGothicFiles) {
        font = TTF_OpenFontDPI(file, s.points, 96, 96);
        if (font) break;
    }
    if (!font && !warned) {
        std::fprintf(stderr, "veltrane: the IPA fonts are missing; text is not drawn\n");
        warned = true;
    }
    if (font) TTF_SetFontStyle(font, style);
    fonts[key] = font;
    return font;
}

// Text is rendered white so only the alpha byte matters, and the colour is applied when drawing,
// which keeps the colour out of the key. The returned pointer stays valid only until a later call
// clears the cache, so callers use it before rendering again.
const RenderedText* Render(const TextStyle& s, const std::string& text) {
    int style = (s.bold ? TTF_STYLE_BOLD : 0) | (s.italic ? TTF_STYLE_ITALIC : 0);
    auto key = std::make_tuple(FontKey{static_cast<int>(s.face), s.points, style}, text);
    auto it = rendered.find(key);
    if (it != rendered.end()) return &it->second;
    TTF_Font* font = FontFor(s);
    if (!font) return nullptr;
    SDL_Surface* surf = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surf) return nullptr;
    RenderedText r;
    // ARGB8888 puts alpha in the top byte of each 32-bit pixel, which the shift by 24 below reads.
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surf);
    if (!conv) return nullptr;
    r.w = conv->w;
    r.h = conv->h;
    r.alpha.resize(static_cast<size_t>(r.w) * r.h);
    SDL_LockSurface(conv);
    for (int y = 0; y < r.h; ++y) {
        const uint32_t* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(conv->pixels) + y * conv->pitch);
        for (int x = 0; x < r.w; ++x) r.alpha[static_cast<size_t>(y) * r.w + x] = static_cast<char>(row[x] >> 24);
    }
    SDL_UnlockSurface(conv);
    SDL_FreeSurface(conv);
    // The cache is dropped whole once it passes 512 texts, before this one is added.
    if (rendered.size() > 512) rendered.clear();
    return &rendered.emplace(key, std::move(r)).first->second;
}

}  // namespace

bool StartText() {
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "veltrane: cannot start the font library: %s\n", TTF_GetError());
        return false;
    }
    return true;
}

void ShutdownText() {
    rendered.clear();
    for (auto& [k, f] : fonts) {
        if (f) TTF_CloseFont(f);
    }
    fonts.clear();
    TTF_Quit();
}

}  // namespace platform

// An empty string and a missing font both measure 0.
int TextWidth(const std::string& utf8, const TextStyle& style) {
    if (utf8.empty()) return 0;
    const platform::RenderedText* r = platform::Render(style, utf8);
    return r ? r->w : 0;
}

void Bitmap::DrawText(int x, int y, const std::string& utf8, const TextStyle& style) {
    if (utf8.empty()) return;
    const platform::RenderedText* r = platform::Render(style, utf8);
    if (!r) return;
    // The colour in B, G, R order, to match the 3-byte pixels written below.
    const uint8_t col[3] = {style.color.b, style.color.g, style.color.r};
    for (int ry = 0; ry < r->h; ++ry) {
        int ty = y + ry;
        if (ty < 0 || ty >= Height()) continue;
        uint8_t* dp = Row(ty);
        const unsigned char* ap =
            reinterpret_cast<const unsigned char*>(r->alpha.data()) + static_cast<size_t>(ry) * r->w;
        for (int rx = 0; rx < r->w; ++rx) {
            unsigned a = ap[rx];
            int tx = x + rx;
            if (a == 0 || tx < 0 || tx >= Width()) continue;
            uint8_t* p = dp + tx * 3;
            // Rounded blend per channel: white (255) over black at coverage 128 gives (255*128 + 0
            // + 127) / 255 = 128.
            for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>((col[c] * a + p[c] * (255 - a) + 127) / 255);
        }
    }
}
