#include "screens/options_screen.h"

#include <string>
#include <vector>

#include "input/input.h"
#include "platform/platform.h"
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
const TextStyle kTitleStyle{FontFace::Gothic, 16, true, false, kWhite};
const TextStyle kHintStyle{FontFace::Gothic, 12, true, false, {200, 200, 200}};

enum class Page { Main, Keys, Pad };
enum class Capture { None, Releasing, Waiting };

// A row of the first page: an integer setting, one of the binding pages, or the reset.
struct MainRow {
    enum Kind { Value, KeysPage, PadPage, Reset } kind;
    Setting id;
};

std::vector<MainRow> MainRows() {
    std::vector<MainRow> rows;
    for (const settings::Entry& e : settings::Entries()) {
        // The enhanced presentation is not offered on this page (yet).
        if (e.kind == settings::Kind::Integer && std::string(e.key).rfind("ENHANCED", 0) != 0) {
            rows.push_back({MainRow::Value, e.id});
        }
    }
    rows.push_back({MainRow::KeysPage, Setting::Count});
    rows.push_back({MainRow::PadPage, Setting::Count});
    rows.push_back({MainRow::Reset, Setting::Count});
    return rows;
}

Setting BindingSetting(Page page, int action) {
    const Setting first = page == Page::Keys ? Setting::KeyDecide : Setting::PadDecide;
    return static_cast<Setting>(static_cast<int>(first) + action);
}

std::string ValueName(const settings::Entry& e, int v) {
    if (e.value_names && v >= e.offer_min && v <= e.offer_max) return e.value_names[v - e.offer_min];
    return std::to_string(v);
}

std::string CodeName(Page page, int code) {
    if (page == Page::Keys) return platform::KeyCodeName(code);
    return platform::PadButtonName(static_cast<platform::PadButton>(code));
}

class OptionsList : public SelectableList {
public:
    OptionsList() : main_rows(MainRows()) {}

    int RowCount() const override {
        return page == Page::Main ? static_cast<int>(main_rows.size()) : settings::kActionCount;
    }

    void DrawRow(int row, int top) override {
        const int label_x = text_x + 32, value_x = text_x + 232, second_x = text_x + 352;
        if (page == Page::Main) {
            const MainRow& r = main_rows[static_cast<size_t>(row)];
            if (r.kind == MainRow::Value) {
                const settings::Entry& e = settings::EntryOf(r.id);
                d_img.DrawText(label_x, top, e.label, kRowStyle);
                d_img.DrawText(value_x, top, "< " + ValueName(e, settings::Value(r.id)) + " >", kRowStyle);
            } else {
                const char* text = r.kind == MainRow::KeysPage  ? "Keyboard keys"
                                   : r.kind == MainRow::PadPage ? "Controller buttons"
                                                                : "Reset to defaults";
                d_img.DrawText(label_x, top, text, kRowStyle);
            }
            return;
        }
        const Setting id = BindingSetting(page, row);
        d_img.DrawText(label_x, top, settings::EntryOf(id).label, kRowStyle);
        const std::vector<int>& codes = settings::Binding(id);
        for (int slot = 0; slot < settings::kCodesPerAction; ++slot) {
            const int x = slot == 0 ? value_x - 16 : second_x - 16;
            std::string text = slot < static_cast<int>(codes.size()) ? CodeName(page, codes[static_cast<size_t>(slot)]) : "-";
            if (capture != Capture::None && row == cursor && slot == this->slot) text = "...";
            d_img.DrawText(x, top, text, kRowStyle);
        }
    }

    Page page = Page::Main;
    int slot = 0;
    Capture capture = Capture::None;
    const std::vector<MainRow> main_rows;
};

class OptionsScreen {
public:
    explicit OptionsScreen(const Bitmap& under) : under_(under) {
        list_.SetLayout(64, 48, 512, 384);
        list_.rows_top = 60;  // below the page's title
    }

