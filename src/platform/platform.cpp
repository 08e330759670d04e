// The platform's functions: what every backend shares, and the hand-over to
// the backend chosen at Start (backend.h).
#include "platform/platform.h"

#ifdef _WIN32
#include <windows.h>
#endif

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "platform/data_file.h"
#include "platform/platform_state.h"
#include "platform/text.h"
#include "platform/utf8_files.h"
#include "platform/web.h"

namespace platform {
namespace internal {

// The platform's one shared state: window sizes, keys, volumes, options and the backend, read and
// written by both this file and the backends.
State g;

Backend& B() {
    // A call before Start gets the SDL backend made on demand, so B always has a backend to
    // return.
    if (!g.backend) g.backend = MakeSdlBackend();
    return *g.backend;
}

// Fixed message text around the quoted file name; MediaOpen reports it when a sound file cannot be
// opened.
std::string CannotOpenText(const std::string& file) { return "ファイル \"" + file + "\" を開けませんでした。"; }

}  // namespace internal

using namespace internal;

namespace {

// Indexed by each Key's number, so its order must match that of Key; KeyFromName compares names
// exactly, case included.
const char* const kKeyNames[kKeyCount] = {
    "Up",     "Down",   "Left",  "Right", "Z",  "X",  "C",  "V",  "Space",
    "Return", "Escape", "Shift", "F1",    "F2", "F3", "F4", "F5", "F12",
};

}  // namespace

const char* KeyName(Key k) { return kKeyNames[static_cast<int>(k)]; }

bool KeyFromName(const std::string& name, Key* out) {
    for (int i = 0; i < kKeyCount; ++i) {
        if (name == kKeyNames[i]) {
            *out = static_cast<Key>(i);
            return true;
        }
    }
    return false;
}

// Options and handlers are stored first, and started is set only when both start-up steps succeed,
// so Shutdown after a failed Start does nothing.
bool Start(const Options& options, const Handlers& handlers) {
    g.options = options;
    g.handlers = handlers;
    // Replaces any backend that B made before Start.
    g.backend = options.headless ? MakeHeadlessBackend() : MakeSdlBackend();
    if (!StartText()) return false;
    if (!g.backend->Start()) return false;
    g.started = true;
    return true;
}

void Shutdown() {
    if (!g.started) return;
    B().Shutdown();
    ShutdownText();
    g.started = false;
}

bool IsHeadless() { return g.options.headless; }

// ---- time ---------------------------------------------------------------

uint64_t Microseconds() { return B().Microseconds(); }

void SleepUntilMicroseconds(uint64_t t) { B().SleepUntilMicroseconds(t); }

bool WakesEachTick() { return B().WakesEachTick(); }

// The epoch plus whole elapsed seconds of the backend's clock: epoch 1000 after 2.5 s gives 1002,
// and a headless run's virtual clock gives the same dates every run.
int64_t CalendarSeconds() { return g.options.epoch + static_cast<int64_t>(Microseconds() / 1000000); }

// ---- window -------------------------------------------------------------

void SetCaption(const std::string& utf8) {
    // Stored first because the backend's SetCaption takes no argument and reads the caption from
    // the shared state.
    g.caption = utf8;
    B().SetCaption();
}

void ShowWindow() { B().ShowWindow(); }

void PumpMessages() { B().PumpMessages(); }

void PumpUrgentMessages() { B().PumpUrgentMessages(); }

bool WindowActive() { return B().WindowActive(); }

void SetClientSize(int width, int height) {
    if (g.fullscreen) {
        // Kept for the return from fullscreen.
        g.windowed_w = width;
        g.windowed_h = height;
        return;
    }
    g.client_w = width;
    g.client_h = height;
    B().ResizeWindow(width, height);
}

void GetClientSize(int* width, int* height) {
    // The backend may refresh the stored size first; the headless backend does not, so the last
    // size set is returned.
    B().ReadClientSize(&g.client_w, &g.client_h);
    *width = g.client_w;
    *height = g.client_h;
}

void SetOuterSize(int width, int height) {
    int top = 0, left = 0, bottom = 0, right = 0;
    B().FrameBorders(&top, &left, &bottom, &right);
    // An 816 x 639 outer size with borders of 31 at the top and 8 on the left, bottom and right
    // gives an 800 x 600 client.
    SetClientSize(width - left - right, height - top - bottom);
}

void MoveWindow(int left, int top) { B().MoveWindow(left, top); }

// Set before asking the backend, so a backend that fills in nothing leaves 1280 x 1024.
void GetWorkArea(int* width, int* height) {
    *width = 1280;
    *height = 1024;
    B().WorkArea(width, height);
}

void RequestClose() {
    // Later requests return here, so on_close runs at most once.
    if (g.closing) return;
    g.closing = true;
    if (g.handlers.on_close) g.handlers.on_close();
    B().CloseWindow();
}

bool ShowPicture(const Bitmap& picture) { return B().ShowPicture(picture); }

void SetFullscreen(bool on, Scaling fullscreen_scaling) {
    // A change of scaling alone, while fullscreen stays on, only shows the picture again; the
    // backend switches mode only when on differs from the current state.
    const bool rescaled = fullscreen_scaling != g.fullscreen_scaling;
    g.fullscreen_scaling = fullscreen_scaling;
    if (on == g.fullscreen) {
        if (rescaled && on) B().ShowPictureAgain();
        return;
    }
    B().SetFullscreen(on);
}

bool IsFullscreen() { return g.fullscreen; }

// Windowed mode always stretches.
Scaling CurrentScaling() { return g.fullscreen ? g.fullscreen_scaling : Scaling::Stretch; }

// ---- input ----------------------------------------------------------------

bool DeviceKeyHeld(Key k) { return DeviceKeyCodeHeld(CodeOfKey(k)); }

bool DeviceKeyCodeHeld(KeyCode code) {
    // Codes out of range read as not held; a key counts as held when it is down now or was tapped
    // since the last EndKeyFrame, so a press and release within one frame still shows.
    if (code <= kNoKeyCode || code >= kKeyCodeCount) return false;
    return g.keys[code] || g.tapped[code];
}

void EndKeyFrame() {
    // Clears the taps so each counts for one frame only.
    for (bool& t : g.tapped) t = false;
    web::FrameEnded();
}

bool QueryJoystick(JoystickState* out) { return B().QueryJoystick(out); }

bool QueryController(PadState* out) { return B().QueryController(out); }

void DetectJoysticks() { B().DetectJoysticks(); }

// ---- sound ----------------------------------------------------------------

bool MediaOpen(int player, const std::string& file, std::string* error) {
    // Players are numbered 1 to 3; a fetched copy the backend already holds is used before any
    // file.
    if (player < 1 || player > 3) return false;
    if (B().MediaOpenFetched(player, file)) return true;
    // The checks come before the backend sees the file, on the very file it then reads.
    const int fd = OpenDataFile(file, kMaxSoundFileBytes, nullptr);
    if (fd < 0) {
        *error = CannotOpenText(file);
        return false;
    }
    // The descriptor passes to the backend from here; the headless backend closes it at once.
    return B().MediaOpen(player, fd, file, error);
}

void MediaPlay(int player, bool loop) { B().MediaPlay(player, loop); }

void MediaStop(int player) { B().MediaStop(player); }

void MediaRewind(int player) { B().MediaRewind(player); }

double MediaMusicPosition() { return B().MediaMusicPosition(); }

void MediaMusicSeek(double seconds) { B().MediaMusicSeek(seconds); }

void MediaSetNotify(int player, bool on) {
    if (player >= 1 && player <= 3) g.notify[player] = on;
}

void SetVolumes(int music_percent, int effects_percent) {
    // Clamped to 0..100, so 150 is stored as 100.
    g.music_volume = std::clamp(music_percent, 0, 100);
    g.effects_volume = std::clamp(effects_percent, 0, 100);
    B().ApplyVolumes();
}

void GetVolumes(int* music_percent, int* effects_percent) {
    *music_percent = g.music_volume;
    *effects_percent = g.effects_volume;
}

void MusicFollowsFocus() { B().MusicFollowsFocus(); }

// ---- dialogs and files --------------------------------------------------------

void ShowMessage(const std::string& text) {
    // Every message also goes to stderr, which is all that a headless run shows.
    std::fprintf(stderr, "message: %s\n", text.c_str());
    B().ShowMessageBox(text);
}

std::string ExecutablePath() {
#ifdef _WIN32
    std::wstring name(32768, L'\0');
    const DWORD n = ::GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
    // A result that fills the 32768-character buffer is taken as cut short, and the fixed name is
    // returned instead.
    if (n == 0 || n >= name.size()) return std::string("veltrane.exe");
    name.resize(n);
    return Utf8FromPath(std::filesystem::path(name));
#else
    std::error_code ec;
    // On Linux the running program's path is the target of /proc/self/exe; any error gives the
    // fixed name.
    auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string("veltrane") : p.string();
#endif
}

}  // namespace platform
