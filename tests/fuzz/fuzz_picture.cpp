// Fuzz target: the bytes of a picture file, then cut into 32 x 32 cells as
// the image lists do.
#include <cstdint>

#include "platform/bitmap.h"
#include "platform/image_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Bitmap picture;
    if (!picture.DecodeBmp(data, size)) return 0;
    ImageList cells(32, 32);
    cells.AddSheet(picture);
    Bitmap target(64, 64);
    cells.Draw(target, -8, 8, cells.Count() - 1);
    return 0;
}
