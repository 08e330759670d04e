// What the browser build does differently from the desktop one, for the
// platform layer only.
#pragma once

#include <cstdint>

namespace platform::web {

// Hands control back to the browser for the given time: the page keeps
// drawing, playing and taking keys while the game waits. Only in the
// browser build.
void Sleep(uint64_t microseconds);

}  // namespace platform::web
