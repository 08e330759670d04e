#include "screens/options_screen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "input/input.h"
#include "lang/messages.h"
#include "platform/platform.h"
#include "scenes/scene_base.h"
#include "scenes/scene_factory.h"
#include "settings/bindings.h"
#include "settings/settings.h"
#include "shell/clock.h"
#include "shell/main_window.h"
#include "shell/overlay.h"
#include "shell/presentation.h"
#include "sound/sound.h"
#include "ui/menu_cursor.h"
#include "ui/selectable_list.h"

namespace {

using settings::Setting;

const TextStyle kRowStyle{FontFace::Gothic, 14, true, false, kWhite};
const TextStyle kDimRowStyle{FontFace::Gothic, 14, true, false, {150, 150, 150}};
const TextStyle kTitleStyle{FontFace::Gothic, 16, true, false, kWhite};
const TextStyle kHintStyle{FontFace::Gothic, 12, true, false, {200, 200, 200}};

// The screen's window and its columns.
constexpr int kLeft = 64, kTop = 48, kWidth = 512, kHeight = 384;
constexpr int kInnerRight = kLeft + kWidth - 12;  // the frame's border
// Values begin right of the longest label ("Enhanced presentation").
constexpr int kLabelX = kLeft + 32, kValueX = kLeft + 256;
constexpr int kRowsTop = 60, kRowPitch = 26;
constexpr int kTitleY = kTop + 20, kHintY = kTop + kHeight - 44;
// The first and second key of a binding.
constexpr int kSlotX[settings::kCodesPerAction] = {kLeft + 216, kLeft + 336};
// A setting's own page (the enhanced presentation and its parts): what the
// chosen row does, in up to three lines below the rows.
constexpr int kAboutGap = 14, kAboutPitch = 20, kAboutLines = 3;

enum class Page { Main, Keys, Pad, Parts };
enum class Capture { None, Releasing, Waiting };

// True when other settings are parts of this one, offered on its own page.
bool HasParts(Setting id) {
    for (const settings::Entry& e : settings::Entries()) {
        if (e.part_of == id) return true;
    }
    return false;
}

// A row of the first page: a setting, a setting that also opens the page of
// its parts, one of the binding pages, or the reset. Every setting that is a
// whole number is offered, in the order of the settings.
struct MainRow {
    enum Kind { Value, ValueAndPage, KeysPage, PadPage, Reset } kind;
    Setting id;
};

std::vector<MainRow> MainRows() {
    std::vector<MainRow> rows;
    for (const settings::Entry& e : settings::Entries()) {
        if (e.kind == settings::Kind::Integer && e.part_of == Setting::Count) {
            rows.push_back({HasParts(e.id) ? MainRow::ValueAndPage : MainRow::Value, e.id});
        }
    }
    rows.push_back({MainRow::KeysPage, Setting::Count});
    rows.push_back({MainRow::PadPage, Setting::Count});
    rows.push_back({MainRow::Reset, Setting::Count});
    return rows;
}

// The rows of a setting's own page: the setting itself, then its parts.
std::vector<Setting> PartRows(Setting owner) {
    std::vector<Setting> rows{owner};
    for (const settings::Entry& e : settings::Entries()) {
        if (e.part_of == owner) rows.push_back(e.id);
    }
    return rows;
}

int AboutTop(int rows) { return kTop + kRowsTop + kRowPitch * rows + kAboutGap; }

const char* const kOptionsTitle = N_("Options");
const char* const kKeysTitle = N_("Keyboard keys");
const char* const kPadTitle = N_("Controller buttons");
const char* const kResetLabel = N_("Reset to defaults");
const char* const kMainHint = N_("Left/Right: change   {decide}: choose   {cancel}: close");
const char* const kPartsRowHint = N_("Left/Right: on or off   {decide}: its parts   {cancel}: close");
const char* const kBindingHint = N_("Left/Right: first or second   {decide}: set   {cancel}: back");
const char* const kPartsHint = N_("Left/Right: change   {cancel}: back");
const char* const kKeyCaptureHint = N_("Press the new key.");
const char* const kPadCaptureHint = N_("Press the new button ({escape}: keep the old one).");

Setting BindingSetting(Page page, int action) {
    const Setting first = page == Page::Keys ? Setting::KeyDecide : Setting::PadDecide;
    return static_cast<Setting>(static_cast<int>(first) + action);
}

std::string ValueName(const settings::Entry& e, int v) {
    if (e.value_names && v >= e.offer_min && v <= e.offer_max) return Tr(e.value_names[v - e.offer_min]);
    return std::to_string(v);
}

std::string ValueText(const settings::Entry& e, int v) { return "< " + ValueName(e, v) + " >"; }

std::string CodeName(Page page, int code) {
    if (page == Page::Keys) return platform::KeyCodeName(code);
    return platform::PadButtonName(static_cast<platform::PadButton>(code));
}

std::string FirstKey(int action) {
    const std::vector<int>& keys = settings::Binding(BindingSetting(Page::Keys, action));
    return keys.empty() ? "-" : platform::KeyCodeName(keys[0]);
}

std::string Hint(const char* text) {
    return TrFormat(text, {{"decide", FirstKey(settings::kDecide)},
                           {"cancel", FirstKey(settings::kCancel)},
                           {"escape", platform::KeyCodeName(platform::CodeOfKey(platform::Key::Escape))}});
}

// The lines of a text that may hold line breaks.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return lines;
        start = end + 1;
    }
}

