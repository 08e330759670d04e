/*
 * Turns the keyboard, joystick 1 and a game controller into the game's direction and button codes,
 * reading action keys through the bindings of the settings. Every key read goes through KeyHeld
 * and KeyCodeHeld, so setting scripted_key_held replaces the keyboard throughout. Joystick prefers
 * a controller, converted by ControllerAsJoystick, over the joystick. ReadDirection keeps the
 * previous axis classes and its last diagonal choice in globals between calls, and the wait
 * functions poll ReadButton a frame at a time, pumping window messages so a close request ends
 * them.
 */
#include "input/input.h"

#include "settings/bindings.h"
#include "settings/settings.h"
#include "shell/clock.h"
#include "shell/main_window.h"

int last_axis_x = kAxisLow, last_axis_y = kAxisLow, diagonal_choice = 1;
bool (*scripted_key_held)(platform::Key k) = nullptr;
bool (*query_joystick)(platform::JoystickState* out) = platform::QueryJoystick;
bool (*query_controller)(platform::PadState* out) = platform::QueryController;

using platform::Key;

bool KeyHeld(Key k) { return scripted_key_held ? scripted_key_held(k) : platform::DeviceKeyHeld(k); }

// In a scripted run a code is held when any key whose CodeOfKey matches it is held by the script,
// found by a pass over all kKeyCount keys.
bool KeyCodeHeld(platform::KeyCode code) {
    if (!scripted_key_held) return platform::DeviceKeyCodeHeld(code);
    // A script is a keyboard with the keys it can name.
    for (int i = 0; i < platform::kKeyCount; ++i) {
        const Key k = static_cast<Key>(i);
        if (platform::CodeOfKey(k) == code && scripted_key_held(k)) return true;
    }
    return false;
}

namespace {

using settings::Setting;

constexpr int kActionCodes[settings::kActionCount] = {kButtonDecide, kButtonCancel, kButtonC, kButtonMenu};

// An action's key setting is KeyDecide offset by the action number, so those settings must follow
// the action order; PadButtonsOf does the same from PadDecide.
const std::vector<int>& KeysOf(int action) {
    return settings::Binding(static_cast<Setting>(static_cast<int>(Setting::KeyDecide) + action));
}

const std::vector<int>& PadButtonsOf(int action) {
    return settings::Binding(static_cast<Setting>(static_cast<int>(Setting::PadDecide) + action));
}

bool ActionKeyHeld(int action) {
    for (int code : KeysOf(action)) {
        if (KeyCodeHeld(code)) return true;
    }
    return false;
}

bool ActionPadHeld(const platform::PadState& pad, int action) {
    for (int b : PadButtonsOf(action)) {
        if (pad.Held(static_cast<platform::PadButton>(b))) return true;
    }
    return false;
}

// Which key wins when several are held: the last of this list, each action's
// second key first, then the first keys (with the default keys: Space,
// Return, Escape, Shift, V, C, X, Z), then the system keys.
struct KeySlot {
    int action, slot;
};
constexpr KeySlot kKeyPrecedence[] = {
    {settings::kDecide, 1}, {settings::kMenu, 1},  {settings::kCancel, 1}, {settings::kSpare, 1},
    {settings::kMenu, 0},   {settings::kSpare, 0}, {settings::kCancel, 0}, {settings::kDecide, 0},
};
// Added to the codes of several different buttons held together, so that the
// sum matches no code (4 + 8 would otherwise read as 12).
constexpr uint32_t kSeveralButtons = 1u << 16;

// A controller, when one is plugged in, stands where joystick 1 would.
// A scripted run has neither: the script is the whole input.
bool Joystick(platform::JoystickState* js) {
    platform::PadState pad;
    // In a scripted run the real devices are skipped, yet a source replaced in query_controller or
    // query_joystick is still read.
    if (!(scripted_key_held && query_controller == platform::QueryController) && query_controller(&pad)) {
        *js = ControllerAsJoystick(pad);
        return true;
    }
    if (scripted_key_held && query_joystick == platform::QueryJoystick) return false;
    return query_joystick(js);
}

// Only the top four bits count: up to 0x4FFF is low, 0x5000 to 0xAFFF centre, 0xB000 and above
// high; a centred 0x8000 reads as centre.
int AxisClass(uint32_t pos) {
    uint32_t v = pos & 0xF000;
    if (v <= 0x4000) return kAxisLow;
    if (v <= 0xA000) return kAxisCentre;
    return kAxisHigh;
}

int CodeFor(int cx, int cy) {
    if (cx == kAxisCentre) return cy == kAxisCentre ? kDirNone : cy == kAxisLow ? kDirUp : kDirDown;
    if (cx == kAxisHigh) return cy == kAxisLow ? kDirUpRight : cy == kAxisCentre ? kDirRight : kDirDownRight;
    return cy == kAxisHigh ? kDirDownLeft : cy == kAxisCentre ? kDirLeft : kDirUpLeft;
}

}  // namespace

