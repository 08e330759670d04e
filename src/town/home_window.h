// The building menu: a framed column of two to four entries in the lower
// right of the picture area, with prices, sold-out marks and the animated
// pointer. It only moves its cursor and draws; the building scene acts on
// decide by its page and cursor.
#pragma once

#include <cstdint>
#include <string>

#include "platform/bitmap.h"
#include "ui/selectable_list.h"

class HomeWindow : public SelectableList {
public:
    HomeWindow() = default;

    void SetLayout(int x, int y, int width, int height, int last_row);
    void SetPage(int page);
    int RowCount() const override;
    int LastRow() const override { return last_row; }
    void DrawRow(int row, int top) override;
    void DrawEntries() override;

    int32_t last_row = 0;
    int32_t page = 0;  // 0 top page; 1 and 2 the sub-pages of the armour shop and the exchange
};

// Left edge of a price text: the prices are right-aligned by their length
// (four, five or six characters) inside a window whose entries start at text_x.
int PriceLeft(int text_x, int characters);
// The same for a price text in the current language: by its length in the
// original texts, by its measured width (right edge at text_x + kPriceRight)
// in the others.
constexpr int kPriceRight = 266;
int PriceLeft(int text_x, const std::string& price, const TextStyle& style);