class OptionsList : public SelectableList {
public:
    int RowCount() const override {
        switch (page) {
            case Page::Main: return static_cast<int>(main_rows.size());
            case Page::Parts: return static_cast<int>(part_rows.size());
            default: return settings::kActionCount;
        }
    }

    void DrawRow(int row, int top) override {
        const size_t r = static_cast<size_t>(row);
        if (page == Page::Main) {
            const MainRow& m = main_rows[r];
            if (m.kind == MainRow::Value || m.kind == MainRow::ValueAndPage) {
                DrawValueRow(m.id, top, kRowStyle);
            } else {
                const char* text = m.kind == MainRow::KeysPage  ? kKeysTitle
                                   : m.kind == MainRow::PadPage ? kPadTitle
                                                                : kResetLabel;
                d_img.DrawText(kLabelX, top, Tr(text), kRowStyle);
            }
            return;
        }
        if (page == Page::Parts) {
            // The parts count only while their setting is on: shown greyed while it is off.
            const bool on = row == 0 || settings::Value(part_rows[0]) != 0;
            DrawValueRow(part_rows[r], top, on ? kRowStyle : kDimRowStyle);
            return;
        }
        const Setting id = BindingSetting(page, row);
        d_img.DrawText(kLabelX, top, Tr(settings::EntryOf(id).label), kRowStyle);
        const std::vector<int>& codes = settings::Binding(id);
        for (int s = 0; s < settings::kCodesPerAction; ++s) {
            std::string text = s < static_cast<int>(codes.size()) ? CodeName(page, codes[static_cast<size_t>(s)]) : "-";
            if (capture != Capture::None && row == cursor && s == slot) text = "...";
            d_img.DrawText(kSlotX[s], top, text, kRowStyle);
        }
    }

    // The setting of the pointer's row, or Count for a row without one.
    Setting RowSetting() const {
        if (page == Page::Parts) return part_rows[static_cast<size_t>(cursor)];
        if (page != Page::Main) return Setting::Count;
        const MainRow& m = main_rows[static_cast<size_t>(cursor)];
        return m.kind == MainRow::Value || m.kind == MainRow::ValueAndPage ? m.id : Setting::Count;
    }

    int MainRowOf(MainRow::Kind kind, Setting id = Setting::Count) const {
        for (size_t i = 0; i < main_rows.size(); ++i) {
            if (main_rows[i].kind == kind && (id == Setting::Count || main_rows[i].id == id))
                return static_cast<int>(i);
        }
        return 0;
    }

