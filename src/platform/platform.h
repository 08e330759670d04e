// The window-system layer. Game code talks to the machine only through these
// functions; two implementations stand behind them: a real SDL window with
// sound, keyboard and joystick, and a headless one with a virtual clock for
// scripted runs and tests.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/bitmap.h"
#include "platform/scaling.h"

namespace platform {

// The keys the game polls.
enum class Key { Up, Down, Left, Right, Z, X, C, V, Space, Return, Escape, Shift, F1, F2, F3, F4, F5, F12, Count };
constexpr int kKeyCount = static_cast<int>(Key::Count);
const char* KeyName(Key k);
bool KeyFromName(const std::string& name, Key* out);

// Any key of the keyboard, by where it sits whatever the layout prints on it
// (SDL's scancode), for the bindings of the game's buttons. 0 is no key.
// Either shift key is the one key "Shift", the keypad's Enter is Return.
using KeyCode = int;
constexpr KeyCode kNoKeyCode = 0;
constexpr int kKeyCodeCount = 512;
KeyCode CodeOfKey(Key k);
// SDL's name of the key ("Z", "Space", "Left Ctrl"), "Shift" for the shift
// keys; "" for no key or one SDL has no name for.
std::string KeyCodeName(KeyCode code);
// The key of a name as KeyCodeName gives it (case ignored); kNoKeyCode when none.
KeyCode KeyCodeFromName(const std::string& name);

struct JoystickState {
    uint32_t x = 32767, y = 32767;  // 0..65535, x grows right, y grows down
    uint32_t buttons = 0;           // bit 0 = button 1
};

// A game controller's buttons by where they sit, whatever they are labelled.
enum class PadButton {
    South,
    East,
    West,
    North,
    Back,
    Start,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Guide,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    Misc1,
    Paddle1,
    Paddle2,
    Paddle3,
    Paddle4,
    Touchpad,
    Count
};
constexpr int kPadButtonCount = static_cast<int>(PadButton::Count);
// SDL's game controller name of the button ("a", "start", "dpup").
const char* PadButtonName(PadButton b);
bool PadButtonFromName(const std::string& name, PadButton* out);  // case ignored
struct PadState {
    int left_x = 0, left_y = 0;  // the left stick, -32768..32767, x grows right, y grows down
    uint32_t buttons = 0;        // bit i = PadButton i held
    bool Held(PadButton b) const { return (buttons >> static_cast<int>(b)) & 1u; }
};

struct Options {
    bool headless = false;
    int64_t epoch = 1700000000;  // calendar time at start of a headless run (a window run uses the clock)
    // The player's own controller mappings, read after those beside the
    // executable (their mappings win); empty: none.
    std::string controller_mappings;
};

// Events the pump delivers to the game.
struct Handlers {
    std::function<void()> on_close;                // the window's close box
    std::function<void(int player)> on_media_end;  // a media player finished playing
    std::function<void()> on_fullscreen_key;       // Alt+Return or F4 pressed
};

bool Start(const Options& options, const Handlers& handlers);
void Shutdown();
bool IsHeadless();

// ---- time -------------------------------------------------------------
uint64_t Microseconds();                  // since Start; virtual when headless
void SleepUntilMicroseconds(uint64_t t);  // headless: the clock jumps to t
// Whether a wait should wake at every clock tick on its way to its end: a
// desktop window does, so a close request or the music's end is taken at
// once; the page has no close box and sleeps straight to the wait's end.
bool WakesEachTick();
int64_t CalendarSeconds();  // seconds since 1970

// ---- window -----------------------------------------------------------
void ShowWindow();  // first appearance, 640 x 480 centred
// The window's caption (the game's name and the F5 hint) in the current language.
void SetCaption(const std::string& utf8);
void PumpMessages();
// Delivers a pending close request and the music's end only, leaving every
// other event queued: the frame waits call it so that closing never waits
// for a frame to end and a piece of music that stopped is taken up at once.
void PumpUrgentMessages();
bool WindowActive();
void SetClientSize(int width, int height);
void GetClientSize(int* width, int* height);
void SetOuterSize(int width, int height);  // frame and caption included
void MoveWindow(int left, int top);
void GetWorkArea(int* width, int* height);
void RequestClose();  // as the player clicking the close box
// Shows a picture scaled (nearest neighbour) by CurrentScaling into the
// window, in one pass into the window's own surface, converted to its pixel
// format. False when there is no window. The picture must stay alive: it is
// shown again when the window is uncovered or changes size.
bool ShowPicture(const Bitmap& picture);
// Borderless fullscreen on the window's display, and back to the client size
// the window had. While fullscreen, SetClientSize sets the size to return to.
// A headless run only tracks it: the client area becomes the work area.
void SetFullscreen(bool on, Scaling fullscreen_scaling);
bool IsFullscreen();
// Stretch in a window; the fullscreen scaling in fullscreen.
Scaling CurrentScaling();

// ---- input (device state as of the last pump) ------------------------
// A key counts as held from its press until the end of the frame, even when
// it was released again before the game looked: a quick tap is never lost.
bool DeviceKeyHeld(Key k);
bool DeviceKeyCodeHeld(KeyCode code);
void EndKeyFrame();
// Joystick 1: the first joystick that is not a recognised game controller.
bool QueryJoystick(JoystickState* out);  // false: no joystick 1
// The game controller plugged in first of those still attached.
bool QueryController(PadState* out);  // false: no game controller
// Opens joystick 1 and every game controller not yet open.
void DetectJoysticks();

// ---- sound --------------------------------------------------------------
// Player 1 plays music, players 2 and 3 effects on their own channels.
bool MediaOpen(int player, const std::string& file, std::string* error);
// Plays the open file from its beginning; with loop, player 1 starts it again
// at its end without a gap and without an end-of-playback notification.
void MediaPlay(int player, bool loop = false);
void MediaStop(int player);
void MediaRewind(int player);
void MediaSetNotify(int player, bool on);
// Seconds of the open music played since it was started (its loops counted
// in), from the samples the mixer has sent out; 0 without sound.
double MediaMusicPosition();
// Goes on with the playing music from seconds into the piece (taken round
// the piece's length); the count above goes on from there.
void MediaMusicSeek(double seconds);
// Music and effects volume in percent (0..100, 100 plays the files as they are).
void SetVolumes(int music_percent, int effects_percent);
void GetVolumes(int* music_percent, int* effects_percent);
// Pauses the music while the window is in the background and resumes it where
// it was when the window is active again (the pump calls it).
void MusicFollowsFocus();

// ---- dialogs and files --------------------------------------------------
void ShowMessage(const std::string& text);
std::string ExecutablePath();
// The game has finished writing a file it keeps (a save, the settings). The
// browser build copies it into the page's lasting storage and returns once it
// is stored there; the desktop build has nothing to do.
void FileWritten(const std::string& path);

}  // namespace platform
