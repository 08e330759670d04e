// The field menu: five entries in a small box at the top left of the play
// area, with the animated pointer.
#pragma once

#include <cstdint>

#include "gfx/window_base.h"

class MenuWindow : public WindowBase {
public:
    MenuWindow() = default;

    void SetLayout(int x, int y, int width, int height);
    void Update();
    void DrawEntries();

    int32_t text_x = 0;
    int32_t text_y = 0;
    int32_t draw_row = 0;
    int32_t cursor = 0;
};

constexpr int kMenuEntries = 5;
extern const char* const kMenuEntryNames[kMenuEntries];
