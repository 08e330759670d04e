#include "shell/main_window.h"

#include "data/game_state.h"
#include "data/save_file.h"
#include "platform/platform.h"
#include "scenes/title.h"
#include "shell/clock.h"
#include "shell/presentation.h"
#include "sound/volume_settings.h"

Bitmap d_img, a_img, d_img2, black_img, Image_frame, Image_equip;
ImageList ImageList1(64, 64);
ImageList ImageList_tile(32, 32);
ImageList ImageList_char000(64, 64);
ImageList ImageList_char001(64, 64);
ImageList ImageList_char002(64, 64);
ImageList ImageList_window(32, 32);
ImageList ImageList_equip_tip(32, 32);

SceneBase* current_scene = nullptr;
SceneBase* next_scene = nullptr;
bool quit_requested = false;
int fade_on_scene_exit = 1;

void LoadWindowResources() {
    LoadPictureOrThrow(Image_frame, "res/Image_frame.bmp");
    LoadPictureOrThrow(Image_equip, "res/Image_equip.bmp");
    ImageList_tile.LoadSheetOrThrow("res/ImageList_tile.bmp");
    ImageList_char000.LoadSheetOrThrow("res/ImageList_char000.bmp");
    ImageList_char001.LoadSheetOrThrow("res/ImageList_char001.bmp");
    ImageList_char002.LoadSheetOrThrow("res/ImageList_char002.bmp");
    ImageList_window.LoadSheetOrThrow("res/ImageList_window.bmp");
    ImageList_equip_tip.LoadSheetOrThrow("res/ImageList_equip_tip.bmp");
    black_img.Resize(640, 480);
}

void RequestScene(SceneBase* scene) {
    if (next_scene != current_scene) delete next_scene;
    next_scene = scene;
}

void FormClose() {
    SaveSettings();
    quit_requested = true;
}

void CloseMainWindow() { platform::RequestClose(); }

void Timer1Timer() {
    for (Bitmap* b : {&d_img, &a_img, &d_img2}) b->Resize(640, 480);
    for (Bitmap* b : {&d_img, &a_img, &d_img2}) b->Fill(kBlack);
    ClearEventFlags();
    RemoveStaleSaveTemporaries();
    LoadSettings();
    ApplyVolumeSettings();
    ApplyScreenSizeMode(screen_size_mode);
    ApplyFullscreenSetting();

    current_scene = new Title();
    next_scene = current_scene;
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
    delete current_scene;
    current_scene = next_scene = nullptr;
}
