/*
 * Implements the 24-bit Bitmap, which stores pixels as blue, green and red bytes in unpadded rows
 * of width*3, top row first, and clips every pixel access against the picture. StretchFrom does
 * all copying, and Draw is its same-size case. It copies row by row with memcpy when the sizes
 * match and scales by nearest neighbour otherwise. DecodeBmp turns a Windows bitmap's bytes into
 * this layout, flipping bottom-up files and expanding 8-bit palettes. SaveBmp writes the reverse:
 * a bottom-up 24-bit file with rows padded to four bytes.
 */
#include "platform/bitmap.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/data_file.h"
#include "platform/utf8_files.h"

// Negative sizes become 0, so such a picture has no pixels; every pixel starts black.
void Bitmap::Resize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    pixels_.assign(static_cast<size_t>(width_) * height_ * 3, 0);
}

Color Bitmap::Pixel(int x, int y) const {
    // Outside the picture the result is the default black; stored bytes are blue, green, red, so
    // they are read back reversed.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    const uint8_t* p = Row(y) + x * 3;
    return {p[2], p[1], p[0]};
}

void Bitmap::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = Row(y) + x * 3;
    p[0] = c.b;
    p[1] = c.g;
    p[2] = c.r;
}

void Bitmap::FillRect(const Rect& r, Color c) {
    // The rectangle is clipped to the picture; e.g. {-5, 2, 10, 4} on an 8-wide picture fills
    // columns 0..7 of rows 2 and 3.
    int l = std::max(0, r.left), t = std::max(0, r.top);
    int rr = std::min(width_, r.right), b = std::min(height_, r.bottom);
    if (rr <= l || b <= t) return;
    for (int y = t; y < b; ++y) {
        uint8_t* p = Row(y) + l * 3;
        for (int x = l; x < rr; ++x, p += 3) {
            p[0] = c.b;
            p[1] = c.g;
            p[2] = c.r;
        }
    }
}

void Bitmap::StretchFrom(const Bitmap& src, const Rect& s, const Rect& d) {
    int sw = s.Width(), sh = s.Height(), dw = d.Width(), dh = d.Height();
    if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return;
    if (sw == dw && sh == dh) {
        // Plain copy, clipped against both pictures.
        int x0 = std::max({0, d.left, d.left - s.left});
        // The x0 and y0 bounds above stop where source column 0 would land, and x1 and y1 stop
        // where src runs out; e.g. d.left 10 and s.left -4 give x0 14, which reads source column
        // 0.
        int x1 = std::min({width_, d.right, d.left + (src.width_ - s.left)});
        int y0 = std::max({0, d.top, d.top - s.top});
        int y1 = std::min({height_, d.bottom, d.top + (src.height_ - s.top)});
        if (x1 <= x0 || y1 <= y0) return;
        for (int y = y0; y < y1; ++y) {
            const uint8_t* sp = src.Row(y - d.top + s.top) + (x0 - d.left + s.left) * 3;
            std::memcpy(Row(y) + x0 * 3, sp, static_cast<size_t>(x1 - x0) * 3);
        }
        return;
    }
    // Nearest neighbour: destination pixel i takes source pixel i * sw / dw.
    int x0 = std::max(0, d.left), x1 = std::min(width_, d.right);
    int y0 = std::max(0, d.top), y1 = std::min(height_, d.bottom);
    if (x1 <= x0 || y1 <= y0) return;
    std::vector<int> src_x(x1 - x0);
    for (int x = x0; x < x1; ++x) {
        // The 64-bit product avoids overflow; e.g. sw 2 and dw 5 map destination columns 0..4 to
        // source 0, 0, 0, 1, 1. A column that falls outside src is marked -1 and left untouched.
        int sx = s.left + static_cast<int>(static_cast<int64_t>(x - d.left) * sw / dw);
        src_x[x - x0] = (sx < 0 || sx >= src.width_) ? -1 : sx * 3;
    }
    int prev_sy = -1;
    for (int y = y0; y < y1; ++y) {
        int sy = s.top + static_cast<int>(static_cast<int64_t>(y - d.top) * sh / dh);
        if (sy < 0 || sy >= src.height_) continue;
        uint8_t* dp = Row(y);
        // A destination row that maps to the same source row as the one above copies that finished
        // row instead of scaling it again.
        if (sy == prev_sy && y > y0) {
            // Same source row as the line above: repeat it.
            std::memcpy(dp + x0 * 3, Row(y - 1) + x0 * 3, static_cast<size_t>(x1 - x0) * 3);
            continue;
        }
        prev_sy = sy;
        const uint8_t* sp = src.Row(sy);
        for (int x = x0; x < x1; ++x) {
            int o = src_x[x - x0];
            if (o < 0) continue;
            uint8_t* q = dp + x * 3;
            q[0] = sp[o];
            q[1] = sp[o + 1];
            q[2] = sp[o + 2];
        }
    }
}

