#include "settings/settings.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <optional>

#include "data/player_files.h"
#include "lang/messages.h"
#include "platform/data_file.h"
#include "platform/ini_file.h"
#include "platform/platform.h"
#include "settings/bindings.h"

namespace settings {

namespace {

// The options screen's names of the values (translated where it draws them).
const char* const kSizeNames[] = {N_("640 x 480"), N_("960 x 720"), N_("Large")};
const char* const kOffOn[] = {N_("Off"), N_("On")};
const char* const kScalingNames[] = {N_("Whole steps"), N_("Fill, 4:3")};
// Each language by its own name, as a player looks for it whatever language
// the screen is in; the original texts are a mix of both and are named so.
const char* const kLanguageNames[kLanguageCount] = {N_("Original"), "日本語", "English"};

constexpr int kNone = 0;

Entry Integer(Setting id, const char* key, const char* label, int def, int min, int max, int step,
              const char* const* names = nullptr, int offer_min = 0, int offer_max = -1) {
    if (offer_max < offer_min) offer_min = min, offer_max = max;
    return {id, Kind::Integer, "Sect1", key, label, def, min, max, step, offer_min, offer_max, names, nullptr};
}
// The enhanced presentation's switch, with its parts on a page of their own.
Entry EnhancedEntry(const char* about) {
    return {Setting::Enhanced,
            Kind::Integer,
            "Sect1",
            "ENHANCED",
            N_("Enhanced presentation"),
            0,
            0,
            1,
            1,
            0,
            1,
            kOffOn,
            nullptr,
            nullptr,
            Setting::Count,
            about};
}
// A part of the enhanced presentation: on or off, on by default.
Entry EnhancedPartEntry(Setting id, const char* key, const char* label, const char* about) {
    return {id,      Kind::Integer, "Sect1",           key,  label, 1, 0, 1, 1, 0, 1, kOffOn,
            nullptr, nullptr,       Setting::Enhanced, about};
}
// A choice among named values, kept in the file by its word (words[0] is the default).
Entry Choice(Setting id, const char* key, const char* label, const char* const* words, int count,
             const char* const* names) {
    return {id, Kind::Integer, "Sect1", key, label, 0, 0, count - 1, 1, 0, count - 1, names, nullptr, words};
}
Entry Keys(Setting id, const char* key, const char* label, const char* def) {
    return {id, Kind::Keys, "Keys", key, label, kNone, 0, 0, 0, 0, 0, nullptr, def};
}
Entry Pad(Setting id, const char* key, const char* label, const char* def) {
    return {id, Kind::Pad, "Pad", key, label, kNone, 0, 0, 0, 0, 0, nullptr, def};
}

// Every setting of the game. The size mode takes any whole number, as it
// always has (0 is F5's next size, a mode the game does not know leaves the
// window as it is); the options screen offers the three sizes.
const std::vector<Entry> kSettingEntries = {
    Integer(Setting::ScreenSizeMode, "SCREEN_SIZE_MODE", N_("Window size"), 1, INT_MIN, INT_MAX, 1, kSizeNames, 1, 3),
    Integer(Setting::Fullscreen, "FULLSCREEN", N_("Fullscreen"), 0, 0, 1, 1, kOffOn),
    Integer(Setting::FullscreenScaling, "FULLSCREEN_SCALING", N_("Fullscreen scaling"), 0, 0, 1, 1, kScalingNames),
    Integer(Setting::MusicVolume, "MUSIC_VOLUME", N_("Music volume"), 100, 0, 100, 10),
    Integer(Setting::EffectsVolume, "EFFECTS_VOLUME", N_("Effects volume"), 100, 0, 100, 10),
    Choice(Setting::Language, "LANGUAGE", N_("Language"), kLanguageCodes, kLanguageCount, kLanguageNames),
    Keys(Setting::KeyDecide, "DECIDE", N_("Decide"), "Z,Space"),
    Keys(Setting::KeyCancel, "CANCEL", N_("Cancel"), "X,Escape"),
    Keys(Setting::KeySpare, "SPARE", N_("Button 4"), "C,Shift"),
    Keys(Setting::KeyMenu, "MENU", N_("Menu"), "V,Return"),
    Keys(Setting::KeyUp, "UP", N_("Up"), "Up"),
    Keys(Setting::KeyDown, "DOWN", N_("Down"), "Down"),
    Keys(Setting::KeyLeft, "LEFT", N_("Left"), "Left"),
    Keys(Setting::KeyRight, "RIGHT", N_("Right"), "Right"),
    Pad(Setting::PadDecide, "DECIDE", N_("Decide"), "a"),
    Pad(Setting::PadCancel, "CANCEL", N_("Cancel"), "b"),
    Pad(Setting::PadSpare, "SPARE", N_("Button 4"), "x"),
    Pad(Setting::PadMenu, "MENU", N_("Menu"), "y,start"),
    Pad(Setting::PadUp, "UP", N_("Up"), "dpup"),
    Pad(Setting::PadDown, "DOWN", N_("Down"), "dpdown"),
    Pad(Setting::PadLeft, "LEFT", N_("Left"), "dpleft"),
    Pad(Setting::PadRight, "RIGHT", N_("Right"), "dpright"),
    // What each says on the options screen: at most three lines, broken where the translation wants.
    EnhancedEntry(
        N_("Livelier pictures and sounds, chosen part by part\nbelow. The game itself plays exactly the same.")),
    EnhancedPartEntry(Setting::EnhancedMusic, "ENHANCED_MUSIC", N_("Music by place"),
                      N_("Music that suits each place; after a menu the\nmap's music goes on where it paused.")),
    EnhancedPartEntry(Setting::EnhancedCombat, "ENHANCED_COMBAT", N_("Combat effects"),
                      N_("A flash where a blow lands, a burst where a monster\nfalls, a banner at each new level; "
                         "each blow heard once.")),
    EnhancedPartEntry(Setting::EnhancedAnimation, "ENHANCED_ANIMATION", N_("Animation"),
                      N_("Water, fountains, torches and the title's stars\nmove; the hero walks in four steps.")),
    EnhancedPartEntry(Setting::EnhancedDepth, "ENHANCED_DEPTH", N_("Depth"),
                      N_("Whoever stands lower is drawn in front; pillars,\ntrees and roofs cover whoever is behind "
                         "them.")),
    EnhancedPartEntry(Setting::EnhancedGauges, "ENHANCED_GAUGES", N_("Readable gauges"),
                      N_("Gauges fit their frames whatever the hit points,\nand show the numbers.")),
};

// The first run (no settings file) starts in size mode 0, which F5's rule
// turns into the 960 x 720 window; the file is made with that 0.
constexpr int kFirstRunSizeMode = 0;

struct State {
    std::string path;
    IniText file;              // as read or last written, unknown lines included
    std::string written_text;  // the file's text as it is on disk
    bool refused = false;      // there but not readable: never written over
    int writes = 0;
    int values[kSettingCount] = {};
    std::vector<int> bindings[kSettingCount];
    void (*appliers[kSettingCount])() = {};
    std::optional<std::string> run_binding[kSettingCount];  // a script's binding, never saved
    std::string file_text_of[kSettingCount];                // the value as the file had it, for those
    bool file_had[kSettingCount] = {};
    std::string read_text[kSettingCount];  // the value as read from the file (or last written), as text
    bool ready = false;                    // the defaults are in place (before any file is read)
};
State s;

int Index(Setting id) { return static_cast<int>(id); }

Setting FirstOf(Kind kind) { return kind == Kind::Keys ? Setting::KeyDecide : Setting::PadDecide; }

ActionCodes DefaultCodes(Kind kind) {
    ActionCodes out;
    for (int a = 0; a < kActionCount; ++a) {
        ParseBinding(kind, kSettingEntries[Index(FirstOf(kind)) + a].default_text, &out[a]);
    }
    return out;
}

void StoreCodes(Kind kind, const ActionCodes& codes) {
    for (int a = 0; a < kActionCount; ++a) s.bindings[Index(FirstOf(kind)) + a] = codes[a];
}

// The bindings of one device from the file's texts (or a script's).
void ReadBindings(Kind kind) {
    ActionCodes codes;
    std::array<bool, kActionCount> given{};
    for (int a = 0; a < kActionCount; ++a) {
        const int i = Index(FirstOf(kind)) + a;
        const std::string text = s.run_binding[i] ? *s.run_binding[i] : s.file_text_of[i];
        given[a] = (s.run_binding[i] || s.file_had[i]) && ParseBinding(kind, text, &codes[a]);
    }
    SettleBindings(kind, &codes, given, DefaultCodes(kind));
    StoreCodes(kind, codes);
}

void SetDefaults() {
    s.ready = true;
    for (const Entry& e : kSettingEntries) {
        if (e.kind == Kind::Integer) s.values[Index(e.id)] = e.default_value;
    }
    StoreCodes(Kind::Keys, DefaultCodes(Kind::Keys));
    StoreCodes(Kind::Pad, DefaultCodes(Kind::Pad));
}

// A choice's value from its word in the file: exactly one of its words.
bool WordValue(const Entry& e, const std::string& word, int* out) {
    for (int v = e.min; v <= e.max; ++v) {
        if (word == e.file_words[v - e.min]) {
            *out = v;
            return true;
        }
    }
    return false;
}

void ReadValues() {
    for (const Entry& e : kSettingEntries) {
        const int i = Index(e.id);
        s.file_had[i] = s.file.Get(e.section, e.key, &s.file_text_of[i]);
        if (e.kind != Kind::Integer) continue;
        int v = 0;
        const bool read = e.file_words ? WordValue(e, s.file_text_of[i], &v) : ParseIniInteger(s.file_text_of[i], &v);
        s.values[i] = s.file_had[i] && read && v >= e.min && v <= e.max ? v : e.default_value;
    }
    ReadBindings(Kind::Keys);
    ReadBindings(Kind::Pad);
    for (const Entry& e : kSettingEntries) s.read_text[Index(e.id)] = ValueText(e.id);
}

bool RunBound(Kind kind) {
    for (int a = 0; a < kActionCount; ++a) {
        if (s.run_binding[Index(FirstOf(kind)) + a]) return true;
    }
    return false;
}

void EnsureReady() {
    if (!s.ready) SetDefaults();
}

}  // namespace

const std::vector<Entry>& Entries() { return kSettingEntries; }
const Entry& EntryOf(Setting id) { return kSettingEntries[Index(id)]; }

void Load(const std::string& path) {
    s.path = path;
    s.file = IniText();
    s.written_text.clear();
    s.refused = false;
    for (bool& had : s.file_had) had = false;
    SetDefaults();
    platform::RemoveStaleTemporaries(path);
    std::string text;
    const platform::FileRefusal why = platform::ReadDataFile(path, platform::kMaxSettingsFileBytes, &text);
    // A path that cannot even be looked at (a folder without permission on
    // the way) counts as a file that is there: read as nothing, never written.
    std::error_code looked;
    const bool missing = why == platform::FileRefusal::Missing && !std::filesystem::exists(path, looked) && !looked;
    if (why == platform::FileRefusal::None) {
        s.file = IniText(text);
        s.written_text = text;
        ReadValues();
    } else if (missing) {
        ReadValues();  // a script's bindings still count
        s.values[Index(Setting::ScreenSizeMode)] = kFirstRunSizeMode;
        Save();
    } else {
        s.refused = true;
        ReadValues();
    }
}

bool Save() {
    if (s.refused || s.path.empty()) return false;
    for (const Entry& e : kSettingEntries) {
        const int i = Index(e.id);
        if (e.kind != Kind::Integer && RunBound(e.kind)) continue;  // a script's bindings are for its run
        const std::string now = ValueText(e.id);
        // A line the game could not read stays as the player wrote it until
        // its setting changes; the size mode and fullscreen are written as
        // they are each time, as they always have been.
        const bool always = e.id == Setting::ScreenSizeMode || e.id == Setting::Fullscreen;
        if (s.file_had[i] && !always && now == s.read_text[i]) continue;
        s.file.Set(e.section, e.key, now);
    }
    const std::string text = s.file.Text();
    if (text == s.written_text) return false;
    MakePlayerDirectory(std::filesystem::path(s.path).parent_path().string());
    if (!platform::ReplaceFile(s.path, text)) return false;
    platform::FileWritten(s.path);
    s.written_text = text;
    for (const Entry& e : kSettingEntries) {
        const int i = Index(e.id);
        if (e.kind != Kind::Integer && RunBound(e.kind)) continue;
        std::string value;
        s.file_had[i] = s.file.Get(e.section, e.key, &value);
        if (value == ValueText(e.id)) s.read_text[i] = value;
    }
    ++s.writes;
    return true;
}

const std::string& Path() { return s.path; }
int WriteCount() { return s.writes; }

int Value(Setting id) {
    EnsureReady();
    return s.values[Index(id)];
}

bool EnhancedPart(Setting part) { return Value(Setting::Enhanced) != 0 && Value(part) != 0; }

void SetValue(Setting id, int value) {
    EnsureReady();
    const Entry& e = EntryOf(id);
    s.values[Index(id)] = std::clamp(value, e.min, e.max);
}

const std::vector<int>& Binding(Setting id) {
    EnsureReady();
    return s.bindings[Index(id)];
}

void SetBinding(Setting id, const std::vector<int>& codes) {
    EnsureReady();
    s.bindings[Index(id)] = codes;
}

std::string ValueText(Setting id) {
    const Entry& e = EntryOf(id);
    if (e.kind == Kind::Integer && e.file_words) return e.file_words[Value(id) - e.min];
    if (e.kind == Kind::Integer) return std::to_string(Value(id));
    return BindingText(e.kind, Binding(id));
}

void ResetToDefaults() {
    SetDefaults();
    for (const Entry& e : kSettingEntries) Apply(e.id);
}

void SetApplier(Setting id, void (*apply)()) { s.appliers[Index(id)] = apply; }

void Apply(Setting id) {
    if (s.appliers[Index(id)]) s.appliers[Index(id)]();
}

bool SetBindingForRun(Setting id, const std::string& text) {
    const Entry& e = EntryOf(id);
    std::vector<int> codes;
    if (e.kind == Kind::Integer || !ParseBinding(e.kind, text, &codes)) return false;
    s.run_binding[Index(id)] = text;
    return true;
}

void ClearRunBindings() {
    for (auto& run : s.run_binding) run.reset();
}

}  // namespace settings
