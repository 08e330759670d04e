#include "input/input.h"

#include "scenes/title.h"
#include "shell/clock.h"
#include "shell/main_window.h"

int last_axis_x = kAxisLow, last_axis_y = kAxisLow, diagonal_choice = 1;
bool (*scripted_key_held)(platform::Key k) = nullptr;
bool (*query_joystick)(platform::JoystickState* out) = platform::QueryJoystick;

using platform::Key;

bool KeyHeld(Key k) { return scripted_key_held ? scripted_key_held(k) : platform::DeviceKeyHeld(k); }

namespace {

// A scripted run has no joystick: the script is the whole input.
bool Joystick(platform::JoystickState* js) {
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
