/*
 * Converts binding text to key or controller button codes and back, and keeps the eight actions'
 * codes consistent. ParseBinding checks one action's text. SettleBindings resolves clashes after a
 * file is read: given actions win in action order, and the rest fall back to their defaults.
 * Rebind applies one options-screen change by swapping codes between actions. For keys, both
 * settling and rebinding end with Escape on cancel and on no other action.
 */
#include "settings/bindings.h"

#include <algorithm>

#include "platform/platform.h"
#include "settings/settings.h"

namespace settings {

// Indexed by the Action enumeration, so the order must match it.
const char* const kActionNames[kActionCount] = {"DECIDE", "CANCEL", "SPARE", "MENU", "UP", "DOWN", "LEFT", "RIGHT"};

namespace {

std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}

// An unknown controller name gives -1; for keys, ParseBinding also rejects kNoKeyCode.
int CodeFromName(Kind kind, const std::string& name) {
    if (kind == Kind::Keys) return platform::KeyCodeFromName(name);
    platform::PadButton b;
    return platform::PadButtonFromName(name, &b) ? static_cast<int>(b) : -1;
}

bool Holds(const std::vector<int>& v, int code) { return std::find(v.begin(), v.end(), code) != v.end(); }

void Drop(std::vector<int>* v, int code) { v->erase(std::remove(v->begin(), v->end(), code), v->end()); }

int Escape() { return platform::CodeOfKey(platform::Key::Escape); }

// Escape stays on cancel: with cancel's two slots full, it takes the second.
void KeepEscapeOnCancel(ActionCodes* codes) {
    for (int a = 0; a < kActionCount; ++a) {
        if (a != kCancel) Drop(&(*codes)[a], Escape());
    }
    std::vector<int>& cancel = (*codes)[kCancel];
    if (Holds(cancel, Escape())) return;
    // With cancel full, say {X, C}, cutting it to one slot keeps X, and Escape takes the second:
    // {X, Escape}.
    if (static_cast<int>(cancel.size()) >= kCodesPerAction) cancel.resize(kCodesPerAction - 1);
    cancel.push_back(Escape());
}

}  // namespace

bool Reserved(Kind kind, int code) {
    if (kind == Kind::Pad) {
        return code == static_cast<int>(platform::PadButton::Back) ||
               code == static_cast<int>(platform::PadButton::Guide);
    }
    using platform::Key;
    for (Key k : {Key::F1, Key::F2, Key::F3, Key::F4, Key::F5, Key::F12}) {
        if (code == platform::CodeOfKey(k)) return true;
    }
    return false;
}

bool ParseBinding(Kind kind, const std::string& text, std::vector<int>* codes) {
    std::vector<int> out;
    size_t start = 0;
    for (;;) {
        // Each comma-separated piece is trimmed, so "Z, Space" reads as "Z" and "Space"; a
        // repeated name such as "Z,Z" fails.
        const size_t comma = text.find(',', start);
        const std::string name =
            Trim(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        const int code = CodeFromName(kind, name);
        if (code < 0 || (kind == Kind::Keys && code == platform::kNoKeyCode) || Reserved(kind, code) ||
            Holds(out, code)) {
            return false;
        }
        out.push_back(code);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    // The count is checked only after every name is read, so "A,B,C" fails even when all three
    // names are valid.
    if (out.empty() || static_cast<int>(out.size()) > kCodesPerAction) return false;
    *codes = out;
    return true;
}

std::string BindingText(Kind kind, const std::vector<int>& codes) {
    std::string out;
    for (int code : codes) {
        if (!out.empty()) out += ',';
        out += kind == Kind::Keys ? platform::KeyCodeName(code)
                                  : platform::PadButtonName(static_cast<platform::PadButton>(code));
    }
    return out;
}

void SettleBindings(Kind kind, ActionCodes* codes, const std::array<bool, kActionCount>& given,
                    const ActionCodes& defaults) {
    // Collects the codes already used by earlier actions, so a code later in action order is
    // dropped. For example, if DECIDE is given as "X" and CANCEL is not given, cancel's default
    // {X, Escape} becomes {Escape}.
    std::vector<int> taken;
    for (int a = 0; a < kActionCount; ++a) {
        if (!given[a]) continue;
        std::vector<int> kept;
        for (int code : (*codes)[a]) {
            if (!Holds(taken, code)) kept.push_back(code);
        }
        (*codes)[a] = kept;
        taken.insert(taken.end(), kept.begin(), kept.end());
    }
    for (int a = 0; a < kActionCount; ++a) {
        // An action whose given codes were all taken falls back to its defaults too.
        if (given[a] && !(*codes)[a].empty()) continue;
        std::vector<int> kept;
        for (int code : defaults[a]) {
            if (!Holds(taken, code)) kept.push_back(code);
        }
        (*codes)[a] = kept;
        taken.insert(taken.end(), kept.begin(), kept.end());
    }
    if (kind == Kind::Keys) KeepEscapeOnCancel(codes);
}

bool Rebind(Kind kind, ActionCodes* codes, int action, int slot, int code) {
    if (action < 0 || action >= kActionCount || slot < 0 || slot >= kCodesPerAction || Reserved(kind, code)) {
        return false;
    }
    // All changes go to a copy, which replaces the bindings only when the checks at the end pass.
    ActionCodes next = *codes;
    std::vector<int>& mine = next[action];
    const bool filled = slot < static_cast<int>(mine.size());
    // An empty slot gives -1, so the code is appended instead of swapped.
    const int old = filled ? mine[slot] : -1;
    if (old == code) return true;
    for (int a = 0; a < kActionCount; ++a) {
        std::vector<int>& other = next[a];
        for (size_t i = 0; i < other.size(); ++i) {
            // Rebinding decide's slot 0 {Z, Space} to X held by cancel {X, Escape} turns cancel's
            // X into Z.
            if (other[i] != code || (a == action && static_cast<int>(i) == slot)) continue;
            if (filled) {
                other[i] = old;
            } else {
                other.erase(other.begin() + static_cast<std::ptrdiff_t>(i));
            }
            // An action holds each code at most once, so the first match is the only one.
            break;
        }
    }
    std::vector<int>& now = next[action];
    // Within the same action the swap above already moved the old code over.
    if (filled) {
        now[slot] = code;
    } else if (!Holds(now, code)) {
        now.push_back(code);
    }
    if (kind == Kind::Keys) {
        const int esc = Escape();
        for (int a = 0; a < kActionCount; ++a) {
            // Binding Escape to any other action takes it off cancel, so such a change is refused
            // here.
            if (a != kCancel && Holds(next[a], esc)) return false;
        }
        if (!Holds(next[kCancel], esc)) return false;
    }
    *codes = next;
    return true;
}

}  // namespace settings
