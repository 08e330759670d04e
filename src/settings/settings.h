// Every setting of the game, owned here: the settings file is read once at
// start, each value checked against what its entry allows, and the whole file
// written back in one replace when something changed. Presentation, sound and
// input take their values from here; no other code opens the settings file.
//
// Adding a setting: add its id to Setting (before Count) and its row, in the
// same place, to kSettingEntries in settings.cpp (section, key, label,
// default and allowed values; the label, value names and any words about it
// marked N_ for the catalogues). It is then read, checked, written, shown in
// the state dump and offered on the options screen (a part of another
// setting on that one's own page); the code that uses it reads Value(id)
// and, when the change must be seen at once, registers an applier with
// SetApplier(id, ...).
#pragma once

#include <string>
#include <vector>

namespace settings {

enum class Setting {
    ScreenSizeMode,
    Fullscreen,
    FullscreenScaling,
    MusicVolume,
    EffectsVolume,
    // [Sect1] LANGUAGE: the language of the texts, kept in the file by its code
    // ("original", "ja", "en"; the order of the Language enumeration).
    Language,
    // [Keys]: the keyboard keys of the game's buttons and directions.
    KeyDecide,
    KeyCancel,
    KeySpare,
    KeyMenu,
    KeyUp,
    KeyDown,
    KeyLeft,
    KeyRight,
    // [Pad]: the game controller buttons of the same.
    PadDecide,
    PadCancel,
    PadSpare,
    PadMenu,
    PadUp,
    PadDown,
    PadLeft,
    PadRight,
    // [Sect1] ENHANCED: the enhanced presentation, off by default. It changes only what is
    // drawn and heard, never the game's state.
    Enhanced,
    // [Sect1] ENHANCED_*: its parts, each on by default and used only while ENHANCED is on.
    EnhancedMusic,
    EnhancedCombat,
    EnhancedAnimation,
    EnhancedDepth,
    EnhancedGauges,
    Count
};
constexpr int kSettingCount = static_cast<int>(Setting::Count);

enum class Kind {
    Integer,  // a whole number in [min, max] (step: the options screen's step)
    Keys,     // up to two keyboard keys by SDL's names, joined by commas
    Pad,      // up to two game controller buttons by SDL's names
};

struct Entry {
    Setting id;
    Kind kind;
    const char* section;
    const char* key;
    const char* label;               // as the options screen names it
    int default_value;               // Integer: the value when the file has none or a wrong one
    int min, max, step;              // Integer: the values allowed, the options screen's step
    int offer_min, offer_max;        // Integer: the values the options screen offers
    const char* const* value_names;  // Integer: the options screen's names of offer_min..offer_max, or null
    const char* default_text;        // Keys, Pad: the default binding
    // Integer: the words the file holds for min..max instead of their numbers
    // (a choice, like the language's code), or null for numbers.
    const char* const* file_words = nullptr;
    // Integer: the setting on whose own page of the options screen this one
    // is offered (a part of it), or Count for the first page.
    Setting part_of = Setting::Count;
    // Integer: what the options screen says of it on such a page, or null.
    const char* about = nullptr;
};

const Entry& EntryOf(Setting id);
const std::vector<Entry>& Entries();

// Reads the settings file once (stale temporary files beside it removed).
// A missing file is created at once with the first-run values; a file that
// is there but refused by the safe reader leaves every value at its default
// and is never written over.
void Load(const std::string& path);
// Writes every setting in one replace of the file, when its text would change.
// True when a write was made.
bool Save();
const std::string& Path();
// Writes made since start (tests count them).
int WriteCount();

// Integer entries.
int Value(Setting id);
void SetValue(Setting id, int value);  // clamped into the allowed range
// True when the enhanced presentation is on and this part of it too
// (part: one of EnhancedMusic .. EnhancedGauges).
bool EnhancedPart(Setting part);
// Binding entries: the codes bound (KeyCode or PadButton numbers), in order.
const std::vector<int>& Binding(Setting id);
void SetBinding(Setting id, const std::vector<int>& codes);
// The value as the file holds it ("2", "Z,Space").
std::string ValueText(Setting id);

// Every entry back to its default; appliers run.
void ResetToDefaults();

// What makes a change seen at once (the window size, a volume); run by
// Apply after a change on the options screen and by ResetToDefaults.
void SetApplier(Setting id, void (*apply)());
void Apply(Setting id);

// A binding for this run only, as a script's bind lines give them: it takes
// the place of the file's value at Load, and the file keeps its own value
// of that entry whatever the run does.
// False when the text is no valid binding.
bool SetBindingForRun(Setting id, const std::string& text);
void ClearRunBindings();

}  // namespace settings
