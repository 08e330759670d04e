/*
 * Supplies the field menu's rows to SelectableList: a fixed count of five, each drawn by name 32
 * pixels right of text_x.
 */
#include "field/menu_window.h"

#include "input/input.h"
#include "lang/messages.h"
#include "shell/main_window.h"
#include "sound/sound.h"

const char* const kMenuEntryNames[kMenuEntries] = {N_("Equip"), N_("Item"), N_("Status"), N_("Save"), N_("Load")};

int MenuWindow::RowCount() const { return kMenuEntries; }

void MenuWindow::DrawRow(int row, int top) {
    const TextStyle style{FontFace::Gothic, 14, true, false, kWhite};
    d_img.text_style = style;
    // Tr runs at draw time, so a change of language shows on the next draw.
    d_img.DrawText(text_x + 32, top, Tr(kMenuEntryNames[row]), style);
}

void MenuWindow::DrawEntries() { SelectableList::DrawEntries(); }