    // One frame; true when the screen is to close.
    bool Step() {
        const int button = ReadButton();
        const int pressed = button != last_button_ ? button : kButtonNone;
        last_button_ = button;
        d_img = under_;
        bool close = false;
        if (list_.capture != Capture::None) {
            TakeCapture();
        } else if (pressed == kButtonF3) {
            close = true;
        } else {
            const int old_cursor = list_.cursor;
            UpdateCursor();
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
    void UpdateCursor() { UpdateMenuCursor(list_.cursor, list_.RowCount() - 1); }

    void Change(int step) {
        if (list_.page != Page::Main) {
            const int slot = list_.slot + step;
            if (slot >= 0 && slot < settings::kCodesPerAction) {
                list_.slot = slot;
                PlaySe(kSeCursor);
            }
            return;
        }
        const MainRow& r = list_.main_rows[static_cast<size_t>(list_.cursor)];
        if (r.kind != MainRow::Value) return;
        const settings::Entry& e = settings::EntryOf(r.id);
        int v = settings::Value(r.id);
        v = v < e.offer_min || v > e.offer_max ? e.offer_min : v + step * e.step;
        if (v < e.offer_min || v > e.offer_max) return;
        settings::SetValue(r.id, v);
        settings::Apply(r.id);
        // A new effects volume is heard on a sample effect; the music is heard as it plays on.
        PlaySe(r.id == Setting::EffectsVolume ? kSeDecide : kSeCursor);
    }

    void Decide() {
        if (list_.page != Page::Main) {
            list_.capture = Capture::Releasing;
            PlaySe(kSeDecide);
            return;
        }
        const MainRow& r = list_.main_rows[static_cast<size_t>(list_.cursor)];
        if (r.kind == MainRow::KeysPage || r.kind == MainRow::PadPage) {
            list_.page = r.kind == MainRow::KeysPage ? Page::Keys : Page::Pad;
            list_.cursor = 0;
            list_.slot = 0;
            PlaySe(kSeDecide);
        } else if (r.kind == MainRow::Reset) {
            settings::ResetToDefaults();
            StorePresentationSettings();
            PlaySe(kSeDecide);
        }
    }

    bool Cancel() {
        PlaySe(kSeCancel);
        if (list_.page == Page::Main) return true;
        list_.cursor = list_.page == Page::Keys ? KeysRow() : KeysRow() + 1;
        list_.page = Page::Main;
        return false;
    }

    int KeysRow() const {
        for (size_t i = 0; i < list_.main_rows.size(); ++i) {
            if (list_.main_rows[i].kind == MainRow::KeysPage) return static_cast<int>(i);
        }
        return 0;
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
            for (int a = 0; a < settings::kActionCount; ++a) settings::SetBinding(BindingSetting(list_.page, a), codes[a]);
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
        const char* title = list_.page == Page::Main   ? "Options"
                            : list_.page == Page::Keys ? "Keyboard keys"
                                                       : "Controller buttons";
        d_img.DrawText(list_.text_x + 32, list_.text_y + 20, title, kTitleStyle);
        list_.pointer_x = list_.page == Page::Main ? 12 : (list_.slot == 0 ? 196 : 316);
        list_.DrawEntries();
        std::string hint;
        if (list_.capture != Capture::None) {
            hint = list_.page == Page::Keys ? "Press the new key." : "Press the new button (Escape: keep the old one).";
        } else if (list_.page == Page::Main) {
            hint = "Left/Right: change   " + FirstKey(settings::kDecide) + ": choose   " + FirstKey(settings::kCancel) +
                   ": close";
        } else {
            hint = "Left/Right: first or second   " + FirstKey(settings::kDecide) + ": set   " +
                   FirstKey(settings::kCancel) + ": back";
        }
        d_img.DrawText(list_.text_x + 32, list_.text_y + list_.height - 44, hint, kHintStyle);
    }

    static std::string FirstKey(int action) {
        const std::vector<int>& keys = settings::Binding(BindingSetting(Page::Keys, action));
        return keys.empty() ? "-" : platform::KeyCodeName(keys[0]);
    }

    const Bitmap& under_;
    OptionsList list_;
    int last_button_ = kButtonF3;  // the key that opened the screen is still held
    int last_dir_ = kDirNone;
};

}  // namespace

void RunOptionsScreen() {
    if (!current_overlay.empty()) return;
    current_overlay = "Options";
    const Bitmap under = d_img;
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
