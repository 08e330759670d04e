#include "ui/selectable_list.h"

#include "ui/menu_cursor.h"

void SelectableList::SetLayout(int lx, int ly, int lwidth, int lheight) {
    SetBounds(lx, ly, lwidth, lheight);
    text_x = lx;
    text_y = ly;
}

void SelectableList::Update() {
    UpdateMenuCursor(Cursor(), LastRow());
    DrawFrame();
    DrawEntries();
}

void SelectableList::Redraw() {
    const int32_t phase = cursor_frame;
    cursor_frame = (phase + 3) % 4;  // the phase the pointer was drawn in
    DrawFrame();
    DrawEntries();
    cursor_frame = phase;
}

void SelectableList::DrawEntries() {
    const int rows = RowCount();
    for (draw_row = 0; draw_row < rows; ++draw_row) DrawRow(draw_row, RowTop(draw_row));
    // The pointer sits 4 pixels above the row's text.
    DrawCursor(text_x + pointer_x, RowTop(Cursor()) - 4);
}
