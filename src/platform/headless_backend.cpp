// The headless backend: no window, no devices, no sound, and a virtual clock
// that jumps forward to satisfy each wait, so a long scripted run takes
// seconds and gives the same times on every run. Window sizes are still
// tracked, on a desktop whose work area is 1280 x 1024.
#include <unistd.h>

#include "platform/backend.h"
#include "platform/platform_state.h"

namespace platform::internal {
namespace {

class HeadlessBackend : public Backend {
public:
    bool Start() override { return true; }
    void Shutdown() override {}

    uint64_t Microseconds() override { return virtual_us_; }
    void SleepUntilMicroseconds(uint64_t t) override {
        if (t > virtual_us_) virtual_us_ = t;
    }

    void ShowWindow() override {}
    void SetCaption() override {}
    void PumpMessages() override {}
    void PumpUrgentMessages() override {}
    // The main window counts as active: every frame steps.
    bool WindowActive() override { return true; }
    void ResizeWindow(int, int) override {}
    void ReadClientSize(int*, int*) override {}
    void FrameBorders(int*, int*, int*, int*) override {}
    void MoveWindow(int, int) override {}
    void WorkArea(int*, int*) override {}
    void CloseWindow() override {}
    bool ShowPicture(const Bitmap&) override { return false; }
    void ShowPictureAgain() override {}
    void SetFullscreen(bool on) override {
        // The desktop of a headless run is its work area.
        if (on) {
            g.windowed_w = g.client_w;
            g.windowed_h = g.client_h;
            GetWorkArea(&g.client_w, &g.client_h);
        } else {
            g.client_w = g.windowed_w;
            g.client_h = g.windowed_h;
        }
        g.fullscreen = on;
    }

    bool QueryJoystick(JoystickState*) override { return false; }
    bool QueryController(PadState*) override { return false; }
    void DetectJoysticks() override {}

    // The file has been found and opened; nothing plays it.
    bool MediaOpen(int, int fd, const std::string&, std::string*) override {
        ::close(fd);
        return true;
    }
    void MediaPlay(int, bool) override {}
    void MediaStop(int) override {}
    void MediaRewind(int) override {}
    double MediaMusicPosition() override { return 0; }
    void MediaMusicSeek(double) override {}
    void ApplyVolumes() override {}
    void MusicFollowsFocus() override {}

    // Message boxes are dismissed at once: the text on stderr is all.
    void ShowMessageBox(const std::string&) override {}

private:
    uint64_t virtual_us_ = 0;
};

}  // namespace

std::unique_ptr<Backend> MakeHeadlessBackend() { return std::make_unique<HeadlessBackend>(); }

}  // namespace platform::internal