    const std::vector<MainRow> main_rows = MainRows();
    std::vector<Setting> part_rows;  // the page of parts shown: its setting first
    Page page = Page::Main;
    int slot = 0;
    Capture capture = Capture::None;

private:
    static void DrawValueRow(Setting id, int top, const TextStyle& style) {
        const settings::Entry& e = settings::EntryOf(id);
        d_img.DrawText(kLabelX, top, Tr(e.label), style);
        d_img.DrawText(kValueX, top, ValueText(e, settings::Value(id)), style);
    }
};

class OptionsScreen {
public:
    explicit OptionsScreen(Bitmap& under) : under_(under) {
        list_.SetLayout(kLeft, kTop, kWidth, kHeight);
        list_.rows_top = kRowsTop;
        list_.row_pitch = kRowPitch;
    }

    // One frame; true when the screen is to close.
    bool Step() {
        const int button = ReadButton();
        const int pressed = button != last_button_ ? button : kButtonNone;
        last_button_ = button;
        // Alt+Return and F4 act while the screen is open too: its rows show the window as it is.
        StorePresentationSettings();
        d_img = under_;
        bool close = false;
        if (list_.capture != Capture::None) {
            TakeCapture();
        } else if (pressed == kButtonF3) {
            close = true;
        } else {
            const int old_cursor = list_.cursor;
            UpdateMenuCursor(list_.cursor, list_.RowCount() - 1);
            const int dir = ReadDirection();
            const int step = dir != last_dir_ && dir == kDirRight ? 1 : dir != last_dir_ && dir == kDirLeft ? -1 : 0;
            last_dir_ = dir;
            if (list_.cursor == old_cursor) {
                if (step != 0) Change(step);
                if (pressed == kButtonDecide) Decide();
                if (pressed == kButtonCancel) close = Cancel();
            }
        }
        Draw();
        Present();
        return close;
    }

private:
    bool BindingPage() const { return list_.page == Page::Keys || list_.page == Page::Pad; }

    void Change(int step) {
        if (BindingPage()) {
            const int slot = list_.slot + step;
            if (slot >= 0 && slot < settings::kCodesPerAction) {
                list_.slot = slot;
                PlaySe(kSeCursor);
            }
            return;
        }
        const Setting id = list_.RowSetting();
        if (id == Setting::Count) return;
        const settings::Entry& e = settings::EntryOf(id);
        int v = settings::Value(id);
        v = v < e.offer_min || v > e.offer_max ? e.offer_min : v + step * e.step;
        if (v < e.offer_min || v > e.offer_max) return;
        const Language language = CurrentLanguage();
        settings::SetValue(id, v);
        settings::Apply(id);
        TellSceneOfLanguage(language);
        // A new effects volume is heard on a sample effect; the music is heard as it plays on.
        PlaySe(id == Setting::EffectsVolume ? kSeDecide : kSeCursor);
    }

    void Decide() {
        if (BindingPage()) {
            list_.capture = Capture::Releasing;
            PlaySe(kSeDecide);
            return;
        }
        if (list_.page != Page::Main) return;
        const MainRow& r = list_.main_rows[static_cast<size_t>(list_.cursor)];
        if (r.kind == MainRow::KeysPage || r.kind == MainRow::PadPage || r.kind == MainRow::ValueAndPage) {
            list_.page = r.kind == MainRow::KeysPage  ? Page::Keys
                         : r.kind == MainRow::PadPage ? Page::Pad
                                                      : Page::Parts;
            if (list_.page == Page::Parts) list_.part_rows = PartRows(r.id);
            list_.cursor = 0;
            list_.slot = 0;
            PlaySe(kSeDecide);
        } else if (r.kind == MainRow::Reset) {
            const Language language = CurrentLanguage();
            settings::ResetToDefaults();
            StorePresentationSettings();
            TellSceneOfLanguage(language);
            PlaySe(kSeDecide);
        }
    }

