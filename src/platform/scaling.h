// Where the game's picture goes on a screen, and the nearest-neighbour
// scaler that puts it there in whatever pixel format the screen uses.
// Knows nothing of SDL, so the geometry and the pixel packing can be tested
// on plain memory.
#pragma once

#include <cstdint>

#include "platform/bitmap.h"

namespace platform {

enum class Scaling {
    Stretch,      // the whole area, whatever its shape (a window's client area)
    WholeFactor,  // the largest whole multiple that fits, centred on black
    AspectFit,    // the largest size of the picture's shape that fits, centred on black
};

// The rectangle a picture of picture_w x picture_h takes in an area of
// area_w x area_h. A whole factor needs at least 1 x; on an area smaller than
// the picture it falls back to the aspect fit. An empty area gives an empty
// rectangle.
Rect PlacePicture(int area_w, int area_h, int picture_w, int picture_h, Scaling scaling);

// A block of packed pixels: 2, 3 or 4 bytes each, stored lowest byte first,
// a channel of 8 bits kept as (value >> loss) << shift.
struct PixelTarget {
    uint8_t* pixels = nullptr;
    int pitch = 0;  // bytes from one row to the next
    int width = 0, height = 0;
    int bytes_per_pixel = 4;
    int r_shift = 16, g_shift = 8, b_shift = 0;
    int r_loss = 0, g_loss = 0, b_loss = 0;
    uint32_t opaque = 0;  // bits set in every pixel (an alpha channel at full)
};

// The packed value of one colour in the target's format.
uint32_t PackPixel(const PixelTarget& target, uint8_t r, uint8_t g, uint8_t b);

// Draws picture into place (nearest neighbour, clipped to the target); with
// clear_outside, every pixel of the target outside place is made black.
// False when the target's pixel size is not 2, 3 or 4 bytes.
bool DrawScaled(const Bitmap& picture, const PixelTarget& target, const Rect& place, bool clear_outside);

}  // namespace platform