platform::JoystickState ControllerAsJoystick(const platform::PadState& pad) {
    using platform::PadButton;
    platform::JoystickState js;  // centred, nothing held
    const bool up = ActionPadHeld(pad, settings::kUp), down = ActionPadHeld(pad, settings::kDown);
    const bool left = ActionPadHeld(pad, settings::kLeft), right = ActionPadHeld(pad, settings::kRight);
    if (up || down || left || right) {
        // The d-pad, when pressed, is the whole direction; opposite arrows cancel.
        if (left != right) js.x = left ? 0 : 65535;
        if (up != down) js.y = up ? 0 : 65535;
    } else {
        // The stick counts only beyond kStickDeadZone from the centre, compared squared in 64
        // bits; adding 32768 then moves -32768..32767 onto 0..65535.
        const int64_t x = pad.left_x, y = pad.left_y;
        if (x * x + y * y > static_cast<int64_t>(kStickDeadZone) * kStickDeadZone) {
            js.x = static_cast<uint32_t>(x + 32768);
            js.y = static_cast<uint32_t>(y + 32768);
        }
    }
    // Back and Start together open the options screen (F3's code).
    if (pad.Held(PadButton::Back) && pad.Held(PadButton::Start)) {
        js.buttons = kButtonF3;
        return js;
    }
    uint32_t codes = 0;
    int distinct = 0;
    // A code whose bits are all set already is not counted again, so two pad buttons bound to one
    // action still give that action's code alone.
    auto add = [&](int code) {
        if ((codes & static_cast<uint32_t>(code)) == static_cast<uint32_t>(code)) return;
        codes |= static_cast<uint32_t>(code);
        ++distinct;
    };
    for (int action = settings::kDecide; action <= settings::kMenu; ++action) {
        if (ActionPadHeld(pad, action)) add(kActionCodes[action]);
    }
    if (pad.Held(PadButton::Back)) add(kButtonTitle);
    // Decide alone gives 1; Decide with Cancel gives 3 plus kSeveralButtons, a value equal to no
    // button code.
    js.buttons = distinct > 1 ? codes | kSeveralButtons : codes;
    return js;
}

int ReadDirection() {
    platform::JoystickState js;
    int cx = kAxisCentre, cy = kAxisCentre;
    // With a joystick present the keyboard fills in only while both axes are centred, and opposite
    // keys held together cancel.
    if (Joystick(&js)) {
        cx = AxisClass(js.x);
        cy = AxisClass(js.y);
        if (cx == kAxisCentre && cy == kAxisCentre) {
            bool l = ActionKeyHeld(settings::kLeft), r = ActionKeyHeld(settings::kRight);
            bool u = ActionKeyHeld(settings::kUp), d = ActionKeyHeld(settings::kDown);
            if (l && !r) cx = kAxisLow;
            if (r && !l) cx = kAxisHigh;
            if (u && !d) cy = kAxisLow;
            if (d && !u) cy = kAxisHigh;
        }
    } else {
        // Without one, later checks win: left with right reads as right, up with down as down.
        if (ActionKeyHeld(settings::kLeft)) cx = kAxisLow;
        if (ActionKeyHeld(settings::kRight)) cx = kAxisHigh;
        if (ActionKeyHeld(settings::kUp)) cy = kAxisLow;
        if (ActionKeyHeld(settings::kDown)) cy = kAxisHigh;
    }
    int result = CodeFor(cx, cy);
    // A diagonal becomes one straight direction. The one chosen earlier is kept while the same
    // diagonal stays held; otherwise the direction on the axis that just changed is chosen, so
    // holding right and then adding up returns up and keeps it. If both axes changed in the same
    // read, the diagonal code itself is returned.
    if (result == kDirUpRight || result == kDirDownRight || result == kDirDownLeft || result == kDirUpLeft) {
        int v = cy == kAxisLow ? kDirUp : kDirDown;
        int h = cx == kAxisHigh ? kDirRight : kDirLeft;
        if (last_axis_x == cx && last_axis_y == cy && (diagonal_choice == v || diagonal_choice == h)) {
            result = diagonal_choice;
        } else {
            if (last_axis_x == cx) {
                result = v;
                diagonal_choice = v;
            }
            if (last_axis_y == cy) {
                result = h;
                diagonal_choice = h;
            }
        }
    }
    last_axis_x = cx;
    last_axis_y = cy;
    return result;
}

int ReadButton() {
    platform::JoystickState js;
    // Any joystick or controller button replaces the keyboard, and the code is returned as read,
    // kSeveralButtons included.
    if (Joystick(&js) && js.buttons != 0) return static_cast<int>(js.buttons);
    int code = kButtonNone;
    for (const KeySlot& k : kKeyPrecedence) {
        const std::vector<int>& keys = KeysOf(k.action);
        // A binding may hold one key, so slot 1 is checked against its size; the last held entry
        // of kKeyPrecedence sets the code.
        if (k.slot < static_cast<int>(keys.size()) && KeyCodeHeld(keys[static_cast<size_t>(k.slot)])) {
            code = kActionCodes[k.action];
        }
    }
    struct {
        Key key;
        int code;
    } const system_keys[] = {
        {Key::F1, kButtonF1}, {Key::F2, kButtonTitle}, {Key::F3, kButtonF3},
        {Key::F4, kButtonF4}, {Key::F5, kButtonF5},    {Key::F12, kButtonTitle},
    };
    // Checked after the action keys, so a held function key overrides them; F2 and F12 both give
    // the title code.
    for (auto& o : system_keys) {
        if (KeyHeld(o.key)) code = o.code;
    }
    return code;
}

void WaitRelease(int code) {
    while (ReadButton() == code) {
        WaitFrame(100);
        platform::PumpMessages();
        if (quit_requested) return;
    }
}

int WaitButton(int code, int also, void (*between)()) {
    for (;;) {
        // code is tested before any wait; also is tested only after a frame has passed and between
        // has run.
        if (ReadButton() == code) return code;
        WaitFrame(100);
        platform::PumpMessages();
        if (between && !quit_requested) between();
        if (quit_requested) return kButtonNone;
        if (also != kButtonNone && ReadButton() == also) return also;
    }
}

void DetectJoystick() {
    platform::DetectJoysticks();
    platform::PumpMessages();
}
