// The music and effects volume, kept in the settings file beside the
// executable and applied at start-up.
#pragma once

#include <string>

class IniFile;

constexpr int kDefaultVolume = 100;  // percent: the sound files as they are
extern const char* const kMusicVolumeKey;
extern const char* const kEffectsVolumeKey;

// A volume key of the settings section: 0 to 100. A missing key, a value
// outside that range or one that is not a whole number gives the default.
int ReadVolumeSetting(const IniFile& ini, const char* key);

// Reads both volumes from the settings file and hands them to the players.
void ApplyVolumeSettings(const std::string& settings_path);
