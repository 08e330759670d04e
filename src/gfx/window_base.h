// A framed box drawn from 32 x 32 pieces on a 16-pixel grid; the base of
// every window of the game.
#pragma once

#include <cstdint>

class WindowBase {
public:
    WindowBase() = default;

    void SetBounds(int x, int y, int width, int height);
    void DrawFrame();
    // Draws the animated pointer at (px, py) and advances its phase.
    void DrawCursor(int px, int py);

    int32_t x = 0;
    int32_t y = 0;
    int32_t cursor_frame = 0;
    int32_t width = 0;
    int32_t height = 0;
    bool visible = true;
};
