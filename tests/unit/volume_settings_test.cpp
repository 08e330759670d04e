/*
 * Checks how the settings loader reads MUSIC_VOLUME and EFFECTS_VOLUME from section Sect1 of an
 * INI file, then how ApplyVolumeSettings passes them to the platform's players. Each case writes a
 * fresh file to a per-process temporary path, loads it with settings::Load, and reads back either
 * settings::Value or platform::GetVolumes. Loading always comes before applying, and the file is
 * removed at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "headless_fixture.h"
#include "platform/platform.h"
#include "settings/settings.h"
#include "sound/volume_settings.h"

namespace {

// Truncating means each write replaces the previous case's file. Binary mode keeps "\r\n" exactly
// as given, so CRLF lines are tested as written.
void WriteSettings(const std::string& path, const std::string& text) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f << text;
}

}  // namespace

// Accepted: whole numbers 0–100, with surrounding spaces or one leading sign ("-0" → 0, "+40" →
// 40). Anything else falls back to 100: out of range, overflowing, empty, suffixed, fractional,
// hex, exponent or missing.
TEST(VolumeSettings, ValuesInRangeAreKeptEverythingElseIsTheDefault) {
    struct Case {
        const char* value;  // nullptr: the key is missing
        int expected;
    };
    const Case cases[] = {
        {"0", 0},
        {"1", 1},
        {"55", 55},
        {"100", 100},
        {" 70 ", 70},
        {"-1", 100},
        {"101", 100},
        {"-0", 0},
        {"+40", 40},
        {"2147483647", 100},
        {"99999999999999", 100},
        {"", 100},
        {"loud", 100},
        {"50%", 100},
        {"7.5", 100},
        {"0x20", 100},
        {"1e2", 100},
        {nullptr, 100},
    };
    const std::string path = ProcessTempPath("veltrane_volume_test.ini");
    for (const Case& c : cases) {
        std::string text = "[Sect1]\r\nSCREEN_SIZE_MODE=2\r\n";
        // Both keys get the same value, so one case checks both settings. A null value writes
        // neither key.
        if (c.value) text += std::string("MUSIC_VOLUME=") + c.value + "\r\n" + "EFFECTS_VOLUME=" + c.value + "\r\n";
        WriteSettings(path, text);
        settings::Load(path);
        EXPECT_EQ(settings::Value(settings::Setting::MusicVolume), c.expected) << (c.value ? c.value : "(missing)");
        EXPECT_EQ(settings::Value(settings::Setting::EffectsVolume), c.expected) << (c.value ? c.value : "(missing)");
    }
    // A key in another section is not ours.
    WriteSettings(path, "[Other]\nMUSIC_VOLUME=10\n[Sect1]\nEFFECTS_VOLUME=20\n");
    settings::Load(path);
    EXPECT_EQ(settings::Value(settings::Setting::MusicVolume), 100);
    EXPECT_EQ(settings::Value(settings::Setting::EffectsVolume), 20);
    std::filesystem::remove(path);
}

TEST(VolumeSettings, StartUpHandsEachVolumeToItsPlayers) {
    // The platform must be set up before `ApplyVolumeSettings` can hand it volumes, and before
    // `GetVolumes` reads them back.
    EnsureHeadlessPlatform();
    const std::string path = ProcessTempPath("veltrane_volume_apply.ini");
    int music = -1, effects = -1;

    WriteSettings(path, "[Sect1]\nSCREEN_SIZE_MODE=1\nMUSIC_VOLUME=30\nEFFECTS_VOLUME=80\n");
    settings::Load(path);
    ApplyVolumeSettings();
    platform::GetVolumes(&music, &effects);
    EXPECT_EQ(music, 30);
    EXPECT_EQ(effects, 80);

    // An unreadable value falls back to 100 on its own, while a valid 0 in the same file is kept.
    WriteSettings(path, "[Sect1]\nMUSIC_VOLUME=garbage\nEFFECTS_VOLUME=0\n");
    settings::Load(path);
    ApplyVolumeSettings();
    platform::GetVolumes(&music, &effects);
    EXPECT_EQ(music, 100);
    EXPECT_EQ(effects, 0);

    // No settings file at all (the very first run): full volume.
    std::filesystem::remove(path);
    // Loading a file that does not exist yields 100 for both volumes.
    settings::Load(path);
    ApplyVolumeSettings();
    platform::GetVolumes(&music, &effects);
    EXPECT_EQ(music, 100);
    EXPECT_EQ(effects, 100);
}
