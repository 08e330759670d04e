// Painted text through SDL2_ttf with the IPA fonts.
#pragma once

#include <string>

#include "image.h"

enum class Face { Gothic, Mincho };

struct TextStyle {
  Face face = Face::Gothic;
  int px = 16;  // font size in pixels (SDL_ttf point size at 72 dpi)
  bool bold = false;
  bool italic = false;
  Col color{255, 255, 255, 255};
  Col outline{0, 0, 0, 0};  // alpha 0: none
  Col shadow{0, 0, 0, 0};   // alpha 0: none; drawn one pixel down-right
};

bool TextInit();
void TextQuit();
// The text as an RGBA picture (coverage in alpha), or an empty picture when
// no font is available.
Image RenderText(const std::string& utf8, const TextStyle& st);
// Draws text with its top-left at (x, y); returns its width.
int DrawText(Image& dst, int x, int y, const std::string& utf8, const TextStyle& st);
// The gold italic Mincho of the painted labels (status bar, equipment and
// status pages), with a soft shadow.
TextStyle LabelStyle(int px);
// Draws a label so that it ends at x.
void LabelLeftOf(Image& img, int x, int y, const std::string& s, const TextStyle& st);
// Draws text centred on x.
int DrawTextCentered(Image& dst, int cx, int y, const std::string& utf8, const TextStyle& st);
