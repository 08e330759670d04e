// Minimal Windows bitmap reading and writing for the map pictures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mapc {

struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;  // top row first, 3 bytes a pixel

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgb(static_cast<size_t>(w) * h * 3, 0) {}
    bool Empty() const { return width == 0 || height == 0; }
    uint8_t* At(int x, int y) { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
    const uint8_t* At(int x, int y) const { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
};

// Reads an uncompressed 24- or 32-bit bitmap; false when the file is missing or
// of another kind.
bool ReadBmp(const std::string& path, Image& out, std::string& error);
bool WriteBmp(const std::string& path, const Image& image);

}  // namespace mapc
