#include "town/home_window.h"

#include "gfx/menu_cursor.h"
#include "platform/platform.h"
#include "shell/main_window.h"
#include "town/building_rules.h"

int PriceLeft(int left, int characters) {
    // "500G" at +228, "2000G" at +217, "+1000G" at +206.
    return left + 228 - 11 * (characters - 4);
}

void HomeWindow::SetLayout(int lx, int ly, int lwidth, int lheight, int llast_row) {
    SetBounds(lx, ly, lwidth, lheight);
    text_x = lx;
    text_y = ly;
    last_row = llast_row;
}

void HomeWindow::SetPage(int p) { page = p; }

void HomeWindow::Update() {
    UpdateMenuCursor(cursor, last_row);
    DrawFrame();
    DrawEntries();
}

void HomeWindow::DrawEntries() {
    const TextStyle style{FontFace::Gothic, 14, true, false, kWhite};
    d_img.text_style = style;
    const int key = BuildingKey();
    const int rows = MenuRowCount(key, page);
    for (draw_row = 0; draw_row < rows; ++draw_row) {
        const MenuEntry e = MenuEntryFor(key, page, draw_row);
        const int top = text_y + 16 + 26 * draw_row;
        d_img.DrawText(text_x + 32, top, e.text, style);
        if (!e.price.empty()) d_img.DrawText(PriceLeft(text_x, Utf8Length(e.price)), top, e.price, style);
    }
    DrawCursor(text_x + 12, text_y + 12 + 26 * cursor);
    platform::PumpMessages();
}
