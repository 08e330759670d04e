// What stands behind the platform's functions: one backend, chosen at Start.
// The SDL backend has a real window, the keyboard, game controllers, joystick
// 1 and sound; the headless one has none of them and a virtual clock, for
// scripted runs and tests. What both share (the key state, the client size
// and fullscreen bookkeeping, the volumes, message text on stderr, the
// executable's path) lives in platform.cpp. A port to another system adds
// its differences behind this interface. Only the platform's files include it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/platform.h"

namespace platform::internal {

class Backend {
public:
    virtual ~Backend() = default;

    // Opens the devices; false (said on stderr) when the backend cannot run.
    virtual bool Start() = 0;
    virtual void Shutdown() = 0;

    // ---- time
    virtual uint64_t Microseconds() = 0;
    virtual void SleepUntilMicroseconds(uint64_t t) = 0;
    // Whether a wait wakes at every clock tick (see platform.h).
    virtual bool WakesEachTick() { return true; }

    // ---- window
    virtual void ShowWindow() = 0;
    // Shows the caption of the shared state (g.caption) on the window, if there is one.
    virtual void SetCaption() = 0;
    virtual void PumpMessages() = 0;
    virtual void PumpUrgentMessages() = 0;
    virtual bool WindowActive() = 0;
    // Gives the window this client size (not in fullscreen).
    virtual void ResizeWindow(int width, int height) = 0;
    // Updates the tracked client size from the window, if there is one.
    virtual void ReadClientSize(int* width, int* height) = 0;
    // The window frame's thickness on each side; left as they are without a frame.
    virtual void FrameBorders(int* top, int* left, int* bottom, int* right) = 0;
    virtual void MoveWindow(int left, int top) = 0;
    // The desktop's work area; left as they are (1280 x 1024) without a desktop.
    virtual void WorkArea(int* width, int* height) = 0;
    // The window goes away at once when the game is asked to close, and the sound stops.
    virtual void CloseWindow() = 0;
    virtual bool ShowPicture(const Bitmap& picture) = 0;
    // Shows the picture last shown again (the fullscreen scaling changed).
    virtual void ShowPictureAgain() = 0;
    // Switches fullscreen on or off (a change from the current state).
    virtual void SetFullscreen(bool on) = 0;

    // ---- input devices
    virtual bool QueryJoystick(JoystickState* out) = 0;
    virtual bool QueryController(PadState* out) = 0;
    virtual void DetectJoysticks() = 0;

    // ---- sound (players 1 to 3)
    // Takes the open sound file fd (and closes it); false with the error text
    // when the file cannot be played.
    virtual bool MediaOpen(int player, int fd, const std::string& file, std::string* error) = 0;
    // A backend that fetches some sound files itself by their name (music the
    // page brings on demand) takes such a file here and says true; the game's
    // data folder is not read for it then.
    virtual bool MediaOpenFetched(int player, const std::string& file) {
        (void)player;
        (void)file;
        return false;
    }
    virtual void MediaPlay(int player, bool loop) = 0;
    virtual void MediaStop(int player) = 0;
    virtual void MediaRewind(int player) = 0;
    // Seconds of the music played since it started or was sought (0 without sound).
    virtual double MediaMusicPosition() = 0;
    virtual void MediaMusicSeek(double seconds) = 0;
    virtual void ApplyVolumes() = 0;
    virtual void MusicFollowsFocus() = 0;

    // ---- dialogs
    // The message box after the text has gone to stderr.
    virtual void ShowMessageBox(const std::string& text) = 0;
};

std::unique_ptr<Backend> MakeSdlBackend();
std::unique_ptr<Backend> MakeHeadlessBackend();

// The message of a sound file that cannot be opened.
std::string CannotOpenText(const std::string& file);

}  // namespace platform::internal
