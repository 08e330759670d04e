#include "field/menu_window.h"

#include "gfx/menu_cursor.h"
#include "input/input.h"
#include "platform/platform.h"
#include "shell/main_window.h"
#include "sound/sound.h"

const char* const kMenuEntryNames[kMenuEntries] = {"Equip", "Item", "Status", "Save", "Load"};

void MenuWindow::SetLayout(int lx, int ly, int lwidth, int lheight) {
    SetBounds(lx, ly, lwidth, lheight);
    text_x = lx;
    text_y = ly;
}

void MenuWindow::Update() {
    UpdateMenuCursor(cursor, kMenuEntries - 1);
    DrawFrame();
    DrawEntries();
}

void MenuWindow::DrawEntries() {
    TextStyle style{FontFace::Gothic, 14, true, false, kWhite};
    d_img.text_style = style;
    draw_row = 0;
    for (const char* entry : kMenuEntryNames) {
        d_img.DrawText(text_x + 32, text_y + 16 + 26 * draw_row, entry, style);
        ++draw_row;
    }
    DrawCursor(text_x + 12, text_y + 12 + 26 * cursor);
    platform::PumpMessages();
}
