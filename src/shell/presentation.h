// Presenting the 640 x 480 back buffer in one of three window sizes or in
// fullscreen, and taking those from the settings and handing them back.
#pragma once

#include <string>

extern int screen_size_mode;

// Fullscreen as read from the settings file (1: start in fullscreen), and how
// the picture is scaled there: 0 by the largest whole factor, 1 as large as
// the screen allows with its 4:3 shape kept.
extern int fullscreen_setting;
extern int fullscreen_scaling;
constexpr int kScalingWholeFactor = 0, kScalingAspectFit = 1;

void Present();
void ApplyScreenSizeMode(int mode);
// Alt+Return and F4: into fullscreen, or back to the window size it left.
void ToggleFullscreen();
// Start-up: enters fullscreen when the settings file asks for it.
void ApplyFullscreenSetting();
std::string SettingsPath();
// Reads the settings file (beside the executable, unless another is named)
// and takes the size mode and fullscreen from it; a change of language on the
// options screen then switches the texts and pictures at once.
void LoadSettings(const std::string& path = SettingsPath());
// True once LoadSettings has run: the start-up reads the file before the
// window's pictures (their language), the game's first frame does not again.
bool SettingsLoaded();
// Hands the size mode and fullscreen as they are now (F5, Alt+Return) to the settings.
void StorePresentationSettings();
// The same, then the settings write the file when anything changed.
void SaveSettings();

// Called with the back buffer each time it is presented (scripted shots).
extern void (*present_hook)();
