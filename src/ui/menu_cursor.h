// The pointer movement every menu shares: up and down move it one row a
// frame while held, with the cursor sound; it stops at the ends without one.
#pragma once

#include <cstdint>

void UpdateMenuCursor(int32_t& cursor, int32_t last_row);
