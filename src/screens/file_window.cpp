#include "screens/file_window.h"

#include "lang/messages.h"
#include "screens/screen_common.h"
#include "shell/main_window.h"

namespace {
const char* const kFileLabel = N_("File");
}  // namespace

void FileWindow::ScanSaveSlots() { ::ScanSaveSlots(static_cast<SaveSlotSummary&>(*this)); }

int FileWindow::RowCount() const { return kSaveSlotCount; }

void FileWindow::MarkSlotMissing(int slot) {
    if (slot < 0 || slot >= kSaveSlotCount) return;
    slot_exists[slot] = 0;
    slot_level[slot] = -1;
    slot_stamp[slot].clear();
    slot_time[slot] = 0.0;
}

std::string FileWindow::RowStatus(int row) const {
    if (row >= 0 && row < kSaveSlotCount && slot_exists[row] == 1) {
        return TrFormat(N_("LV {level}"), {{"level", std::to_string(slot_level[row] + 1)}});
    }
    return Tr(N_("-None-"));
}

std::string FileWindow::RowText(int row) const {
    return std::string(Tr(kFileLabel)) + " " + std::to_string(row + 1) + "  " + RowStatus(row);
}

// The rows are set in fixed columns: "File", the slot number right-aligned,
// then the level or "-None-" in one column for all ten rows, so that
// "File 10" does not push its row one character right of the others.
void FileWindow::DrawRow(int row, int row_y) {
    TextStyle style{FontFace::Gothic, 16, true, false, kWhite};
    const int label_x = text_x + 32;
    const std::string label = Tr(kFileLabel);
    const int number_right = label_x + TextWidth(label + " 10", style);
    const int status_x = label_x + TextWidth(label + " 10  ", style);
    const bool exists = slot_exists[row] == 1;
    style.color = exists ? kWhite : kEmptySlotGrey;
    const std::string number = std::to_string(row + 1);
    d_img.DrawText(label_x, row_y, label, style);
    d_img.DrawText(number_right - TextWidth(number, style), row_y, number, style);
    d_img.DrawText(status_x, row_y, RowStatus(row), style);
    if (exists) d_img.DrawText(text_x + 240, row_y, slot_stamp[row], style);
    d_img.text_style = style;
}

void FileWindow::DrawEntries() { SelectableList::DrawEntries(); }
