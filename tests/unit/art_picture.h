// Reading the generated pictures back for the art tests: exactly the format
// the art promises (BITMAPINFOHEADER, 24 bits, uncompressed, bottom-up, rows
// padded to 4 bytes), by their names in the game directory.
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace art_files {

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;  // top row first, 3 bytes a pixel
    bool ok = false;
    std::string error;

    const uint8_t* at(int x, int y) const { return &rgb[(size_t(y) * width + x) * 3]; }
    bool white(int x, int y) const {
        const uint8_t* p = at(x, y);
        return p[0] == 255 && p[1] == 255 && p[2] == 255;
    }
};

inline uint32_t U32(const std::vector<uint8_t>& d, size_t o) {
    return d[o] | d[o + 1] << 8 | d[o + 2] << 16 | uint32_t(d[o + 3]) << 24;
}

// Reads exactly the format the art promises: BITMAPINFOHEADER, 24 bits,
// uncompressed, bottom-up, rows padded to 4 bytes.
inline Picture Load(const std::string& name) {
    Picture p;
    std::ifstream f(std::string(VELTRANE_GAME_DIR) + "/" + name, std::ios::binary);
    std::vector<uint8_t> d((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (d.size() < 54 || d[0] != 'B' || d[1] != 'M') {
        p.error = name + ": not a bitmap file";
        return p;
    }
    int32_t w = int32_t(U32(d, 18)), h = int32_t(U32(d, 22));
    int bpp = d[28] | d[29] << 8;
    if (U32(d, 14) != 40 || bpp != 24 || U32(d, 30) != 0 || w <= 0 || h <= 0) {
        p.error = name + ": not an uncompressed bottom-up 24-bit bitmap";
        return p;
    }
    size_t stride = (size_t(w) * 3 + 3) & ~size_t(3), off = U32(d, 10);
    if (d.size() < off + stride * h) {
        p.error = name + ": short file";
        return p;
    }
    p.width = w;
    p.height = h;
    p.rgb.resize(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint8_t* s = &d[off + stride * (h - 1 - y) + x * 3];
            uint8_t* t = &p.rgb[(size_t(y) * w + x) * 3];
            t[0] = s[2];
            t[1] = s[1];
            t[2] = s[0];
        }
    p.ok = true;
    return p;
}

}  // namespace art_files