void Bitmap::Draw(const Bitmap& src, int x, int y) {
    StretchFrom(src, {0, 0, src.width_, src.height_}, {x, y, x + src.width_, y + src.height_});
}

namespace {

// These are little-endian header readers; the top byte is widened first so that shifting it by 24
// stays unsigned.
uint32_t Le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
void Put32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace

bool Bitmap::LoadBmp(const std::string& path) {
    std::string bytes;
    if (platform::ReadDataFile(path, platform::kMaxPictureFileBytes, &bytes) != platform::FileRefusal::None)
        return false;
    return DecodeBmp(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

bool Bitmap::DecodeBmp(const uint8_t* data, size_t size) {
    // The 54 bytes are the 14-byte file header plus the smallest info header accepted below.
    if (size < 54 || data[0] != 'B' || data[1] != 'M') return false;
    const size_t offset = Le32(&data[10]);
    const size_t header = Le32(&data[14]);
    if (header < 40 || 14 + header > size) return false;
    int32_t w = static_cast<int32_t>(Le32(&data[18]));
    int32_t h = static_cast<int32_t>(Le32(&data[22]));
    int bpp = Le16(&data[28]);
    uint32_t compression = Le32(&data[30]);
    // Every size is checked against the header's own limits and the file's
    // length before the picture is allocated.
    if (w <= 0 || h == 0 || w > kMaxPictureSide || h > kMaxPictureSide || h < -kMaxPictureSide) return false;
    // The file must be uncompressed, or 32-bit bitfields, whose first three bytes of each pixel
    // are then copied as they are.
    if (compression != 0 && !(compression == 3 && bpp == 32)) return false;
    if (bpp != 24 && bpp != 32 && bpp != 8) return false;
    bool bottom_up = h > 0;
    int height = bottom_up ? h : -h;
    // Rows are padded to whole 32-bit words; e.g. width 5 at 24 bits is 15 bytes, stored as 16.
    size_t row_bytes = ((static_cast<size_t>(w) * bpp + 31) / 32) * 4;
    // The check is written as a subtraction so that it cannot overflow, and it runs before Resize
    // allocates.
    if (offset > size || row_bytes * height > size - offset) return false;
    std::vector<uint8_t> palette;
    if (bpp == 8) {
        size_t colours = Le32(&data[46]);
        // The palette must end before the pixel data, and it is padded to 256 entries so that any
        // index byte stays in range.
        if (colours == 0 || colours > 256) colours = 256;
        size_t pal_at = 14 + header;
        if (pal_at + colours * 4 > offset) return false;
        palette.assign(data + pal_at, data + pal_at + colours * 4);
        palette.resize(256 * 4, 0);
    }
    Resize(w, height);
    for (int y = 0; y < height; ++y) {
        // A positive height means the file stores the bottom row first.
        const uint8_t* sp = &data[offset + row_bytes * (bottom_up ? height - 1 - y : y)];
        uint8_t* dp = Row(y);
        for (int x = 0; x < w; ++x, dp += 3) {
            if (bpp == 8) {
                std::memcpy(dp, &palette[sp[x] * 4], 3);
            } else {
                std::memcpy(dp, sp + x * (bpp / 8), 3);
            }
        }
    }
    return true;
}

bool Bitmap::SaveBmp(const std::string& path) const {
    // Output rows are padded to four bytes by the zero-filled vector.
    size_t row_bytes = ((static_cast<size_t>(width_) * 3 + 3) / 4) * 4;
    std::vector<uint8_t> out(54 + row_bytes * height_, 0);
    out[0] = 'B';
    out[1] = 'M';
    Put32(&out[2], static_cast<uint32_t>(out.size()));
    Put32(&out[10], 54);
    Put32(&out[14], 40);
    Put32(&out[18], static_cast<uint32_t>(width_));
    Put32(&out[22], static_cast<uint32_t>(height_));
    out[26] = 1;
    out[28] = 24;
    Put32(&out[34], static_cast<uint32_t>(row_bytes * height_));
    Put32(&out[38], 3780);
    Put32(&out[42], 3780);
    for (int y = 0; y < height_; ++y) {
        // Rows are written in reverse order, matching the positive height in the header.
        std::memcpy(&out[54 + row_bytes * (height_ - 1 - y)], Row(y), static_cast<size_t>(width_) * 3);
    }
    FILE* f = platform::OpenUtf8File(path, "wb");
    if (!f) return false;
    bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    // fclose is checked too, because a failed flush of buffered data shows up only there.
    ok = (std::fclose(f) == 0) && ok;
    return ok;
}

void LoadPictureOrThrow(Bitmap& bmp, const std::string& path) {
    if (!bmp.LoadBmp(path)) throw PictureLoadError{path};
}

int Utf8Length(const std::string& utf8) {
    // Only bytes that are not continuation bytes (10xxxxxx) are counted; e.g. "aé" is 3 bytes but
    // 2 characters.
    int n = 0;
    for (unsigned char c : utf8) {
        if ((c & 0xC0) != 0x80) ++n;
    }
    return n;
}
