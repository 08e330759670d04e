// What the occupants of the town's and the village's buildings say: the six
// text rows drawn above the building menu, and the personal names that the
// captions and the menus' talk entries use.
#pragma once

constexpr int kTextRows = 6;

// Six rows, drawn from the top; an empty text leaves its row blank.
struct TextBlock {
    const char* rows[kTextRows];
};

// Personal names of the occupants.
extern const char* const kDoctorName;         // the hospital
extern const char* const kArmourerName;       // the armour shop
extern const char* const kHostessName;        // the bar
extern const char* const kExchangeKeeperName; // the exchange
extern const char* const kFortuneTellerName;  // the fortune teller's house
extern const char* const kChiefName;          // the village chief's house
extern const char* const kStorytellerName;    // the storyteller's house

// The block a building (by its key) shows in a talk state. The hospital and
// the weapon shop always show their greeting. A key or talk state with no
// text gives an all-empty block.
const TextBlock& BuildingText(int key, int talk_state);
