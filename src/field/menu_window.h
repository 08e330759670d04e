// The field menu: five entries in a small box at the top left of the play
// area, with the animated pointer.
#pragma once

#include <cstdint>

#include "ui/selectable_list.h"

class MenuWindow : public SelectableList {
public:
    MenuWindow() = default;

    int RowCount() const override;
    void DrawRow(int row, int top) override;
    void DrawEntries() override;
};

constexpr int kMenuEntries = 5;
extern const char* const kMenuEntryNames[kMenuEntries];
