#include "town/home_window.h"

#include "lang/messages.h"
#include "shell/main_window.h"
#include "town/building_rules.h"

int PriceLeft(int left, int characters) {
    // "500G" at +228, "2000G" at +217, "+1000G" at +206.
    return left + 228 - 11 * (characters - 4);
}

int PriceLeft(int left, const std::string& price, const TextStyle& style) {
    // The original texts keep their columns; otherwise the price's right edge
    // sits where the original's widest price ends.
    if (!MeasuredLayout()) return PriceLeft(left, Utf8Length(price));
    return left + kPriceRight - TextWidth(price, style);
}

namespace {
const TextStyle kStyle{FontFace::Gothic, 14, true, false, kWhite};
}

void HomeWindow::SetLayout(int lx, int ly, int lwidth, int lheight, int llast_row) {
    SelectableList::SetLayout(lx, ly, lwidth, lheight);
    last_row = llast_row;
}

void HomeWindow::SetPage(int p) { page = p; }

int HomeWindow::RowCount() const { return MenuRowCount(BuildingKey(), page); }

void HomeWindow::DrawRow(int row, int top) {
    const MenuEntry e = MenuEntryFor(BuildingKey(), page, row);
    d_img.DrawText(text_x + 32, top, e.text, kStyle);
    if (!e.price.empty()) d_img.DrawText(PriceLeft(text_x, e.price, kStyle), top, e.price, kStyle);
}

void HomeWindow::DrawEntries() {
    d_img.text_style = kStyle;
    SelectableList::DrawEntries();
}
