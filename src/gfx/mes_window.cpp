/*
 * Lays out and draws the message box; both layout and drawing do nothing visible while shown is
 * false.
 */
#include "gfx/mes_window.h"

#include "shell/main_window.h"

void MesWindow::SetLayout(int lx, int ly, int lwidth, int lheight, int fit) {
    int h = lheight;
    if (fit == 1) {
        h = lheight - 26;
        for (int n = 9; n >= 1 && lines[n].empty(); --n) h -= 26;
    }
    text_x = lx;
    text_y = ly;
    if (shown) SetBounds(lx, ly, lwidth, (h - 4) / 4 * 4);
}

void MesWindow::Draw() {
    if (!shown) return;
    DrawFrame();
    DrawLines();
}

void MesWindow::DrawLines() {
    TextStyle style{FontFace::Gothic, 14, true, false, kWhite};
    d_img.text_style = style;
    draw_row = 0;
    for (const std::string& line : lines) {
        d_img.DrawText(text_x + 16, text_y + 16 + 26 * draw_row, line, style);
        ++draw_row;
    }
}
