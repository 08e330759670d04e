// Keyboard and joystick 1 read as direction codes and button codes.
#pragma once

#include "data/direction.h"
#include "platform/platform.h"

// Button codes.
constexpr int kButtonDecide = 1, kButtonCancel = 2, kButtonC = 4, kButtonMenu = 8, kButtonF1 = 11, kButtonTitle = 12,
              kButtonF3 = 13, kButtonF4 = 14, kButtonF5 = 15, kButtonNone = 0xFFFF;

// Axis classes as kept between reads.
constexpr int kAxisLow = 0, kAxisCentre = 0x7000, kAxisHigh = 0xF000;
extern int last_axis_x, last_axis_y, diagonal_choice;

int ReadDirection();
int ReadButton();
void WaitRelease(int code);
// Waits, a frame at a time, until `code` is read, or `also` after a frame has
// passed; returns the one read, or kButtonNone when the window closes.
// `between`, when given, runs after each frame's messages: the keys that act
// on the game as a whole while it waits.
int WaitButton(int code, int also = kButtonNone, void (*between)() = nullptr);
void DetectJoystick();

// The keys as the game sees them: the script's keys in a scripted run, else the keyboard.
// The game's buttons and directions are read through the bindings of the settings.
bool KeyHeld(platform::Key k);
bool KeyCodeHeld(platform::KeyCode code);
// The key source; null means the devices.
extern bool (*scripted_key_held)(platform::Key k);
// The joystick source; the platform's joystick 1 unless replaced (tests).
extern bool (*query_joystick)(platform::JoystickState* out);
// The game controller source; the platform's first controller unless replaced (tests).
extern bool (*query_controller)(platform::PadState* out);

// A game controller read as a joystick: the d-pad (the buttons bound to the
// directions), else the left stick out of its dead zone, as the two axes; its
// buttons as the button code their binding gives (several different codes at
// once match no code, as several joystick buttons do). Back is the title's
// button; Back and Start together are the options screen's.
constexpr int kStickDeadZone = 8000;  // of 32767, measured from the centre
platform::JoystickState ControllerAsJoystick(const platform::PadState& pad);
