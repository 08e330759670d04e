#include "gfx/info_window.h"

#include "data/catalogue.h"
#include "lang/messages.h"
#include "shell/main_window.h"

std::string NoticeRowName(int index) {
    if (index >= 64) return index - 64 < kItemRows ? item_table[index - 64].name : std::string();
    if (index < 0 || index % 16 >= kEquipmentRows) return std::string();
    static const Catalogue kByBlock[4] = {Catalogue::Weapons, Catalogue::Shields, Catalogue::Armour, Catalogue::Rings};
    return CatalogueTable(kByBlock[index / 16])[index % 16].name;
}

const char* const kObtainedNotice = N_("{item}を手に入れた！");

int NoticeWidth(const std::string& text) {
    // The original texts keep the original window: twelve pixels a character.
    if (!MeasuredLayout()) return 12 * Utf8Length(text) + 176;
    // Otherwise the text's own width, with the icon on the left and the same
    // margin on the right, rounded up to four pixels as every window is.
    const int inner = kNoticeTextLeft + TextWidth(text, kNoticeStyle) + 16;
    return (inner + 3) / 4 * 4;
}

void InfoWindow::SetNoticeText(const std::string& message) {
    text = FillPlaceholders(Tr(message), {{"item", Tr(NoticeRowName(item))}});
}

void InfoWindow::SetLayout(int lx, int ly, int /*width*/, int lheight) {
    text_x = lx;
    text_y = ly;
    if (active) SetBounds(lx, ly, NoticeWidth(text), lheight);
}

void InfoWindow::Draw() {
    if (!active) return;
    DrawFrame();
    draw_row = 0;
    ImageList_equip_tip.Draw(d_img, text_x + 16, text_y + 16, item);
    d_img.text_style = kNoticeStyle;
    d_img.DrawText(text_x + kNoticeTextLeft, text_y + 21 + 26 * draw_row, text, kNoticeStyle);
}
