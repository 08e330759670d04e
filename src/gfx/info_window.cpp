#include "gfx/info_window.h"

#include "data/catalogue.h"
#include "shell/main_window.h"

std::string NoticeRowName(int index) {
    if (index >= 64) return index - 64 < kItemRows ? item_table[index - 64].name : std::string();
    if (index < 0 || index % 16 >= kEquipmentRows) return std::string();
    static const Catalogue kByBlock[4] = {Catalogue::Weapons, Catalogue::Shields, Catalogue::Armour, Catalogue::Rings};
    return CatalogueTable(kByBlock[index / 16])[index % 16].name;
}

void InfoWindow::SetNoticeText(const std::string& suffix) {
    text = NoticeRowName(item) + suffix;
}

void InfoWindow::SetLayout(int lx, int ly, int /*width*/, int lheight) {
    text_x = lx;
    text_y = ly;
    if (active) SetBounds(lx, ly, 12 * Utf8Length(text) + 176, lheight);
}

void InfoWindow::Draw() {
    if (!active) return;
    DrawFrame();
    draw_row = 0;
    ImageList_equip_tip.Draw(d_img, text_x + 16, text_y + 16, item);
    TextStyle style{FontFace::Gothic, 14, true, false, kWhite};
    d_img.text_style = style;
    d_img.DrawText(text_x + 52, text_y + 21 + 26 * draw_row, text, style);
}
