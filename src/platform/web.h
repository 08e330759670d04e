// What the browser build does differently from the desktop one, for the
// platform layer only. Each function does nothing in the desktop build, so
// the callers need no build switches.
#pragma once

#include <cstdint>
#include <string>

#include "platform/bitmap.h"

namespace platform::web {

// Hands control back to the browser for the given time: the page keeps
// drawing, playing and taking keys while the game waits. Only in the
// browser build.
void Sleep(uint64_t microseconds);

// The page brings the data the title does not need after the game has
// started; a file of that part is waited for here until it has arrived.
// Returns at once for every other file (and always on the desktop).
void AwaitDataFile(const std::string& path);

// A picture reached the screen. With the page's timing marks switched on
// (the browser test and the benchmark do), it is noted with the time and
// its brightness, so a fade can be timed from outside.
void PicturePresented(const Bitmap& picture);
// A game frame ended (noted like a picture). The page starts what waits for
// the title to be whole: the rest of the data, the audio context.
void FrameEnded();
// The game has shut down: the page shows its end screen.
void GameEnded();
// Shows the rows [top, bottom) of a window picture of 32-bit pixels in R, G,
// B, A byte order (alpha opaque) on the page's canvas; false (nothing done)
// where the page cannot take it so, and always on the desktop.
bool PutPicture(const uint8_t* rgba, int width, int height, int pitch, int top, int bottom);

}  // namespace platform::web
