#include "screens/file_window.h"

#include "gfx/menu_cursor.h"
#include "platform/platform.h"
#include "screens/screen_common.h"
#include "shell/main_window.h"

namespace {
constexpr int kLastRow = kSaveSlotCount - 1;
constexpr int kRowPitch = 26;
}  // namespace

void FileWindow::ScanSaveSlots() { ::ScanSaveSlots(static_cast<SaveSlotSummary&>(*this)); }

void FileWindow::SetLayout(int lx, int ly, int lwidth, int lheight) {
    SetBounds(lx, ly, lwidth, lheight);
    text_x = lx;
    text_y = ly;
}

void FileWindow::Update() {
    UpdateMenuCursor(cursor, kLastRow);
    DrawFrame();
    DrawEntries();
}

void FileWindow::MarkSlotMissing(int slot) {
    if (slot < 0 || slot >= kSaveSlotCount) return;
    slot_exists[slot] = 0;
    slot_level[slot] = -1;
    slot_stamp[slot].clear();
    slot_time[slot] = 0.0;
}

std::string FileWindow::RowText(int row) const {
    std::string text = "File " + std::to_string(row + 1) + "  ";
    if (row >= 0 && row < kSaveSlotCount && slot_exists[row] == 1) {
        return text + "LV " + std::to_string(slot_level[row] + 1);
    }
    return text + "-None-";
}

void FileWindow::DrawEntries() {
    TextStyle style{FontFace::Gothic, 16, true, false, kWhite};
    d_img.text_style = style;
    for (draw_row = 0; draw_row < kSaveSlotCount; ++draw_row) {
        const int row_y = text_y + 16 + kRowPitch * draw_row;
        if (slot_exists[draw_row] == 1) {
            style.color = kWhite;
            d_img.DrawText(text_x + 32, row_y, RowText(draw_row), style);
            d_img.DrawText(text_x + 240, row_y, slot_stamp[draw_row], style);
        } else {
            style.color = kEmptySlotGrey;
            d_img.DrawText(text_x + 32, row_y, RowText(draw_row), style);
        }
        d_img.text_style = style;
    }
    DrawCursor(text_x + 12, text_y + 12 + kRowPitch * cursor);
    platform::PumpMessages();
}
