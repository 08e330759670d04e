// A framed list of rows with the animated pointer: the one window that the
// game's menus are drawn with. Up and down move the pointer one row a frame
// while held, with the cursor sound; a subclass says how many rows there are
// and draws each.
#pragma once

#include <cstdint>

#include "gfx/window_base.h"

class SelectableList : public WindowBase {
public:
    SelectableList() = default;
    virtual ~SelectableList() = default;

    // The frame's place and size; the rows are set from its top left.
    void SetLayout(int x, int y, int width, int height);
    // Moves the pointer, then draws the frame, the rows and the pointer.
    void Update();
    // The rows and the pointer, over a frame already drawn.
    virtual void DrawEntries();
    // The frame, rows and pointer drawn again as the last Update drew them,
    // with no frame passing: the pointer keeps its phase and nothing moves.
    void Redraw();

    virtual int RowCount() const = 0;
    // The last row the pointer goes to; the last row drawn unless a menu says otherwise.
    virtual int LastRow() const { return RowCount() - 1; }
    // The selected row; a list whose data keeps its own cursor hands over that one.
    virtual int32_t& Cursor() { return cursor; }
    // Draws one row whose text top is top.
    virtual void DrawRow(int row, int top) = 0;
    // The row's text top.
    int RowTop(int row) const { return text_y + rows_top + row_pitch * row; }

    int32_t text_x = 0;
    int32_t text_y = 0;
    int32_t draw_row = 0;
    int32_t cursor = 0;
    int32_t row_pitch = 26;
    int32_t rows_top = 16;   // the first row's text top below the frame's top
    int32_t pointer_x = 12;  // the pointer's left beside the rows
};
