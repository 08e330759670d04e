// Fuzz target: the settings file, read and then rewritten with one key, and
// read by the settings' owner, changed and written whole.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/ini_file.h"
#include "settings/settings.h"

namespace {
std::string settings_path;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // In memory where there is a tmpfs: every run rewrites the file.
    char dir[] = "/dev/shm/veltrane_fuzz_settings_XXXXXX";
    char fallback[] = "/tmp/veltrane_fuzz_settings_XXXXXX";
    const char* made = mkdtemp(dir);
    if (!made) made = mkdtemp(fallback);
    if (!made) abort();
    settings_path = std::string(made) + "/veltrane.ini";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FILE* f = std::fopen(settings_path.c_str(), "wb");
    if (!f) abort();
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    IniFile ini(settings_path);
    int mode = ini.ReadInteger("Sect1", "SCREEN_SIZE_MODE", 1);
    ini.WriteInteger("Sect1", "SCREEN_SIZE_MODE", mode);
    settings::Load(settings_path);
    settings::SetValue(settings::Setting::MusicVolume, settings::Value(settings::Setting::MusicVolume) == 50 ? 60 : 50);
    settings::Save();
    return 0;
}
