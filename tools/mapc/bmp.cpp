/*
 * Converts between Windows bitmap files and the in-memory Image, whose rows run top first with
 * three bytes a pixel in red, green, blue order. ReadBmp accepts 24- and 32-bit uncompressed data
 * in either row order. WriteBmp always writes 24-bit rows stored bottom first. File bytes pass
 * through ReadBinaryFile and WriteBinaryFile, and the little-endian helpers decode and encode the
 * header fields.
 */
#include "bmp.h"

#include "fmf.h"

namespace mapc {

namespace {

uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    // The top byte is widened to 32 bits before its shift, so it never shifts into the sign bit of
    // a promoted int.
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint16_t U16(const std::vector<uint8_t>& b, size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }

void Put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}

}  // namespace

bool ReadBmp(const std::string& path, Image& out, std::string& error) {
    std::vector<uint8_t> b;
    if (!ReadBinaryFile(path, b)) {
        error = "cannot read " + path;
        return false;
    }
    // 54 bytes is the smallest header, so every field read below lies inside the buffer.
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') {
        error = path + " is not a bitmap";
        return false;
    }
    const uint32_t offset = U32(b, 10);
    const int32_t w = static_cast<int32_t>(U32(b, 18));
    int32_t h = static_cast<int32_t>(U32(b, 22));
    const int bits = U16(b, 28);
    const uint32_t compression = U32(b, 30);
    if ((bits != 24 && bits != 32) || (compression != 0 && compression != 3) || w <= 0 || h == 0) {
        error = path + ": only uncompressed 24- and 32-bit bitmaps are read";
        return false;
    }
    // A negative height means rows are stored top first. Otherwise the last row in the file is the
    // top of the picture.
    const bool top_down = h < 0;
    if (top_down) h = -h;
    const size_t bpp = bits / 8;
    // Rows pad to a multiple of four bytes: a 5-pixel 24-bit row holds 15 bytes and is stored as
    // 16.
    const size_t stride = (static_cast<size_t>(w) * bpp + 3) & ~size_t{3};
    if (offset + stride * h > b.size()) {
        error = path + " is truncated";
        return false;
    }
    out = Image(w, h);
    for (int y = 0; y < h; ++y) {
        const size_t row = offset + stride * (top_down ? y : h - 1 - y);
        for (int x = 0; x < w; ++x) {
            const uint8_t* s = &b[row + x * bpp];
            uint8_t* d = out.At(x, y);
            // File pixels are blue, green, red. For 32-bit data the fourth byte is skipped.
            d[0] = s[2];
            d[1] = s[1];
            d[2] = s[0];
        }
    }
    return true;
}

bool WriteBmp(const std::string& path, const Image& image) {
    const size_t stride = (static_cast<size_t>(image.width) * 3 + 3) & ~size_t{3};
    const uint32_t data = static_cast<uint32_t>(stride * image.height);
    std::vector<uint8_t> b;
    b.reserve(54 + data);
    b.push_back('B');
    b.push_back('M');
    Put32(b, 54 + data);
    Put32(b, 0);
    // Pixel data starts right after the 54-byte header. The positive height written below means
    // rows go bottom first.
    Put32(b, 54);
    Put32(b, 40);
    Put32(b, static_cast<uint32_t>(image.width));
    Put32(b, static_cast<uint32_t>(image.height));
    Put16(b, 1);
    Put16(b, 24);
    Put32(b, 0);
    Put32(b, data);
    Put32(b, 2835);
    Put32(b, 2835);
    Put32(b, 0);
    Put32(b, 0);
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            const uint8_t* p = image.At(x, y);
            b.push_back(p[2]);
            b.push_back(p[1]);
            b.push_back(p[0]);
        }
        // Zero padding brings each row to the stride, matching the rounding ReadBmp expects.
        for (size_t pad = static_cast<size_t>(image.width) * 3; pad < stride; ++pad) b.push_back(0);
    }
    return WriteBinaryFile(path, b);
}

}  // namespace mapc
