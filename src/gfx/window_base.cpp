/*
 * Draws a window frame from the pieces of ImageList_window on a 16-pixel grid, and the pointer
 * that cycles through four frames.
 */
#include "gfx/window_base.h"

#include "shell/main_window.h"

namespace {
// Indices into ImageList_window: edges and corners lie eight indices apart per row, and the
// pointer's four frames start at index 3.
enum Piece {
    kTopLeft = 0,
    kTop = 1,
    kTopRight = 2,
    kLeft = 8,
    kInside = 9,
    kRight = 10,
    kBottomLeft = 16,
    kBottom = 17,
    kBottomRight = 18,
    kCursor = 3
};
}

void WindowBase::SetBounds(int bx, int by, int bw, int bh) {
    x = bx;
    y = by;
    width = bw;
    height = bh;
    DrawFrame();
}

void WindowBase::DrawFrame() {
    if (!visible) return;
    // Pieces are 32 pixels, so the right and bottom pieces start 32 pixels in: width 128 gives w =
    // 8, inside pieces at x+16 to x+80 and right pieces at x+96.
    const int w = width / 16, h = height / 16;
    const ImageList& pieces = ImageList_window;
    for (int i = 1; i <= h - 3; ++i) {
        for (int j = 1; j <= w - 3; ++j) pieces.Draw(d_img, x + 16 * j, y + 16 * i, kInside);
    }
    for (int i = 1; i <= w - 3; ++i) {
        pieces.Draw(d_img, x + 16 * i, y, kTop);
        pieces.Draw(d_img, x + 16 * i, y + height - 32, kBottom);
    }
    for (int i = 1; i <= h - 3; ++i) {
        pieces.Draw(d_img, x, y + 16 * i, kLeft);
        pieces.Draw(d_img, x + width - 32, y + 16 * i, kRight);
    }
    pieces.Draw(d_img, x, y, kTopLeft);
    pieces.Draw(d_img, x + width - 32, y, kTopRight);
    pieces.Draw(d_img, x, y + height - 32, kBottomLeft);
    pieces.Draw(d_img, x + width - 32, y + height - 32, kBottomRight);
}

void WindowBase::DrawCursor(int px, int py) {
    ImageList_window.Draw(d_img, px, py, kCursor + cursor_frame);
    // cursor_frame cycles 0 to 3, so the pointer shows pieces 3 to 6 in turn.
    cursor_frame = cursor_frame >= 3 ? 0 : cursor_frame + 1;
}
