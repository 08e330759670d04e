#include "shell/presentation.h"

#include <filesystem>

#include "data/player_files.h"
#include "platform/data_file.h"
#include "platform/ini_file.h"
#include "platform/platform.h"
#include "shell/main_window.h"

int screen_size_mode = 0;
int fullscreen_setting = 0;
int fullscreen_scaling = kScalingWholeFactor;
void (*present_hook)() = nullptr;

namespace {

constexpr const char* kSection = "Sect1";
constexpr const char* kKey = "SCREEN_SIZE_MODE";
constexpr const char* kFullscreenKey = "FULLSCREEN";
constexpr const char* kScalingKey = "FULLSCREEN_SCALING";

platform::Scaling FullscreenScaling() {
    return fullscreen_scaling == kScalingAspectFit ? platform::Scaling::AspectFit : platform::Scaling::WholeFactor;
}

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
        if (d_img2.Width() != w || d_img2.Height() != h) d_img2.Resize(w, h);
        const platform::Scaling scaling = platform::CurrentScaling();
        if (scaling != platform::Scaling::Stretch) d_img2.Fill(kBlack);
        d_img2.StretchFrom(d_img, {0, 0, 640, 480}, platform::PlacePicture(w, h, 640, 480, scaling));
    }
    if (present_hook) present_hook();
}

void ToggleFullscreen() { platform::SetFullscreen(!platform::IsFullscreen(), FullscreenScaling()); }

void ApplyFullscreenSetting() {
    if (fullscreen_setting == 1) platform::SetFullscreen(true, FullscreenScaling());
}

void ApplyScreenSizeMode(int mode) {
    int w = 0, h = 0;
    // F5 in fullscreen leaves it, into the size mode after the one it left.
    if (mode == 0 && platform::IsFullscreen()) platform::SetFullscreen(false, FullscreenScaling());
    switch (mode) {
    case 1:
        SizeClient(640, 480);
        break;
    case 2:
        SizeClient(960, 720);
        platform::MoveWindow(0, 0);
        break;
    case 3: {
        int work_w = 0, work_h = 0;
        platform::GetWorkArea(&work_w, &work_h);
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
    default:
        break;
    }
}

std::string SettingsPath() { return SettingsFilePath(); }

void LoadSettings(const std::string& path) {
    platform::RemoveStaleTemporaries(path);
    // A settings file that cannot even be looked at (a folder without
    // permission on the way) is read as far as it goes and never written over.
    std::error_code looked;
    if (std::filesystem::exists(path, looked) || looked) {
        IniFile ini(path);
        screen_size_mode = ini.ReadInteger(kSection, kKey, 1);
        // Anything but 1 (missing, garbage) is a window.
        fullscreen_setting = ini.ReadInteger(kSection, kFullscreenKey, 0) == 1 ? 1 : 0;
        fullscreen_scaling = ini.ReadInteger(kSection, kScalingKey, kScalingWholeFactor) == kScalingAspectFit
                                 ? kScalingAspectFit
                                 : kScalingWholeFactor;
    } else {
        SaveSettings(path);
    }
}

void SaveSettings(const std::string& path) {
    MakePlayerDirectory(std::filesystem::path(path).parent_path().string());
    IniFile ini(path);
    ini.WriteInteger(kSection, kKey, screen_size_mode);
    ini.WriteInteger(kSection, kFullscreenKey, platform::IsFullscreen() ? 1 : 0);
}
