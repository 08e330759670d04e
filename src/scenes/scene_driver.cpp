/*
 * Prepares the picture buffers, settings and screen, then runs scenes one after another until a
 * quit is requested or Delay stops returning 1. Each scene's Run returns once another scene has
 * been requested.
 */
#include "scenes/scene_driver.h"

#include "data/game_state.h"
#include "data/save_file.h"
#include "platform/platform.h"
#include "scenes/scene_base.h"
#include "scenes/scene_factory.h"
#include "shell/clock.h"
#include "shell/main_window.h"
#include "shell/presentation.h"
#include "sound/volume_settings.h"

void Timer1Timer() {
    for (Bitmap* b : {&d_img, &a_img, &d_img2}) b->Resize(640, 480);
    for (Bitmap* b : {&d_img, &a_img, &d_img2}) b->Fill(kBlack);
    ClearEventFlags();
    RemoveStaleSaveTemporaries();
    if (!SettingsLoaded()) LoadSettings();
    ApplyVolumeSettings();
    ApplyScreenSizeMode(screen_size_mode);
    ApplyFullscreenSetting();

    // Without a registered title scene nothing runs.
    if (!RequestScene(SceneId::Title)) return;
    current_scene = next_scene;
    int delay_ok = 1;
    while (!quit_requested && delay_ok == 1) {
        platform::PumpMessages();
        current_scene->Run();
        if (next_scene != current_scene) {
            delete current_scene;
            current_scene = next_scene;
        }
        delay_ok = Delay(100);
    }
}

void ReleaseScenes() {
    // A scene asked for in the last frame never ran.
    if (next_scene != current_scene) delete next_scene;
    // When no new scene was asked for, both pointers are the same, so the scene is deleted only
    // once.
    delete current_scene;
    current_scene = next_scene = nullptr;
}
