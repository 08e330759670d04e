// A list of equally sized images cut from one sheet, numbered row by row.
// Pure white is transparent when an image is drawn; an index past the end
// draws nothing.
#pragma once

#include <string>
#include <vector>

#include "platform/bitmap.h"

class ImageList {
public:
    ImageList() = default;
    ImageList(int cell_width, int cell_height) : cell_w_(cell_width), cell_h_(cell_height) {}

    int Count() const { return static_cast<int>(images_.size()); }

    void Clear() { images_.clear(); }
    void AddFrom(const ImageList& other);
    // Cuts every cell of the sheet, left to right, top to bottom.
    void AddSheet(const Bitmap& sheet);
    void LoadSheetOrThrow(const std::string& path);

    void Draw(Bitmap& target, int x, int y, int index) const;
    const Bitmap* Image(int index) const;

private:
    struct Cell {
        Bitmap image;
        // Spans of non-white pixels per row, so drawing skips the transparent parts quickly.
        std::vector<std::vector<std::pair<int, int>>> spans;
    };
    int cell_w_ = 32, cell_h_ = 32;
    std::vector<Cell> images_;
};
