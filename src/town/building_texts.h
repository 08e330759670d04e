// What the occupants of the town's and the village's buildings say: the six
// text rows drawn above the building menu.
#pragma once

#include <array>
#include <string>

constexpr int kTextRows = 6;

// Six rows, drawn from the top; an empty text leaves its row blank.
struct TextBlock {
    const char* rows[kTextRows];
};

using TextRows = std::array<std::string, kTextRows>;

// The block a building (by its key) shows in a talk state. The hospital and
// the weapon shop always show their greeting. A key or talk state with no
// text gives an all-empty block.
// The rows as originally written.
const TextBlock& BuildingText(int key, int talk_state);
// The same rows in the current language (the caption and the text are
// translated whole and split into rows again).
TextRows SpokenBuildingText(int key, int talk_state);
// Rows the text takes in the current language, the caption's two included;
// more than kTextRows means its last lines are not shown.
int SpokenBuildingTextRows(int key, int talk_state);