    bool Cancel() {
        PlaySe(kSeCancel);
        if (list_.page == Page::Main) return true;
        list_.cursor = list_.page == Page::Keys  ? list_.MainRowOf(MainRow::KeysPage)
                       : list_.page == Page::Pad ? list_.MainRowOf(MainRow::PadPage)
                                                 : list_.MainRowOf(MainRow::ValueAndPage, list_.part_rows[0]);
        list_.page = Page::Main;
        return false;
    }

    // After a change of language: the scene underneath draws its pictures
    // with words again, on the picture this screen is drawn over.
    void TellSceneOfLanguage(Language before) {
        if (CurrentLanguage() != before && current_scene) current_scene->LanguageChanged(under_);
    }

    // The key or button for the slot: taken once everything held when it was
    // chosen is let go. Escape ends the wait for a controller button.
    void TakeCapture() {
        int key = platform::kNoKeyCode;
        for (int code = 1; code < platform::kKeyCodeCount && key == platform::kNoKeyCode; ++code) {
            if (KeyCodeHeld(code)) key = code;
        }
        int pad_button = -1;
        platform::PadState pad;
        if (list_.page == Page::Pad && query_controller(&pad)) {
            for (int b = 0; b < platform::kPadButtonCount && pad_button < 0; ++b) {
                if (pad.Held(static_cast<platform::PadButton>(b))) pad_button = b;
            }
        }
        if (list_.capture == Capture::Releasing) {
            if (key == platform::kNoKeyCode && pad_button < 0) list_.capture = Capture::Waiting;
            return;
        }
        int code = -1;
        if (list_.page == Page::Keys) code = key;
        if (list_.page == Page::Pad) {
            if (key == platform::CodeOfKey(platform::Key::Escape)) {
                Finish(false);
                return;
            }
            code = pad_button;
        }
        if (code < 0 || (list_.page == Page::Keys && code == platform::kNoKeyCode)) return;
        const settings::Kind kind = list_.page == Page::Keys ? settings::Kind::Keys : settings::Kind::Pad;
        settings::ActionCodes codes;
        for (int a = 0; a < settings::kActionCount; ++a) codes[a] = settings::Binding(BindingSetting(list_.page, a));
        const bool ok = settings::Rebind(kind, &codes, list_.cursor, list_.slot, code);
        if (ok) {
            for (int a = 0; a < settings::kActionCount; ++a)
                settings::SetBinding(BindingSetting(list_.page, a), codes[a]);
        }
        Finish(ok);
    }

    void Finish(bool ok) {
        list_.capture = Capture::None;
        PlaySe(ok ? kSeDecide : kSeRefused);
        // What is held now acts only once let go and pressed again.
        last_button_ = ReadButton();
        last_dir_ = ReadDirection();
    }

    void Draw() {
        list_.DrawFrame();
        const char* title = list_.page == Page::Main   ? kOptionsTitle
                            : list_.page == Page::Keys ? kKeysTitle
                            : list_.page == Page::Pad  ? kPadTitle
                                                       : settings::EntryOf(list_.part_rows[0]).label;
        d_img.DrawText(kLabelX, kTitleY, Tr(title), kTitleStyle);
        list_.pointer_x = BindingPage() ? kSlotX[list_.slot] - kLeft - 20 : 12;
        list_.DrawEntries();
        if (list_.page == Page::Parts) {
            const char* about = settings::EntryOf(list_.RowSetting()).about;
            const std::vector<std::string> lines = Lines(about ? Tr(about) : "");
            const int top = AboutTop(list_.RowCount());
            for (size_t i = 0; i < lines.size(); ++i) {
                d_img.DrawText(kLabelX, top + kAboutPitch * static_cast<int>(i), lines[i], kHintStyle);
            }
        }
        d_img.DrawText(kLabelX, kHintY, HintText(), kHintStyle);
    }

