// Presenting the 640 x 480 back buffer in one of three window sizes, and the
// settings file that remembers the size.
#pragma once

#include <string>

extern int screen_size_mode;

void Present();
void ApplyScreenSizeMode(int mode);
void LoadSettings();
void SaveSettings();
std::string SettingsPath();

// Called with the back buffer each time it is presented (scripted shots).
extern void (*present_hook)();
