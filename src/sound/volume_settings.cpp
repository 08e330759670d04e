/*
 * Registers one applier for both volume settings that passes the two current values to the
 * platform, then runs it once.
 */
#include "sound/volume_settings.h"

#include "platform/platform.h"
#include "settings/settings.h"

void ApplyVolumeSettings() {
    using settings::Setting;
    auto apply = [] {
        platform::SetVolumes(settings::Value(Setting::MusicVolume), settings::Value(Setting::EffectsVolume));
    };
    settings::SetApplier(Setting::MusicVolume, apply);
    settings::SetApplier(Setting::EffectsVolume, apply);
    apply();
}
