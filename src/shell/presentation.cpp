/*
 * Keeps the window's size mode and fullscreen choices in globals, presents the back buffer through
 * the platform, and links both to the settings. LoadSettings copies the file's three values into
 * the globals and registers appliers so that later changes to these settings take effect at once.
 * StorePresentationSettings and SaveSettings hand the current state back. ApplyScreenSizeMode
 * keeps d_img2 sized to the client area, which Present needs when it scales into d_img2 itself.
 */
#include "shell/presentation.h"

#include <filesystem>

#include "data/player_files.h"
#include "platform/platform.h"
#include "settings/settings.h"
#include "shell/language.h"
#include "shell/main_window.h"

// 0 until the settings are read; modes 1 to 3 are the 640 x 480, 960 x 720 and 1280 x 960 (or
// work-area) sizes.
int screen_size_mode = 0;
int fullscreen_setting = 0;
int fullscreen_scaling = kScalingWholeFactor;
// Null means nothing extra runs after a frame is shown.
void (*present_hook)() = nullptr;

namespace {

// Any value other than kScalingAspectFit, including an unknown one from the settings file, gives
// whole-factor scaling.
platform::Scaling FullscreenScaling() {
    return fullscreen_scaling == kScalingAspectFit ? platform::Scaling::AspectFit : platform::Scaling::WholeFactor;
}

// Resizing d_img2 together with the client area spares Present a resize on the next frame.
void SizeClient(int w, int h) {
    platform::SetClientSize(w, h);
    d_img2.Resize(w, h);
}

}  // namespace

void Present() {
    // With a window, its own surface is the presentation picture: the back
    // buffer is scaled straight into it. Without one, into d_img2.
    if (!platform::ShowPicture(d_img)) {
        int w = 0, h = 0;
        platform::GetClientSize(&w, &h);
        // d_img2 is only reallocated when the client size has changed since the last frame.
        if (d_img2.Width() != w || d_img2.Height() != h) d_img2.Resize(w, h);
        const platform::Scaling scaling = platform::CurrentScaling();
        // Every scaling but Stretch may leave borders around the placed picture, so the whole
        // surface is cleared to black first.
        if (scaling != platform::Scaling::Stretch) d_img2.Fill(kBlack);
        d_img2.StretchFrom(d_img, {0, 0, 640, 480}, platform::PlacePicture(w, h, 640, 480, scaling));
    }
    if (present_hook) present_hook();
}

void ToggleFullscreen() { platform::SetFullscreen(!platform::IsFullscreen(), FullscreenScaling()); }

void ApplyFullscreenSetting() {
    // Any other value, 0 included, leaves the window as it is.
    if (fullscreen_setting == 1) platform::SetFullscreen(true, FullscreenScaling());
}

void ApplyScreenSizeMode(int mode) {
    int w = 0, h = 0;
    // F5 in fullscreen leaves it, into the size mode after the one it left.
    if (mode == 0 && platform::IsFullscreen()) platform::SetFullscreen(false, FullscreenScaling());
    switch (mode) {
        case 1: SizeClient(640, 480); break;
        case 2:
            SizeClient(960, 720);
            platform::MoveWindow(0, 0);
            break;
        case 3: {
            int work_w = 0, work_h = 0;
            platform::GetWorkArea(&work_w, &work_h);
            // 1280 x 960 is used only when the work area is at least 960 high; otherwise the outer
            // size takes the work area's height at 4:3, e.g. 900 high gives 1200 x 900, and d_img2
            // follows the client size that results.
            if (work_h >= 960) {
                SizeClient(1280, 960);
                platform::MoveWindow(0, 0);
            } else {
                platform::SetOuterSize(work_h * 1280 / 960, work_h);
                platform::GetClientSize(&w, &h);
                d_img2.Resize(w, h);
            }
            break;
        }
        // Mode 0 steps to the next size from the current client height: 480 goes to mode 2, 720 to
        // mode 3, anything above 720 back to mode 1; any other height changes nothing. The
        // recursive call resizes, and screen_size_mode records the new mode.
        case 0:
            platform::GetClientSize(&w, &h);
            if (h == 480) {
                ApplyScreenSizeMode(2);
                screen_size_mode = 2;
            } else if (h == 720) {
                ApplyScreenSizeMode(3);
                screen_size_mode = 3;
            } else if (h > 720) {
                ApplyScreenSizeMode(1);
                screen_size_mode = 1;
            }
            break;
        default: break;
    }
}

std::string SettingsPath() { return SettingsFilePath(); }

namespace {

// The options screen's changes, seen at once.
void ApplySizeSetting() {
    const int mode = settings::Value(settings::Setting::ScreenSizeMode);
    // Values outside 1 to 3 are ignored, so the cycling mode 0 is never reached from the options
    // screen.
    if (mode < 1 || mode > 3) return;
    // Fullscreen is left first so that the chosen size applies to a window.
    if (platform::IsFullscreen()) platform::SetFullscreen(false, FullscreenScaling());
    screen_size_mode = mode;
    ApplyScreenSizeMode(mode);
}

void ApplyFullscreenChoice() {
    fullscreen_setting = settings::Value(settings::Setting::Fullscreen);
    // Toggles only when the setting and the actual state differ, so choosing the current state
    // does nothing.
    if ((fullscreen_setting == 1) != platform::IsFullscreen()) ToggleFullscreen();
}

void ApplyScalingChoice() {
    fullscreen_scaling = settings::Value(settings::Setting::FullscreenScaling);
    // In fullscreen, entering it again applies the new scaling at once; in a window, it is used on
    // the next switch.
    if (platform::IsFullscreen()) platform::SetFullscreen(true, FullscreenScaling());
}

}  // namespace

namespace {
bool settings_loaded = false;
}  // namespace

bool SettingsLoaded() { return settings_loaded; }

void LoadSettings(const std::string& path) {
    settings::Load(path);
    settings_loaded = true;
    // The globals take the file's values but are not applied here; ApplyFullscreenSetting and
    // ApplyScreenSizeMode act on them when called.
    screen_size_mode = settings::Value(settings::Setting::ScreenSizeMode);
    fullscreen_setting = settings::Value(settings::Setting::Fullscreen);
    fullscreen_scaling = settings::Value(settings::Setting::FullscreenScaling);
    // With these registered, a later change to any of the four settings runs its applier.
    settings::SetApplier(settings::Setting::ScreenSizeMode, ApplySizeSetting);
    settings::SetApplier(settings::Setting::Fullscreen, ApplyFullscreenChoice);
    settings::SetApplier(settings::Setting::FullscreenScaling, ApplyScalingChoice);
    settings::SetApplier(settings::Setting::Language, SwitchLanguage);
}

void StorePresentationSettings() {
    settings::SetValue(settings::Setting::ScreenSizeMode, screen_size_mode);
    // Fullscreen is stored from the window's actual state, not from fullscreen_setting, so an
    // Alt+Return toggle is remembered.
    settings::SetValue(settings::Setting::Fullscreen, platform::IsFullscreen() ? 1 : 0);
    settings::SetValue(settings::Setting::FullscreenScaling, fullscreen_scaling);
}

void SaveSettings() {
    StorePresentationSettings();
    settings::Save();
}
