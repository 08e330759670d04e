// A framed box of up to ten lines of text: the townspeople's conversations
// and the description box of the equipment and item screens.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "gfx/window_base.h"

class MesWindow : public WindowBase {
public:
    MesWindow() = default;

    void SetLines(const std::array<std::string, 10>& source) { lines = source; }
    // Places the box; with fit 1 the height shrinks to the lines in use.
    void SetLayout(int x, int y, int width, int height, int fit);
    void Draw();
    void DrawLines();

    int32_t text_x = 0;
    int32_t text_y = 0;
    int32_t draw_row = 0;
    bool shown = true;
    std::array<std::string, 10> lines;
};
