// Prints what Present costs in fullscreen on large screens: the scaler alone
// into memory laid out as a 1920 x 1080 and a 3840 x 2160 screen (32- and
// 16-bit pixels, whole factor and 4:3 fit), and, with a DISPLAY, Present into
// the real fullscreen window at the display's size. Run from the game directory.
#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "platform/platform.h"
#include "platform/scaling.h"
#include "shell/main_window.h"
#include "shell/presentation.h"

namespace {

double CpuMs() {
    timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

double WallMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Calls body once untimed, then runs it runs times and prints the mean process CPU time and the
// mean steady-clock wall time per call, in milliseconds.
void Measure(const char* what, int runs, const std::function<void()>& body) {
    body();  // warm up caches
    double c0 = CpuMs(), w0 = WallMs();
    for (int i = 0; i < runs; ++i) body();
    double cpu = (CpuMs() - c0) / runs, wall = (WallMs() - w0) / runs;
    std::printf("%-58s %8.3f ms CPU %8.3f ms wall  (mean of %d)\n", what, cpu, wall, runs);
}

}  // namespace

int main() {
    // DISPLAY decides both headless mode and whether the real fullscreen window is measured at the
    // end.
    const bool window = std::getenv("DISPLAY") != nullptr;
    platform::Options options;
    options.headless = !window;
    if (!platform::Start(options, platform::Handlers{})) return 1;
    try {
        LoadWindowResources();
        // The picture to scale is the 640 x 480 title background in d_img, which every DrawScaled
        // below reads.
        for (Bitmap* b : {&d_img, &a_img, &d_img2}) b->Resize(640, 480);
        LoadPictureOrThrow(d_img, "Title_bg0");
    } catch (const PictureLoadError& e) {
        std::fprintf(stderr, "run from the game directory: cannot read %s\n", e.file.c_str());
        return 1;
    }

    struct Screen {
        int w, h;
    } const screens[] = {{1920, 1080}, {3840, 2160}};
    // The shift of each colour channel inside a pixel and the low bits it drops: the 16-bit layout
    // keeps 5, 6 and 5 bits of red, green and blue at shifts 11, 5 and 0.
    struct Layout {
        const char* name;
        int bytes, r_shift, g_shift, b_shift, r_loss, g_loss, b_loss;
    } const layouts[] = {{"32-bit", 4, 16, 8, 0, 0, 0, 0}, {"16-bit", 2, 11, 5, 0, 3, 2, 3}};
    for (const Screen& s : screens) {
        for (const Layout& l : layouts) {
            // The size is multiplied in size_t; for 3840 x 2160 at 4 bytes that is 33,177,600
            // bytes.
            std::vector<uint8_t> memory(static_cast<size_t>(s.w) * s.h * l.bytes);
            platform::PixelTarget t;
            t.pixels = memory.data();
            // Rows are packed with no padding, so the pitch is exactly the width in bytes.
            t.pitch = s.w * l.bytes;
            t.width = s.w;
            t.height = s.h;
            t.bytes_per_pixel = l.bytes;
            t.r_shift = l.r_shift;
            t.g_shift = l.g_shift;
            t.b_shift = l.b_shift;
            t.r_loss = l.r_loss;
            t.g_loss = l.g_loss;
            t.b_loss = l.b_loss;
            for (platform::Scaling scaling : {platform::Scaling::WholeFactor, platform::Scaling::AspectFit}) {
                // The same placement rectangle feeds both the label's size and the timed
                // DrawScaled.
                const Rect place = platform::PlacePicture(s.w, s.h, 640, 480, scaling);
                char label[96];
                std::snprintf(label, sizeof label, "scale to %dx%d %s, %s (%dx%d)", s.w, s.h, l.name,
                              scaling == platform::Scaling::WholeFactor ? "whole factor" : "4:3 fit", place.Width(),
                              place.Height());
                Measure(label, 100, [&] { platform::DrawScaled(d_img, t, place, false); });
            }
            char label[96];
            std::snprintf(label, sizeof label, "  first frame, bars blacked too (%s)", l.name);
            const Rect place = platform::PlacePicture(s.w, s.h, 640, 480, platform::Scaling::WholeFactor);
            // The last argument true also fills the bars outside the picture, which the timed runs
            // above leave alone.
            Measure(label, 50, [&] { platform::DrawScaled(d_img, t, place, true); });
        }
    }

    if (window) {
        platform::ShowWindow();
        platform::PumpMessages();
        for (int scaling : {kScalingWholeFactor, kScalingAspectFit}) {
            fullscreen_scaling = scaling;
            // Leaving fullscreen first makes the next toggle enter it again, so the scaling just
            // set takes effect.
            if (platform::IsFullscreen()) ToggleFullscreen();
            ToggleFullscreen();
            // Several rounds of messages are handled before the client size is read.
            for (int i = 0; i < 20; ++i) platform::PumpMessages();
            int w = 0, h = 0;
            platform::GetClientSize(&w, &h);
            char label[96];
            std::snprintf(label, sizeof label, "Present, fullscreen window %dx%d, %s", w, h,
                          scaling == kScalingWholeFactor ? "whole factor" : "4:3 fit");
            Measure(label, 100, [] { Present(); });
        }
    }
    platform::Shutdown();
    return 0;
}
