// The window-system layer. Game code talks to the machine only through these
// functions; two implementations stand behind them: a real SDL window with
// sound, keyboard and joystick, and a headless one with a virtual clock for
// scripted runs and tests.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/bitmap.h"

namespace platform {

// The keys the game polls.
enum class Key {
    Up, Down, Left, Right, Z, X, C, V, Space, Return, Escape, Shift,
    F1, F2, F3, F4, F5, F12, Count
};
constexpr int kKeyCount = static_cast<int>(Key::Count);
const char* KeyName(Key k);
bool KeyFromName(const std::string& name, Key* out);

struct JoystickState {
    uint32_t x = 32767, y = 32767;  // 0..65535, x grows right, y grows down
    uint32_t buttons = 0;           // bit 0 = button 1
};

struct Options {
    bool headless = false;
    int64_t epoch = 1700000000;  // calendar time at start of a headless run (a window run uses the clock)
};

// Events the pump delivers to the game.
struct Handlers {
    std::function<void()> on_close;                 // the window's close box
    std::function<void(int player)> on_media_end;   // a media player finished playing
};

bool Start(const Options& options, const Handlers& handlers);
void Shutdown();
bool IsHeadless();

// ---- time -------------------------------------------------------------
uint64_t Microseconds();                 // since Start; virtual when headless
void SleepUntilMicroseconds(uint64_t t); // headless: the clock jumps to t
int64_t CalendarSeconds();               // seconds since 1970

// ---- window -----------------------------------------------------------
void ShowWindow();                 // first appearance, 640 x 480 centred
void PumpMessages();
// Delivers a pending close request and the music's end only, leaving every
// other event queued: the frame waits call it so that closing never waits
// for a frame to end and a piece of music comes round without a gap.
void PumpUrgentMessages();
bool WindowActive();
void SetClientSize(int width, int height);
void GetClientSize(int* width, int* height);
void SetOuterSize(int width, int height);  // frame and caption included
void MoveWindow(int left, int top);
void GetWorkArea(int* width, int* height);
void RequestClose();               // as the player clicking the close box
// Shows a picture stretched (nearest neighbour) to the whole client area, in
// one pass into the window's own surface. False when there is no window.
bool ShowStretched(const Bitmap& picture);

// ---- input (device state as of the last pump) ------------------------
// A key counts as held from its press until the end of the frame, even when
// it was released again before the game looked: a quick tap is never lost.
bool DeviceKeyHeld(Key k);
void EndKeyFrame();
bool QueryJoystick(JoystickState* out);  // false: no joystick 1
void DetectJoysticks();

// ---- sound --------------------------------------------------------------
// Player 1 plays music, players 2 and 3 effects on their own channels.
bool MediaOpen(int player, const std::string& file, std::string* error);
void MediaPlay(int player);
void MediaStop(int player);
void MediaRewind(int player);
void MediaSetNotify(int player, bool on);

// ---- dialogs and files --------------------------------------------------
void ShowMessage(const std::string& text);
std::string ExecutablePath();

}  // namespace platform
