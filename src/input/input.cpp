#include "input/input.h"

#include "scenes/title.h"
#include "shell/clock.h"
#include "shell/main_window.h"

int last_axis_x = kAxisLow, last_axis_y = kAxisLow, diagonal_choice = 1;
bool (*scripted_key_held)(platform::Key k) = nullptr;
bool (*query_joystick)(platform::JoystickState* out) = platform::QueryJoystick;
bool (*query_controller)(platform::PadState* out) = platform::QueryController;

using platform::Key;

bool KeyHeld(Key k) { return scripted_key_held ? scripted_key_held(k) : platform::DeviceKeyHeld(k); }

namespace {

// The controller buttons and the button codes they give.
struct PadBinding {
    platform::PadButton button;
    int code;
};
constexpr PadBinding kPadBindings[] = {
    {platform::PadButton::South, kButtonDecide}, {platform::PadButton::East, kButtonCancel},
    {platform::PadButton::West, kButtonC},       {platform::PadButton::North, kButtonMenu},
    {platform::PadButton::Start, kButtonMenu},   {platform::PadButton::Back, kButtonTitle},
};
// Added to the codes of several different buttons held together, so that the
// sum matches no code (4 + 8 would otherwise read as 12).
constexpr uint32_t kSeveralButtons = 1u << 16;

// A controller, when one is plugged in, stands where joystick 1 would.
// A scripted run has neither: the script is the whole input.
bool Joystick(platform::JoystickState* js) {
    platform::PadState pad;
    if (!(scripted_key_held && query_controller == platform::QueryController) && query_controller(&pad)) {
        *js = ControllerAsJoystick(pad);
        return true;
    }
    if (scripted_key_held && query_joystick == platform::QueryJoystick) return false;
    return query_joystick(js);
}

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
    const bool up = pad.Held(PadButton::DpadUp), down = pad.Held(PadButton::DpadDown);
    const bool left = pad.Held(PadButton::DpadLeft), right = pad.Held(PadButton::DpadRight);
    if (up || down || left || right) {
        // The d-pad, when pressed, is the whole direction; opposite arrows cancel.
        if (left != right) js.x = left ? 0 : 65535;
        if (up != down) js.y = up ? 0 : 65535;
    } else {
        const int64_t x = pad.left_x, y = pad.left_y;
        if (x * x + y * y > static_cast<int64_t>(kStickDeadZone) * kStickDeadZone) {
            js.x = static_cast<uint32_t>(x + 32768);
            js.y = static_cast<uint32_t>(y + 32768);
        }
    }
    uint32_t codes = 0;
    int distinct = 0;
    for (const PadBinding& b : kPadBindings) {
        if (!pad.Held(b.button) || (codes & static_cast<uint32_t>(b.code)) == static_cast<uint32_t>(b.code)) continue;
        codes |= static_cast<uint32_t>(b.code);
        ++distinct;
    }
    js.buttons = distinct > 1 ? codes | kSeveralButtons : codes;
    return js;
}

int ReadDirection() {
    platform::JoystickState js;
    int cx = kAxisCentre, cy = kAxisCentre;
    if (Joystick(&js)) {
        cx = AxisClass(js.x);
        cy = AxisClass(js.y);
        if (cx == kAxisCentre && cy == kAxisCentre) {
            bool l = KeyHeld(Key::Left), r = KeyHeld(Key::Right), u = KeyHeld(Key::Up), d = KeyHeld(Key::Down);
            if (l && !r) cx = kAxisLow;
            if (r && !l) cx = kAxisHigh;
            if (u && !d) cy = kAxisLow;
            if (d && !u) cy = kAxisHigh;
        }
    } else {
        if (KeyHeld(Key::Left)) cx = kAxisLow;
        if (KeyHeld(Key::Right)) cx = kAxisHigh;
        if (KeyHeld(Key::Up)) cy = kAxisLow;
        if (KeyHeld(Key::Down)) cy = kAxisHigh;
    }
    int result = CodeFor(cx, cy);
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
    if (Joystick(&js) && js.buttons != 0) return static_cast<int>(js.buttons);
    struct { Key key; int code; } const order[] = {
        {Key::Space, 1}, {Key::Return, 8}, {Key::Escape, 2}, {Key::Shift, 4}, {Key::V, 8},
        {Key::C, 4}, {Key::X, 2}, {Key::Z, 1}, {Key::F1, 11}, {Key::F2, 12}, {Key::F3, 13},
        {Key::F4, 14}, {Key::F5, 15}, {Key::F12, 12},
    };
    int code = kButtonNone;
    for (auto& o : order) {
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

void WaitButton(int code) {
    for (;;) {
        if (ReadButton() == code) return;
        WaitFrame(100);
        platform::PumpMessages();
        if (quit_requested) return;
        if (ReadButton() == kButtonTitle) {
            fade_on_scene_exit = 0;
            RequestScene(new Title());
            return;
        }
    }
}

void DetectJoystick() {
    platform::DetectJoysticks();
    platform::PumpMessages();
}