    std::string HintText() const {
        if (list_.capture != Capture::None) return Hint(list_.page == Page::Keys ? kKeyCaptureHint : kPadCaptureHint);
        switch (list_.page) {
            case Page::Main:
                return Hint(list_.main_rows[static_cast<size_t>(list_.cursor)].kind == MainRow::ValueAndPage
                                ? kPartsRowHint
                                : kMainHint);
            case Page::Parts: return Hint(kPartsHint);
            default: return Hint(kBindingHint);
        }
    }

    Bitmap& under_;
    OptionsList list_;
    int last_button_ = kButtonF3;  // the key that opened the screen is still held
    int last_dir_ = kDirNone;
};

}  // namespace

void RunOptionsScreen() {
    if (!current_overlay.empty()) return;
    current_overlay = "Options";
    Bitmap under = d_img;
    const int axis_x = last_axis_x, axis_y = last_axis_y, choice = diagonal_choice;
    StorePresentationSettings();
    OptionsScreen screen(under);
    PlaySe(kSeDecide);
    bool closing = false;
    while (!quit_requested) {
        platform::PumpMessages();
        // Closed: the picture underneath is back at once; the game goes on
        // once every key of the screen is let go, so none of them acts there.
        if (closing && ReadButton() == kButtonNone) break;
        if (platform::WindowActive() && !closing && screen.Step()) {
            closing = true;
            d_img = under;
            Present();
        }
        if (WaitFrame(100) == 0) break;
    }
    SaveSettings();
    d_img = under;
    Present();
    last_axis_x = axis_x;
    last_axis_y = axis_y;
    diagonal_choice = choice;
    current_overlay.clear();
}

std::vector<OptionsText> OptionsScreenTexts() {
    std::vector<OptionsText> out;
    auto add = [&](const std::string& where, const std::string& text, const TextStyle& style, int left, int right) {
        out.push_back({where, text, style, left, right});
    };
    const int label_right = kValueX - 8;
    for (const char* title : {kOptionsTitle, kKeysTitle, kPadTitle})
        add("title", Tr(title), kTitleStyle, kLabelX, kInnerRight);
    for (const settings::Entry& e : settings::Entries()) {
        const bool binding = e.kind != settings::Kind::Integer;
        // A binding's label ends where its first key begins.
        add(std::string("label ") + e.key, Tr(e.label), kRowStyle, kLabelX, binding ? kSlotX[0] - 8 : label_right);
        if (binding) continue;
        // The three sizes stand for every size mode; the volumes' widest is 100.
        for (int v = e.offer_min; v <= e.offer_max; v += e.value_names ? 1 : std::max(1, e.offer_max - e.offer_min)) {
            add(std::string("value ") + e.key, ValueText(e, v), kRowStyle, kValueX, kInnerRight);
        }
        if (!HasParts(e.id)) continue;
        // A setting with parts: the title of their page, and what each row of it says.
        add(std::string("title ") + e.key, Tr(e.label), kTitleStyle, kLabelX, kInnerRight);
        for (Setting id : PartRows(e.id)) {
            const settings::Entry& part = settings::EntryOf(id);
            const std::vector<std::string> lines = Lines(part.about ? Tr(part.about) : "");
            for (size_t i = 0; i < lines.size(); ++i) {
                // More lines than the page has room for would run into the hint.
                const int line_right = i < static_cast<size_t>(kAboutLines) ? kInnerRight : 0;
                add(std::string("about ") + part.key, lines[i], kHintStyle, kLabelX, line_right);
            }
        }
    }
    for (const char* label : {kKeysTitle, kPadTitle, kResetLabel})
        add("row", Tr(label), kRowStyle, kLabelX, label_right);
    for (const char* hint : {kMainHint, kPartsRowHint, kBindingHint, kPartsHint, kKeyCaptureHint, kPadCaptureHint}) {
        add("hint", Hint(hint), kHintStyle, kLabelX, kInnerRight);
    }
    return out;
}
