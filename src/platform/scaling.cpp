/*
 * Works out where a picture lands in an area and draws it there, nearest neighbour, into raw pixel
 * memory. PlacePicture gives the rectangle. DrawScaled clips it to the target, optionally blackens
 * the rest, and picks a Draw instance by pixel size. Each picture row is packed once with
 * PackPixel, then copied to every target column that samples it.
 */
#include "platform/scaling.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace platform {

// Example, 320x240 picture in a 1000x700 area. WholeFactor: factor min(3,2)=2, giving 640x480 at
// left 180, top 110. AspectFit: 1000*240 >= 700*320, so height 700, width 700*320/240=933, left
// 33.
Rect PlacePicture(int area_w, int area_h, int picture_w, int picture_h, Scaling scaling) {
    if (area_w <= 0 || area_h <= 0 || picture_w <= 0 || picture_h <= 0) return {};
    if (scaling == Scaling::Stretch) return {0, 0, area_w, area_h};
    // 64-bit, so the products of two int sizes cannot overflow.
    int64_t w = 0, h = 0;
    const int factor = std::min(area_w / picture_w, area_h / picture_h);
    if (scaling == Scaling::WholeFactor && factor >= 1) {
        w = static_cast<int64_t>(picture_w) * factor;
        h = static_cast<int64_t>(picture_h) * factor;
    } else if (static_cast<int64_t>(area_w) * picture_h >= static_cast<int64_t>(area_h) * picture_w) {
        // The area is wider than the picture's shape: full height, bars left and right.
        h = area_h;
        // At least 1, so a very thin area still gets a rectangle; the division rounds down.
        w = std::max<int64_t>(1, h * picture_w / picture_h);
    } else {
        w = area_w;
        h = std::max<int64_t>(1, w * picture_h / picture_w);
    }
    const int left = static_cast<int>((area_w - w) / 2), top = static_cast<int>((area_h - h) / 2);
    return {left, top, left + static_cast<int>(w), top + static_cast<int>(h)};
}

// Drops the low bits a channel cannot hold, then shifts it into place. For example, red with loss
// 3 keeps 255>>3=31. The opaque bits are set in every pixel.
uint32_t PackPixel(const PixelTarget& t, uint8_t r, uint8_t g, uint8_t b) {
    return (uint32_t(r >> t.r_loss) << t.r_shift) | (uint32_t(g >> t.g_loss) << t.g_shift) |
           (uint32_t(b >> t.b_loss) << t.b_shift) | t.opaque;
}

namespace {

// Two- and four-byte pixels are stored in the machine's own order, as the
// window system reads them; three-byte pixels lowest byte first.
template <int Bytes>
inline void Store(uint8_t* p, uint32_t v) {
    if constexpr (Bytes == 4) {
        std::memcpy(p, &v, 4);
    } else if constexpr (Bytes == 2) {
        uint16_t s = static_cast<uint16_t>(v);
        std::memcpy(p, &s, 2);
    } else {
        p[0] = static_cast<uint8_t>(v);
        p[1] = static_cast<uint8_t>(v >> 8);
        p[2] = static_cast<uint8_t>(v >> 16);
    }
}

// Fills columns x0 to x1-1; nothing when x1 <= x0.
template <int Bytes>
void FillSpan(uint8_t* row, int x0, int x1, uint32_t v) {
    for (int x = x0; x < x1; ++x) Store<Bytes>(row + static_cast<size_t>(x) * Bytes, v);
}

template <int Bytes>
void Draw(const Bitmap& picture, const PixelTarget& t, const Rect& place, bool clear_outside) {
    const int pw = picture.Width(), ph = picture.Height();
    const int place_w = place.Width(), place_h = place.Height();
    // The part of place inside the target.
    Rect clip{std::max(0, place.left), std::max(0, place.top), std::min(t.width, place.right),
              std::min(t.height, place.bottom)};
    // An empty clip, from a place that misses the target or an empty picture, leaves only the
    // clearing to run.
    if (clip.right <= clip.left || clip.bottom <= clip.top || pw <= 0 || ph <= 0) clip = {};
    const uint32_t black = PackPixel(t, 0, 0, 0);
    auto row = [&](int y) { return t.pixels + static_cast<size_t>(y) * t.pitch; };
    if (clear_outside) {
        for (int y = 0; y < t.height; ++y) {
            if (y < clip.top || y >= clip.bottom) {
                FillSpan<Bytes>(row(y), 0, t.width, black);
            } else {
                FillSpan<Bytes>(row(y), 0, clip.left, black);
                FillSpan<Bytes>(row(y), clip.right, t.width, black);
            }
        }
    }
    if (clip.Width() <= 0) return;

    // Kept between calls so their memory is reused frame after frame; every call shares them.
    static std::vector<int> source_x;   // picture column of each target column in clip
    static std::vector<uint32_t> line;  // one picture row, packed
    source_x.resize(clip.Width());
    for (int x = clip.left; x < clip.right; ++x) {
        // Measured from place.left, not clip.left, so columns cut off at the left still map
        // correctly. For a 320-wide picture in a 640-wide place, target columns 0 and 1 both read
        // picture column 0.
        source_x[x - clip.left] = static_cast<int>(static_cast<int64_t>(x - place.left) * pw / place_w);
    }
    line.resize(pw);
    const size_t span = static_cast<size_t>(clip.Width()) * Bytes;
    int previous = -1;
    for (int y = clip.top; y < clip.bottom; ++y) {
        const int sy = static_cast<int>(static_cast<int64_t>(y - place.top) * ph / place_h);
        uint8_t* d = row(y) + static_cast<size_t>(clip.left) * Bytes;
        // Consecutive target rows that sample the same picture row copy the line just written.
        // previous starts at -1, so the first row is always built.
        if (sy == previous) {
            // The same picture row as the line above: copy that line.
            std::memcpy(d, row(y - 1) + static_cast<size_t>(clip.left) * Bytes, span);
            continue;
        }
        previous = sy;
        const uint8_t* s = picture.Row(sy);
        // Picture pixels are three bytes, blue first and red last. Each is packed once per picture
        // row rather than once per target column.
        for (int x = 0; x < pw; ++x, s += 3) line[x] = PackPixel(t, s[2], s[1], s[0]);
        const int* sx = source_x.data();
        for (int x = 0, n = clip.Width(); x < n; ++x) Store<Bytes>(d + static_cast<size_t>(x) * Bytes, line[sx[x]]);
    }
}

}  // namespace

// Rejects a target with no memory or no area before drawing anything. Each pixel size gets its own
// Draw instance, so the store width is fixed at compile time.
bool DrawScaled(const Bitmap& picture, const PixelTarget& target, const Rect& place, bool clear_outside) {
    if (!target.pixels || target.width <= 0 || target.height <= 0) return false;
    switch (target.bytes_per_pixel) {
        case 4: Draw<4>(picture, target, place, clear_outside); return true;
        case 3: Draw<3>(picture, target, place, clear_outside); return true;
        case 2: Draw<2>(picture, target, place, clear_outside); return true;
        default: return false;
    }
}

}  // namespace platform
