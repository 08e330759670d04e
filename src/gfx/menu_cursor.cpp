#include "gfx/menu_cursor.h"

#include "input/input.h"
#include "sound/sound.h"

void UpdateMenuCursor(int32_t& cursor, int32_t last_row) {
    // Two separate reads, as a diagonal held resolves to one of its directions per read.
    if (ReadDirection() == kDirUp) {
        if (cursor > 0) {
            --cursor;
            PlaySe(kSeCursor);
        } else {
            cursor = 0;
        }
    }
    if (ReadDirection() == kDirDown) {
        if (cursor < last_row) {
            ++cursor;
            PlaySe(kSeCursor);
        } else {
            cursor = last_row;
        }
    }
}
