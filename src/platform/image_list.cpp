/*
 * Cuts a sheet bitmap into equal cells, numbered row by row, and draws them with pure white as
 * transparent. AddSheet copies each cell into its own bitmap and records, for each row, the runs
 * of non-white pixels. Draw copies only those runs, clipped to the target, so white pixels never
 * reach it.
 */
#include "platform/image_list.h"

#include <cstring>

void ImageList::AddFrom(const ImageList& other) {
    images_.insert(images_.end(), other.images_.begin(), other.images_.end());
}

void ImageList::AddSheet(const Bitmap& sheet) {
    // Only whole cells are cut: a 100-pixel-wide sheet with 32-pixel cells gives 3 columns, and
    // the 4 pixels left over are dropped.
    int cols = sheet.Width() / cell_w_, rows = sheet.Height() / cell_h_;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            Cell cell;
            cell.image.Resize(cell_w_, cell_h_);
            cell.image.StretchFrom(sheet, {c * cell_w_, r * cell_h_, (c + 1) * cell_w_, (r + 1) * cell_h_},
                                   {0, 0, cell_w_, cell_h_});
            cell.spans.resize(cell_h_);
            for (int y = 0; y < cell_h_; ++y) {
                const uint8_t* p = cell.image.Row(y);
                int x = 0;
                while (x < cell_w_) {
                    while (x < cell_w_ && p[x * 3] == 255 && p[x * 3 + 1] == 255 && p[x * 3 + 2] == 255) ++x;
                    int start = x;
                    while (x < cell_w_ && !(p[x * 3] == 255 && p[x * 3 + 1] == 255 && p[x * 3 + 2] == 255)) ++x;
                    if (x > start) cell.spans[y].push_back({start, x});
                }
            }
            images_.push_back(std::move(cell));
        }
    }
}

void ImageList::LoadSheetOrThrow(const std::string& path) {
    Bitmap sheet;
    LoadPictureOrThrow(sheet, path);
    AddSheet(sheet);
}

const Bitmap* ImageList::Image(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return &images_[index].image;
}

void ImageList::Draw(Bitmap& target, int x, int y, int index) const {
    if (index < 0 || index >= Count()) return;
    const Cell& cell = images_[index];
    for (int cy = 0; cy < cell_h_; ++cy) {
        int ty = y + cy;
        if (ty < 0 || ty >= target.Height()) continue;
        const uint8_t* sp = cell.image.Row(cy);
        uint8_t* dp = target.Row(ty);
        for (auto [a, b] : cell.spans[cy]) {
            // Clips in cell coordinates: drawn at x = -10, a span 4..20 starts at 10, and its
            // right end is cut so it stays inside the target width.
            int l = std::max(a, -x), r = std::min(b, target.Width() - x);
            if (r > l) std::memcpy(dp + (x + l) * 3, sp + l * 3, static_cast<size_t>(r - l) * 3);
        }
    }
}
