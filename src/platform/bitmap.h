// A 24-bit picture in memory: three bytes a pixel (blue, green, red, as in a
// Windows bitmap), rows top to bottom. The game's surfaces, the pictures read
// from files and the image list sheets are all Bitmaps.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Rect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

struct Color {
    uint8_t r = 0, g = 0, b = 0;
};

constexpr Color kWhite{255, 255, 255};
constexpr Color kBlack{0, 0, 0};
constexpr Color kRed{255, 0, 0};
constexpr Color kYellow{255, 255, 0};

// Text style as the scenes set it on a surface before drawing text.
enum class FontFace { Gothic, Mincho };
struct TextStyle {
    FontFace face = FontFace::Gothic;
    int points = 14;
    bool bold = false;
    bool italic = false;
    Color color = kWhite;
};

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height) { Resize(width, height); }

    void Resize(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return pixels_.empty(); }
    int Stride() const { return width_ * 3; }
    uint8_t* Row(int y) { return pixels_.data() + static_cast<size_t>(y) * Stride(); }
    const uint8_t* Row(int y) const { return pixels_.data() + static_cast<size_t>(y) * Stride(); }

    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);

    // Fills left..right-1, top..bottom-1 (clipped); an empty rectangle fills nothing.
    void FillRect(const Rect& r, Color c);
    void Fill(Color c) { FillRect({0, 0, width_, height_}, c); }

    // Copies src_rect of src onto dest_rect, stretching with nearest
    // neighbour when the sizes differ. Clipped to both pictures.
    void StretchFrom(const Bitmap& src, const Rect& src_rect, const Rect& dest_rect);
    // Same-size copy of the whole of src to (x, y).
    void Draw(const Bitmap& src, int x, int y);

    // Text with a transparent background, top-left at (x, y).
    void DrawText(int x, int y, const std::string& utf8, const TextStyle& style);
    TextStyle text_style;  // the style set on this surface's canvas

    // Windows bitmap files. Load accepts 24- and 32-bit uncompressed and
    // 8-bit paletted files of at most kMaxPictureSide pixels a side, read
    // through the game's safe file reader; Save writes 24-bit. Decode reads
    // the bytes of such a file; false leaves the picture as it was.
    static constexpr int kMaxPictureSide = 4096;
    bool LoadBmp(const std::string& path);
    bool DecodeBmp(const uint8_t* data, size_t size);
    bool SaveBmp(const std::string& path) const;

private:
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> pixels_;
};

// Loads a picture the game cannot do without; throws PictureLoadError naming
// the file when it is missing or unreadable.
struct PictureLoadError {
    std::string file;
};
void LoadPictureOrThrow(Bitmap& bmp, const std::string& path);

// Width in pixels of a text as DrawText draws it (0 when no font is found).
int TextWidth(const std::string& utf8, const TextStyle& style);

// Number of characters (code points) of a UTF-8 text.
int Utf8Length(const std::string& utf8);
