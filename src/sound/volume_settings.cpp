#include "sound/volume_settings.h"

#include "platform/ini_file.h"
#include "platform/platform.h"

const char* const kMusicVolumeKey = "MUSIC_VOLUME";
const char* const kEffectsVolumeKey = "EFFECTS_VOLUME";

namespace {
constexpr const char* kSection = "Sect1";
}

int ReadVolumeSetting(const IniFile& ini, const char* key) {
    int v = ini.ReadInteger(kSection, key, kDefaultVolume);
    return v >= 0 && v <= 100 ? v : kDefaultVolume;
}

void ApplyVolumeSettings(const std::string& settings_path) {
    IniFile ini(settings_path);
    platform::SetVolumes(ReadVolumeSetting(ini, kMusicVolumeKey), ReadVolumeSetting(ini, kEffectsVolumeKey));
}
